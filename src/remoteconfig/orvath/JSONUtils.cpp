/*
 * Reads a service answer: an object whose "res" member holds the cohort id and the variables. The
 * first two letters of a member name choose the variable type, and the checked value goes to that
 * type's DynamicVariable::Update. Updates happen member by member, so an error midway keeps those
 * already made and ends the reading.
 */
#include "remoteconfig/orvath/JSONUtils.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "remoteconfig/orvath/Constants.h"
#include "remoteconfig/orvath/DynamicVariable.h"
#include "remoteconfig/orvath/TarvikGamesLog.h"

namespace TarvikGames::Orvath {

namespace {

using Json = nlohmann::ordered_json;

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Returns the value it checked, so a check and the typed read fit in one expression.
const Json& Expect(const Json& value, bool ok, const char* kind) {
    if (!ok) throw std::invalid_argument(std::string("expected ") + kind + ", found " + value.type_name());
    return value;
}

int64_t IntegerOf(const Json& value) {
    Expect(value, value.is_number_integer(), "an integer");
    // The parser holds non-negative integers as unsigned, so 9223372036854775808 passes the
    // integer check but would wrap to a negative number when read as int64_t.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw std::out_of_range("Value was either too large or too small for an Int64.");
    return value.get<int64_t>();
}

}  // namespace

std::string JSONUtils::ExtractIDAndUpdateDynamicVariables(const std::string& json) {
    if (json.empty()) return "000";
    std::string id = "000";
    // Follows the progress of the reading so that the log can name the member that failed.
    std::string where = "reading the text";
    try {
        const Json doc = Json::parse(json);
        // This check must come before the lookup below: operator[] on a const object requires the
        // key to exist.
        if (!doc.is_object() || !doc.contains(Constants::RESULT_FIELD)) {
            if (!doc.is_object()) throw std::invalid_argument(std::string("expected an object, found ") + doc.type_name());
            TarvikGamesLog::ErrorFormat(
                "Result field \"res\" could not be found in the JSON string. JSON string given : {0}", {json});
            return "000";
        }
        const Json& result = doc[Constants::RESULT_FIELD];
        Expect(result, result.is_object(), "an object");
        for (const auto& [name, value] : result.items()) {
            where = "at member " + name;
            // Compared before upper-casing; otherwise "s_id" would become "S_ID" and be stored as
            // a text variable.
            if (name == Constants::S_ID) {
                id = Expect(value, value.is_string(), "a text").get<std::string>();
                continue;
            }
            if (name.size() < 2) throw std::out_of_range("member name shorter than its type prefix: " + name);
            // Names are stored in upper case: "i_coins" becomes "I_COINS", with the preference key
            // "DV_I_COINS".
            const std::string key = Upper(name);
            const std::string prefix = key.substr(0, 2);
            // A value of the wrong kind throws, while an unknown prefix is only logged and the
            // loop goes on. The float branch takes integers too, so 3 is stored as a double; the
            // integer branch rejects 3.0.
            if (prefix == Constants::STRING_FLAG)
                DynamicVariable<std::string>::Update(key, Expect(value, value.is_string(), "a text").get<std::string>());
            else if (prefix == Constants::BOOL_FLAG)
                DynamicVariable<bool>::Update(key, Expect(value, value.is_boolean(), "a boolean").get<bool>());
            else if (prefix == Constants::INT_FLAG)
                DynamicVariable<int64_t>::Update(key, IntegerOf(value));
            else if (prefix == Constants::FLOAT_FLAG)
                DynamicVariable<double>::Update(key, Expect(value, value.is_number(), "a number").get<double>());
            else
                TarvikGamesLog::WarningFormat(
                    "Cannot recognize standard type {0} : please get in touch with your publishing manager.",
                    {value.type_name()});
        }
        return id;
    } catch (const std::exception& e) {
        TarvikGamesLog::ErrorFormat("There was an error trying to parse json \"{0}\". Error was {1} ({2})",
                                    {json, e.what(), where});
        // Returns the id read before the error, or "000" if the failing member came before "s_id".
        return id;
    }
}

}  // namespace TarvikGames::Orvath
