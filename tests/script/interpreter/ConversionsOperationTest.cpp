/*
 * Pins the results, result types and failure messages of TypeConversions::Operation, together with
 * InstancesAreEqual, ShallowCopyValues and isStruct. Operands travel as boxed Values: small static
 * helpers box numbers and text, while Op and Fail wrap the call for the expected success or
 * failure. Two tables cover null, text, numbers, enums and decimals. The later tests feed parsed
 * literals into arithmetic, probe the length limit on text, and use registered types with and
 * without operators of their own. SetUp registers the fixture types first, because tests look them
 * up by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ConversionsFixtures.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ReflectError.h"
#include "script/interpreter/values/ScriptException.h"

using namespace WexScript;
using engine::reflect::Box;
using engine::reflect::Builtins;

namespace {

class ConversionsOperation : public ::testing::Test {
protected:
    void SetUp() override { fixtures::RegisterFixtures(); }
    static Value I(int64_t v) { return Value::Int64(v); }
    static Value D(double v) { return Value::Double(v); }
    static Value S(const char* s) { return Value::String(s); }
    // Operation takes the operator last; this helper puts it between the operands so that calls
    // read as they would in a script.
    static Value Op(const Value& a, const char* op, const Value& b) { return TypeConversions::Operation(a, b, op); }
    // Turns a failure into its message. A call that succeeds gives a text that no row expects, so
    // the comparison itself reports the missing failure.
    static std::string Fail(const Value& a, const char* op, const Value& b) {
        try {
            TypeConversions::Operation(a, b, op);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no failure)";
    }
};

TEST_F(ConversionsOperation, ResultsAndTheirTypes) {
    using fixtures::Color3;
    struct Row {
        Value a;
        const char* op;
        Value b;
        const char* type;
        const char* text;
    };
    // Integer division truncates toward zero and a remainder takes the sign of its left operand:
    // -7 / 2 is -3 and -7 % 3 is -1. Beside a string, == compares text: the integer 1 matches "1",
    // but the double 1 also reads "1" and so differs from "1.0". Shift counts keep their low six
    // bits: 65 & 63 is 1, so 1 << 65 is 2, and 64 & 63 is 0, so -1 stays as it is. Smaller
    // integers widen to Int64, so UInt32 1 minus 2 gives -1.
    const Row rows[] = {
        {I(7), "/", I(2), "System.Int64", "3"},
        {I(7), "/", D(2.0), "System.Double", "3.5"},
        {I(7), "%", I(-3), "System.Int64", "1"},
        {I(-7), "%", I(3), "System.Int64", "-1"},
        {I(-7), "/", I(2), "System.Int64", "-3"},
        {D(-7.5), "%", D(2), "System.Double", "-1.5"},
        {I(1), "+", S("a"), "System.String", "1a"},
        {S("a"), "+", D(0.5), "System.String", "a0.5"},
        {S("x"), "+", Value::Boolean(true), "System.String", "xTrue"},
        {S("1"), "==", I(1), "System.Boolean", "True"},
        {S("1.0"), "==", D(1), "System.Boolean", "False"},
        {S("a"), "!=", S("a"), "System.Boolean", "False"},
        {Value(), "==", Value(), "System.Boolean", "True"},
        {Value(), "!=", I(1), "System.Boolean", "True"},
        {I(1), "==", Value(), "System.Boolean", "False"},
        {Value::Boolean(true), "==", Value::Boolean(true), "System.Boolean", "True"},
        {Value::Boolean(false), "!=", Value::Boolean(true), "System.Boolean", "True"},
        {I(1), "<<", I(65), "System.Int64", "2"},
        {I(-8), ">>", I(1), "System.Int64", "-4"},
        {I(-1), ">>", I(64), "System.Int64", "-1"},
        {I(6), "&", I(3), "System.Int64", "2"},
        {I(6), "|", I(3), "System.Int64", "7"},
        {I(6), "^", I(3), "System.Int64", "5"},
        {Value::Char(u'a'), "+", I(1), "System.Int64", "98"},
        {Value::Char(u'b'), ">", Value::Char(u'a'), "System.Boolean", "True"},
        {Value::Int32(3), "*", Value::Byte(4), "System.Int64", "12"},
        {Value::UInt32(1), "-", Value::Int32(2), "System.Int64", "-1"},
        {Value::Single(0.5f), "+", I(1), "System.Double", "1.5"},
        {Value::Boolean(true), "+", D(1), "System.Double", "2"},
        {I(INT64_MAX), "+", I(1), "System.Int64", "-9223372036854775808"},  // wraps
        {I(INT64_MIN), "-", I(1), "System.Int64", "9223372036854775807"},
        {I(INT64_MAX), "*", I(2), "System.Int64", "-2"},
        {D(1), "/", D(0), "System.Double", "Infinity"},
        {D(std::nan("")), "==", D(std::nan("")), "System.Boolean", "False"},
        {D(std::nan("")), "!=", D(1), "System.Boolean", "True"},
        {D(std::nan("")), "<", D(1), "System.Boolean", "False"},
        {Box(Color3::Green), "==", Box(Color3::Green), "System.Boolean", "True"},
        {Box(Color3::Green), "<", Box(Color3::Blue), "System.Boolean", "True"},
        {Box(Color3::Blue), "-", Box(Color3::Green), "System.Int64", "1"},
        {Box(Color3::Green), "==", I(1), "System.Boolean", "False"},
        {Box(Color3::Green), "==", Box(fixtures::Shape::Square), "System.Boolean", "False"},
        {I(1), "==", Box(Color3::Green), "System.Boolean", "False"},
        {I(1), "==", Value::Int32(1), "System.Boolean", "True"},
        {Value::Boolean(true), "==", I(1), "System.Boolean", "False"},
        {Value::Decimal(engine::Decimal::FromInt64(2)), "+", I(3), "System.Decimal", "5"},
        {I(3), "+", Value::Decimal(engine::Decimal::FromInt64(2)), "System.Double", "5"},
        {Value::Decimal(engine::Decimal::FromInt64(1)), "/", I(4), "System.Decimal", "0.25"},
        {Value::Decimal(engine::Decimal::FromInt64(1)), "<", D(1.5), "System.Boolean", "True"},
    };
    // In the rows above the left operand steers decimals: Decimal + Int64 stays Decimal, while
    // Int64 + Decimal comes out as Double. Enums are equal only within one enum type, so Green
    // matches neither the number 1 nor Shape::Square, though both carry the value 1. Subtracting
    // two enum values gives their distance as an Int64.
    for (const Row& r : rows) {
        SCOPED_TRACE(TypeConversions::ToText(r.a) + " " + r.op + " " + TypeConversions::ToText(r.b));
        Value v = Op(r.a, r.op, r.b);
        ASSERT_FALSE(v.IsNull());
        EXPECT_EQ(v.GetType()->FullName(), r.type);
        EXPECT_EQ(TypeConversions::ToText(v), r.text);
    }
}

TEST_F(ConversionsOperation, FixedFailureMessages) {
    struct Row {
        Value a;
        const char* op;
        Value b;
        const char* message;
    };
    Value pair = Box(fixtures::Pair{1, 2});
    // INT64_MIN has no positive partner in 64 bits, so dividing it by -1 overflows, and % by -1
    // fails the same way. UINT64_MAX fails because it does not fit an Int64, whereas INT64_MAX + 1
    // wraps without an error. Char works with an Int64 but not with a Double. An unsupported && is
    // an invalid operation for two numbers, but a missing key for two structs.
    const Row rows[] = {
        {Value(), "+", I(1), "Unhandled null operation"},
        {I(1), "<", Value(), "Unhandled null operation"},
        {S("a"), "-", S("b"), "Unhandled string operator"},
        {I(1), "*", S("b"), "Unhandled string operator"},
        {Value::Boolean(true), "+", Value::Boolean(false), "Invalid + operation between System.Boolean and System.Boolean"},
        {I(1), "&&", I(2), "Invalid && operation between System.Int64 and System.Int64"},
        {D(1), "<<", I(2), "Invalid << operation between System.Double and System.Int64"},
        {Box(fixtures::Color3::Red), "+", I(1), "Invalid + operation between Fixture.Color3 and System.Int64"},
        {pair, "+", pair, "Invalid operator + between Fixture.Pair and Fixture.Pair"},
        {pair, "&&", pair, "The given key '&&' was not present in the dictionary."},
        {I(1), "/", I(0), "Attempted to divide by zero."},
        {I(1), "%", I(0), "Attempted to divide by zero."},
        {I(INT64_MIN), "/", I(-1), "Arithmetic operation resulted in an overflow."},
        {I(INT64_MIN), "%", I(-1), "Arithmetic operation resulted in an overflow."},
        {Value::UInt64(UINT64_MAX), "+", I(1), "Value was either too large or too small for an Int64."},
        {Value::Char(u'a'), "+", D(1), "Invalid cast from 'Char' to 'Double'."},
        {Value::Decimal(engine::Decimal::FromInt64(1)), "/", I(0), "Attempted to divide by zero."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.op) + " " + r.message);
        EXPECT_EQ(Fail(r.a, r.op, r.b), r.message);
    }
}

TEST_F(ConversionsOperation, LiteralQuirksCarryIntoArithmetic) {
    Value five = TypeConversions::ParseLitteral("5f");
    Value r = Op(five, "/", TypeConversions::ParseLitteral("2"));
    // Both literals are Int64, so 5 / 2 truncates to 2 in spite of the f. In the next case 1.5f is
    // a Double, and the product 3.0 stays one.
    EXPECT_EQ(r.GetType(), Builtins().Int64);
    EXPECT_EQ(r.AsInt64(), 2);
    Value half = Op(TypeConversions::ParseLitteral("1.5f"), "*", TypeConversions::ParseLitteral("2"));
    EXPECT_EQ(half.GetType(), Builtins().Double);
    EXPECT_EQ(half.AsDouble(), 3.0);
    Value neg = Op(Value::Int32(0), "-", TypeConversions::ParseLitteral("7"));  // unary minus
    EXPECT_EQ(neg.GetType(), Builtins().Int64);
    EXPECT_EQ(neg.AsInt64(), -7);
}

TEST_F(ConversionsOperation, TextCannotGrowWithoutBound) {
    Value s = S("ab");
    // Starts at 2 bytes and doubles 23 times: 2 * 2^23 = 2^24 = 16777216. The limit includes that
    // size, so one more byte is the first to fail.
    for (int i = 0; i < 23; ++i) s = Op(s, "+", s);  // 2^24 bytes: still allowed
    EXPECT_EQ(s.AsString().size(), size_t{1} << 24);
    EXPECT_EQ(Fail(s, "+", S("x")), "Text is too long.");
}

TEST_F(ConversionsOperation, GameTypeOperatorsOnTheLeftOnly) {
    Value money = Box(std::make_shared<fixtures::Money>(100));
    Value sum = Op(money, "+", I(5));  // the Int64 is converted to the Int32 parameter
    ASSERT_EQ(sum.GetType()->FullName(), "Fixture.Money");
    EXPECT_EQ(TypeConversions::ToText(sum), "105c");
    // The operator is not taken from the right operand, and the registered cast from Int32 to
    // Money does not help either. With == the same pair gives false instead of a failure.
    EXPECT_EQ(Fail(I(5), "+", money), "Invalid + operation between System.Int64 and Fixture.Money");
    EXPECT_FALSE(Op(I(5), "==", money).AsBool());
    EXPECT_TRUE(Op(money, "==", money).AsBool());  // no op_Equality: the same object
    // Holds the same 100 cents in a second object, which tells identity from comparison by
    // content: the two must come out unequal.
    Value other = Box(std::make_shared<fixtures::Money>(100));
    EXPECT_FALSE(Op(money, "==", other).AsBool());
    EXPECT_TRUE(Op(money, "!=", other).AsBool());
}

TEST_F(ConversionsOperation, StructuresCompareFieldByField) {
    // a and b are boxed separately, so only a comparison by content can make them equal; c differs
    // from them in the float field alone.
    Value a = Box(fixtures::Pair{1, 2.5f});
    Value b = Box(fixtures::Pair{1, 2.5f});
    Value c = Box(fixtures::Pair{1, 3});
    EXPECT_TRUE(Op(a, "==", b).AsBool());
    EXPECT_FALSE(Op(a, "==", c).AsBool());
    EXPECT_TRUE(Op(a, "!=", c).AsBool());
    EXPECT_TRUE(TypeConversions::InstancesAreEqual(a, b));
    EXPECT_FALSE(TypeConversions::InstancesAreEqual(a, Value()));
    EXPECT_TRUE(TypeConversions::InstancesAreEqual(Value(), Value()));
    const Type* pairType = engine::reflect::TypeRegistry::Instance().FindType(
        "System.Collections.Generic.KeyValuePair`2[System.String,System.Int32]");
    ASSERT_NE(pairType, nullptr);
    // kv2 repeats kv1 in a separate box, and kv3 changes just the value, so equal keys alone are
    // not enough.
    Value kv1 = engine::reflect::NewKeyValuePair(pairType, S("k"), Value::Int32(1));
    Value kv2 = engine::reflect::NewKeyValuePair(pairType, S("k"), Value::Int32(1));
    Value kv3 = engine::reflect::NewKeyValuePair(pairType, S("k"), Value::Int32(2));
    EXPECT_TRUE(Op(kv1, "==", kv2).AsBool());
    EXPECT_FALSE(Op(kv1, "==", kv3).AsBool());
    Value v3 = Box(engine::Vector3(1, 2, 3));
    EXPECT_TRUE(Op(v3, "==", Box(engine::Vector3(1, 2, 3))).AsBool());  // the type's own op_Equality
    Value scaled = Op(v3, "*", I(2));
    EXPECT_EQ(TypeConversions::ToText(scaled), "(2.00, 4.00, 6.00)");
}

TEST_F(ConversionsOperation, ShallowCopyIntoTheSameTypeOrANewInstance) {
    const Type* pairType = engine::reflect::TypeRegistry::Instance().FindType("Fixture.Pair");
    Value src = Box(fixtures::Pair{4, 5});
    Value dest = Box(fixtures::Pair{0, 0});
    // dest has the same type as src, so it is overwritten in place and that very instance comes
    // back.
    Value out = TypeConversions::ShallowCopyValues(src, dest);
    EXPECT_TRUE(out.SameInstance(dest));
    EXPECT_EQ(pairType->GetField("a")->get(dest).AsInt64(), 4);
    // An Int32 cannot receive the fields of a Pair, so a new instance is made. Writing 9 to its
    // field a leaves 4 in src, which shows that the two do not share storage.
    Value fresh = TypeConversions::ShallowCopyValues(src, Value::Int32(3));
    EXPECT_FALSE(fresh.SameInstance(src));
    pairType->GetField("a")->set(fresh, Value::Int32(9));
    EXPECT_EQ(pairType->GetField("a")->get(src).AsInt64(), 4);
    EXPECT_TRUE(TypeConversions::isStruct(pairType));
    // Decimal counts as a struct here, but Int32 and enums do not, although all of them are value
    // types in .NET.
    EXPECT_TRUE(TypeConversions::isStruct(Builtins().Decimal));
    EXPECT_FALSE(TypeConversions::isStruct(Builtins().Int32));
    EXPECT_FALSE(TypeConversions::isStruct(engine::reflect::TypeRegistry::Instance().FindType("Fixture.Color3")));
}

}  // namespace
