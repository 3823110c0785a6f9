#pragma once
// Reading and writing single members of a JSON object, with the rules every
// stored record follows:
//   - members are found by name; an absent member leaves the field untouched
//     (so it keeps its constructor default);
//   - a wrong type, an integer outside 32 bits, a fraction where an integer is
//     expected or a bad date-time text raises JsonFormatError naming the
//     member (the whole document then counts as corrupt: nothing is wrapped or
//     guessed);
//   - null: a text, a nullable record or a nullable array becomes none; any
//     other field keeps its default and a warning is logged;
//   - null elements of a list are dropped with a warning.
// A record type T takes part by providing, in its namespace,
//   void to_json(Json&, const T&)        (written with nlohmann's conversion)
//   void ReadJson(const Json&, T&)       (called with a JSON object)
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/DateTime.h"
#include "frame/Json.h"
#include "frame/JsonFormatError.h"

namespace Nivra {

class JsonMembers {
public:
    // The member's value, or null when the object has no such member.
    static const Json* Find(const Json& object, const char* name);

    static void Read(const Json& object, const char* name, int32_t& out);
    static void Read(const Json& object, const char* name, bool& out);
    static void Read(const Json& object, const char* name, double& out);
    static void Read(const Json& object, const char* name, std::optional<std::string>& out);
    static void Read(const Json& object, const char* name, std::vector<std::string>& out);
    static void Read(const Json& object, const char* name, engine::DateTime& out);

    // An enumeration stored as its integer; any 32-bit value is kept.
    template <class E>
        requires std::is_enum_v<E>
    static void ReadEnum(const Json& object, const char* name, E& out) {
        int32_t raw = static_cast<int32_t>(out);
        Read(object, name, raw);
        out = static_cast<E>(raw);
    }

    // A nested record that is never none: null keeps the default.
    template <class T>
    static void ReadRecord(const Json& object, const char* name, T& out) {
        const Json* value = Find(object, name);
        if (!value) return;
        if (value->is_null()) return NullKept(name);
        ReadNested(name, *value, out);
    }

    // A nullable record: null gives none.
    template <class T>
    static void ReadRecord(const Json& object, const char* name, std::optional<T>& out) {
        const Json* value = Find(object, name);
        if (!value) return;
        if (value->is_null()) {
            out.reset();
            return;
        }
        T record;
        ReadNested(name, *value, record);
        out = std::move(record);
    }

    // A nullable array of records: null gives none, null elements are dropped.
    template <class T>
    static void ReadRecords(const Json& object, const char* name, std::optional<std::vector<T>>& out) {
        const Json* value = Find(object, name);
        if (!value) return;
        if (value->is_null()) {
            out.reset();
            return;
        }
        if (!value->is_array()) Fail(name, "expected an array, found " + TypeName(*value));
        std::vector<T> records;
        records.reserve(value->size());
        for (size_t i = 0; i < value->size(); ++i) {
            const Json& element = (*value)[i];
            if (element.is_null()) {
                NullDropped(name, i);
                continue;
            }
            T record;
            ReadNested(std::string(name) + "[" + std::to_string(i) + "]", element, record);
            records.push_back(std::move(record));
        }
        out = std::move(records);
    }

    // Writing.
    static Json Text(const std::optional<std::string>& text);
    static Json Date(engine::DateTime value);
    template <class T>
    static Json Records(const std::optional<std::vector<T>>& records) {
        if (!records) return nullptr;
        Json array = Json::array();
        for (const T& record : *records) array.push_back(record);
        return array;
    }

    static std::string TypeName(const Json& value);
    [[noreturn]] static void Fail(const std::string& name, const std::string& why);

private:
    static void NullKept(const char* name);
    static void NullDropped(const char* name, size_t index);
    // Maps an object member onto a record, prefixing the member path to any
    // JsonFormatError raised inside ("GameSave.dailyMissions[0].progress: ...").
    template <class T>
    static void ReadNested(const std::string& name, const Json& value, T& out) {
        if (!value.is_object()) Fail(name, "expected an object, found " + TypeName(value));
        try {
            ReadJson(value, out);
        } catch (const JsonFormatError& e) {
            throw JsonFormatError(name + "." + e.what());
        }
    }
};

}  // namespace Nivra
