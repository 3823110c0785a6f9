#pragma once
// One member list serves both directions: a record names each member once,
//   template <class V, class R> void VisitMembers(V& visit, R& record) {
//       visit("LevelIdx", record.LevelIdx); ...
//   }
// and is visited by a JsonMemberWriter (writing) or a JsonMemberReader
// (reading, with the JsonMembers rules). The form follows the field's type:
// texts and nullable records may be null, date-times use the save's text
// form, enumerations are stored as integers.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/DateTime.h"
#include "frame/Json.h"
#include "frame/JsonMembers.h"

namespace Nivra {

namespace json_member_detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};
}  // namespace json_member_detail

struct JsonMemberWriter {
    Json& object;

    template <class T>
    void operator()(const char* name, const T& value) {
        using namespace json_member_detail;
        if constexpr (std::is_enum_v<T>) {
            object[name] = static_cast<int32_t>(value);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            object[name] = JsonMembers::Text(value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            object[name] = JsonMembers::Date(value);
        } else if constexpr (IsOptionalVector<T>::value) {
            object[name] = JsonMembers::Records(value);
        } else if constexpr (IsOptional<T>::value) {
            object[name] = value ? Json(*value) : Json(nullptr);
        } else {
            object[name] = value;
        }
    }
};

struct JsonMemberReader {
    const Json& object;

    template <class T>
    void operator()(const char* name, T& value) {
        using namespace json_member_detail;
        if constexpr (std::is_enum_v<T>) {
            JsonMembers::ReadEnum(object, name, value);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>> || std::is_same_v<T, int32_t> ||
                             std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                             std::is_same_v<T, engine::DateTime> || std::is_same_v<T, std::vector<std::string>>) {
            JsonMembers::Read(object, name, value);
        } else if constexpr (IsOptionalVector<T>::value) {
            JsonMembers::ReadRecords(object, name, value);
        } else {
            JsonMembers::ReadRecord(object, name, value);
        }
    }
};

}  // namespace Nivra
