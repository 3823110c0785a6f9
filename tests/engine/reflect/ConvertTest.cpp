#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/Convert.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine::reflect;

namespace {

const Type* T(const char* name) { return TypeRegistry::Instance().FindType(name); }

TEST(Convert, ChangeTypeTable) {
    struct Row {
        Value in;
        const char* to;
        const char* text;  // text form of the result
    };
    const Row rows[] = {
        {Value::Double(2.5), "System.Int32", "2"},
        {Value::Double(3.5), "System.Int32", "4"},
        {Value::Double(-2.5), "System.Int64", "-2"},
        {Value::Single(1.5f), "System.Int16", "2"},
        {Value::Int64(300), "System.Int32", "300"},
        {Value::Int32(-1), "System.Int64", "-1"},
        {Value::Int32(65), "System.Char", "A"},
        {Value::Char(u'a'), "System.Int32", "97"},
        {Value::Boolean(true), "System.Int32", "1"},
        {Value::Boolean(false), "System.Double", "0"},
        {Value::Int32(0), "System.Boolean", "False"},
        {Value::Double(0.1), "System.Boolean", "True"},
        {Value::String("42"), "System.Int32", "42"},
        {Value::String(" -7 "), "System.Int64", "-7"},
        {Value::String("1.5"), "System.Single", "1.5"},
        {Value::String("1e3"), "System.Double", "1000"},
        {Value::String(" TRUE "), "System.Boolean", "True"},
        {Value::String("x"), "System.Char", "x"},
        {Value::String("2.50"), "System.Decimal", "2.50"},
        {Value::Double(0.1), "System.Decimal", "0.1"},
        {Value::Int64(5), "System.Decimal", "5"},
        {Value::Double(1.0 / 3.0), "System.Single", "0.33333334"},
        {Value::Int64(255), "System.Byte", "255"},
        {Value::UInt64(UINT64_MAX), "System.Double", "1.8446744073709552E+19"},
        {Value::Double(1e300), "System.Single", "Infinity"},
        {Value::Double(-1e300), "System.Single", "-Infinity"},
        {Value::Double(5e9), "System.UInt32", "UINT32_MAX_FAIL"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.to) + " from " + Convert::ToText(r.in));
        if (std::string(r.text) == "UINT32_MAX_FAIL") {
            EXPECT_THROW(Convert::ChangeType(r.in, T(r.to)), ReflectError);
            continue;
        }
        Value out = Convert::ChangeType(r.in, T(r.to));
        EXPECT_EQ(out.GetType(), T(r.to));
        EXPECT_EQ(Convert::ToText(out), r.text);
    }
}

TEST(Convert, FailuresHaveFixedMessages) {
    struct Row {
        Value in;
        const char* to;
        ErrorKind kind;
        const char* message;
    };
    const Row rows[] = {
        {Value::Int64(300), "System.Byte", ErrorKind::Overflow, "Value was either too large or too small for an unsigned byte."},
        {Value::Int64(-1), "System.UInt64", ErrorKind::Overflow, "Value was either too large or too small for a UInt64."},
        {Value::Int64(INT64_MAX), "System.Int32", ErrorKind::Overflow, "Value was either too large or too small for an Int32."},
        {Value::Double(std::nan("")), "System.Int32", ErrorKind::Overflow, "Value was either too large or too small for an Int32."},
        {Value::Double(1e300), "System.Int64", ErrorKind::Overflow, "Value was either too large or too small for an Int64."},
        {Value::Double(9.3e18), "System.Int64", ErrorKind::Overflow, "Value was either too large or too small for an Int64."},
        {Value::Int32(70000), "System.Char", ErrorKind::Overflow, "Value was either too large or too small for a character."},
        {Value::Char(u'a'), "System.Double", ErrorKind::InvalidCast, "Invalid cast from 'Char' to 'Double'."},
        {Value::Double(1), "System.Char", ErrorKind::InvalidCast, "Invalid cast from 'Double' to 'Char'."},
        {Value::Boolean(true), "System.Char", ErrorKind::InvalidCast, "Invalid cast from 'Boolean' to 'Char'."},
        {Value::String("1.5"), "System.Int32", ErrorKind::Format, "Input string was not in a correct format."},
        {Value::String("1,5"), "System.Double", ErrorKind::Format, "Input string was not in a correct format."},
        {Value::String("yes"), "System.Boolean", ErrorKind::Format, "String 'yes' was not recognized as a valid Boolean."},
        {Value::String("ab"), "System.Char", ErrorKind::Format, "String must be exactly one character long."},
        {Value::String("99999999999"), "System.Int32", ErrorKind::Overflow, "Value was either too large or too small for an Int32."},
        {Value::Double(1e29), "System.Decimal", ErrorKind::Overflow, "Value was either too large or too small for a Decimal."},
        {Value::Int32(1), "System.Type", ErrorKind::InvalidCast, "Invalid cast from 'System.Int32' to 'System.Type'."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.to) + " from " + Convert::ToText(r.in));
        try {
            Convert::ChangeType(r.in, T(r.to));
            ADD_FAILURE() << "no failure";
        } catch (const ReflectError& e) {
            EXPECT_EQ(e.Kind(), r.kind);
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

TEST(Convert, TruthOfValues) {
    EXPECT_FALSE(Convert::ToBoolean(Value()));
    EXPECT_TRUE(Convert::ToBoolean(Value::Int64(-3)));
    EXPECT_FALSE(Convert::ToBoolean(Value::Double(0.0)));
    EXPECT_TRUE(Convert::ToBoolean(Value::String(" True")));
    EXPECT_FALSE(Convert::ToBoolean(Value::String("false ")));
    EXPECT_THROW(Convert::ToBoolean(Value::String("1")), ReflectError);
    EXPECT_THROW(Convert::ToBoolean(Value::Char(u'a')), ReflectError);
}

TEST(Convert, TextForms) {
    EXPECT_EQ(Convert::ToText(Value::Boolean(true)), "True");
    EXPECT_EQ(Convert::ToText(Value::Double(0.1)), "0.1");
    EXPECT_EQ(Convert::ToText(Value::Double(1e15)), "1E+15");
    EXPECT_EQ(Convert::ToText(Value::Single(0.1f)), "0.1");
    EXPECT_EQ(Convert::ToText(Value::Double(-0.0)), "-0");
    EXPECT_EQ(Convert::ToText(Value::UInt64(UINT64_MAX)), "18446744073709551615");
    EXPECT_EQ(Convert::ToText(Value::Char(u'\u00e9')), "\xc3\xa9");
    EXPECT_EQ(Convert::ToText(Value::TypeValue(Builtins().Int32)), "System.Int32");
    EXPECT_EQ(Convert::ToText(Value()), "");
}

TEST(Convert, Utf16RoundTrip) {
    std::string s = "a\xc3\xa9\xf0\x9f\x98\x80";  // a, e acute, an emoji (two units)
    std::u16string u = Utf8ToUtf16(s);
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(Utf16ToUtf8(u), s);
    EXPECT_EQ(Utf16UnitToUtf8(u[2]), "\xef\xbf\xbd");  // a lone surrogate
}

}  // namespace
