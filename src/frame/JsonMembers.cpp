/*
 * Maps single members of a JSON object to C++ fields and back. Each Read overload looks the member
 * up with Find, returns early when it is absent, deals with null, checks the type and only then
 * assigns. Errors leave through Fail as a JsonFormatError, which ReadNested in the header catches
 * to put the outer member's name in front. A field is therefore assigned only from a value that
 * passed its checks.
 */
#include "frame/JsonMembers.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "frame/SaveDateTimeFormat.h"

namespace Nivra {

// The pointer refers into the document, so it is valid only while the object lives and is not
// modified.
const Json* JsonMembers::Find(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string JsonMembers::TypeName(const Json& value) { return value.type_name(); }

namespace {

// A value as it appears in the file, cut short for the log.
std::string Preview(const Json& value) {
    constexpr size_t kMaxPreview = 64;  // enough to recognise the value in a log line
    // With replace, invalid UTF-8 cannot make dump throw its own exception in place of the
    // JsonFormatError being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A dump of 100 bytes becomes its first 64 plus three dots, 67 in all.
    if (text.size() > kMaxPreview) text = text.substr(0, kMaxPreview) + "...";
    return text;
}

}  // namespace

// Callers carry on with the value straight after a failed check, without a return, so this must
// never come back.
void JsonMembers::Fail(const std::string& name, const std::string& why) { throw JsonFormatError(name + ": " + why); }

void JsonMembers::NullKept(const char* name) {
    engine::Log::Warning(std::string("JSON> null for ") + name + ", default kept");
}

void JsonMembers::NullDropped(const char* name, size_t index) {
    engine::Log::Warning(std::string("JSON> null element ") + std::to_string(index) + " of " + name + " dropped");
}

void JsonMembers::Read(const Json& object, const char* name, int32_t& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    if (value->is_null()) return NullKept(name);
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // This test must precede is_number_integer, which is also true for unsigned values. Read as
    // int64_t, 18446744073709551615 would become -1 and pass the range check below.
    if (value->is_number_unsigned()) {
        uint64_t v = value->get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) Fail(name, "integer " + std::to_string(v) + " is out of range");
        out = static_cast<int32_t>(v);
        return;
    }
    if (value->is_number_integer()) {
        int64_t v = value->get<int64_t>();
        if (v < lo || v > hi) Fail(name, "integer " + std::to_string(v) + " is out of range");
        out = static_cast<int32_t>(v);
        return;
    }
    if (value->is_number_float()) {
        // A whole number written with a fraction ("3.0") is accepted; anything
        // else would have to be rounded or wrapped, which loses the value.
        double v = value->get<double>();
        // isfinite is needed for infinity, which equals its own floor. 2.5 has floor 2 and fails,
        // while 1e3 is parsed as a float and gives 1000.
        if (!std::isfinite(v) || v != std::floor(v)) Fail(name, "expected an integer, found " + Preview(*value));
        // Both limits are exact as doubles. The check has to come before the cast, since
        // converting an out-of-range double such as 3e9 to int32_t is undefined.
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi))
            Fail(name, "integer " + Preview(*value) + " is out of range");
        out = static_cast<int32_t>(v);
        return;
    }
    Fail(name, "expected an integer, found " + TypeName(*value));
}

void JsonMembers::Read(const Json& object, const char* name, bool& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    if (value->is_null()) return NullKept(name);
    if (!value->is_boolean()) Fail(name, "expected a boolean, found " + TypeName(*value));
    out = value->get<bool>();
}

void JsonMembers::Read(const Json& object, const char* name, double& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    if (value->is_null()) return NullKept(name);
    if (!value->is_number()) Fail(name, "expected a number, found " + TypeName(*value));
    out = value->get<double>();
}

void JsonMembers::Read(const Json& object, const char* name, std::optional<std::string>& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    // Null and absent differ here: a field defaulting to "Base" keeps it when the member is absent
    // and loses it on null.
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string()) Fail(name, "expected a string, found " + TypeName(*value));
    out = value->get<std::string>();
}

void JsonMembers::Read(const Json& object, const char* name, std::vector<std::string>& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    if (value->is_null()) return NullKept(name);
    if (!value->is_array()) Fail(name, "expected an array, found " + TypeName(*value));
    // Items gather in a local list, so a bad element leaves out unchanged, and a good array
    // replaces the old content instead of adding to it.
    std::vector<std::string> items;
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        if (element.is_null()) {
            NullDropped(name, i);
            continue;
        }
        // The index counts positions in the file, dropped nulls included: ["a", null, 5] logs
        // element 1 as dropped, then fails at [2].
        if (!element.is_string())
            Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected a string, found " + TypeName(element));
        items.push_back(element.get<std::string>());
    }
    out = std::move(items);
}

void JsonMembers::Read(const Json& object, const char* name, engine::DateTime& out) {
    const Json* value = Find(object, name);
    if (!value) return;
    if (value->is_null()) return NullKept(name);
    if (!value->is_string()) Fail(name, "expected a date-time text, found " + TypeName(*value));
    // get_ref borrows the string inside the document without copying; it throws on any other type,
    // hence the check above.
    auto parsed = SaveDateTimeFormat::Parse(value->get_ref<const std::string&>());
    if (!parsed) Fail(name, "not a date-time: " + Preview(*value));
    out = *parsed;
}

Json JsonMembers::Text(const std::optional<std::string>& text) {
    // None is written as an explicit null, which Read turns back into none; an empty string stays
    // a string.
    if (!text) return nullptr;
    return *text;
}

Json JsonMembers::Date(engine::DateTime value) { return SaveDateTimeFormat::Format(value); }

}  // namespace Nivra
