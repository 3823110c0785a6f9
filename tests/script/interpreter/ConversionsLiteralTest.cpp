/*
 * Pins which literals ParseLitteral accepts and what type each one gets. One table pairs a literal
 * with its full type name and text form, a second list holds texts that must throw, and a last
 * test shows that equal literals still yield separate values.
 */
#include <gtest/gtest.h>

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

using namespace WexScript;
using engine::reflect::Builtins;

namespace {

TEST(ConversionsLiteral, ValuesAndTheirExactTypes) {
    struct Row {
        const char* literal;
        const char* type;  // nullptr: null
        const char* text;
    };
    // The decimal point selects the number type, not the suffix: 5f and 5d are Int64, 1.5f is
    // Double. Hex digits fill the 64 bits directly, so sixteen F digits give -1. A surrogate pair
    // becomes one four-byte UTF-8 sequence, and a verbatim string keeps both its backslashes and
    // its doubled quotes.
    const Row rows[] = {
        {"\"abc\"", "System.String", "abc"},
        {"\"a\\nb\"", "System.String", "a\nb"},
        {"\"tab\\there\"", "System.String", "tab\there"},
        {"\"q\\\"q\"", "System.String", "q\"q"},
        {"\"back\\\\slash\"", "System.String", "back\\slash"},
        {"\"\\u0041\\u00e9\"", "System.String", "A\xc3\xa9"},
        {"\"\\ud83d\\ude00\"", "System.String", "\xf0\x9f\x98\x80"},
        {"\"\\.\"", "System.String", "."},
        {"\"\"", "System.String", ""},
        {"@\"c:\\temp\\n\"", "System.String", "c:\\temp\\n"},
        {"@\"say \"\"hi\"\"\"", "System.String", "say \"\"hi\"\""},
        {"'x'", "System.Char", "x"},
        {"'\\n'", "System.Char", "\\"},  // the character just after the quote
        {"true", "System.Boolean", "True"},
        {"false", "System.Boolean", "False"},
        {"null", nullptr, ""},
        {"0x1F", "System.Int64", "31"},
        {"0Xff", "System.Int64", "255"},
        {"0xFFFFFFFFFFFFFFFF", "System.Int64", "-1"},
        {"42", "System.Int64", "42"},
        {"5f", "System.Int64", "5"},
        {"5d", "System.Int64", "5"},
        {"7m", "System.Int64", "7"},
        {"1.5", "System.Double", "1.5"},
        {"1.5f", "System.Double", "1.5"},
        {"1.5e3", "System.Double", "1500"},
        {"0.1", "System.Double", "0.1"},
        {"9223372036854775807", "System.Int64", "9223372036854775807"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.literal);
        Value v = TypeConversions::ParseLitteral(r.literal);
        // A null value has no type to compare, so such a row ends here.
        if (!r.type) {
            EXPECT_TRUE(v.IsNull());
            continue;
        }
        ASSERT_FALSE(v.IsNull());
        EXPECT_EQ(v.GetType()->FullName(), r.type);
        EXPECT_EQ(TypeConversions::ToText(v), r.text);
    }
}

TEST(ConversionsLiteral, RejectedLiterals) {
    // An exponent needs a decimal point: 1e5 fails though 1.5e3 parses. The seventeen-digit hex
    // number needs 65 bits, and in "bad\" the last quote is escaped, so the string is never
    // closed.
    const char* bad[] = {"10L", "1e5", "1u", "0x", "0xZZ", "12abc", "99999999999999999999", "0x10000000000000000",
                         "\"\\q\"", "\"bad\\\"", "1.2.3", "f"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TypeConversions::ParseLitteral(text), std::runtime_error);
    }
    // The loop above already demands a throw for 10L, so this part only pins the wording.
    try {
        TypeConversions::ParseLitteral("10L");
    } catch (const engine::reflect::ReflectError& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
}

TEST(ConversionsLiteral, EachParseMakesItsOwnValue) {
    Value a = TypeConversions::ParseLitteral("\"same\"");
    Value b = TypeConversions::ParseLitteral("\"same\"");
    EXPECT_FALSE(a.SameInstance(b));
    EXPECT_EQ(a.AsString(), b.AsString());
}

}  // namespace
