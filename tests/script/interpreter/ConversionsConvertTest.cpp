/*
 * Pins how TypeConversions turns a boxed value into another type: the type and text of the result,
 * the exact failure messages, and which declared cast is picked. The tables send a value and a
 * type name through ResolveType and ConvertType and compare the outcome. Later tests put direct
 * questions to GetCast, ConvertCast and ConversionScore. The fixture types have to be registered
 * before a name is looked up, which SetUp does ahead of each test.
 */
#include <gtest/gtest.h>

#include "ConversionsFixtures.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ReflectError.h"
#include "script/interpreter/values/ScriptException.h"

using namespace WexScript;
using engine::reflect::Box;
using engine::reflect::Builtins;
using engine::reflect::TypeRegistry;

namespace {

class ConversionsConvert : public ::testing::Test {
protected:
    void SetUp() override { fixtures::RegisterFixtures(); }
    static const Type* T(const char* name) { return TypeConversions::ResolveType(name); }
};

TEST_F(ConversionsConvert, ConvertTypeTable) {
    struct Row {
        Value in;
        const char* to;
        const char* type;
        const char* text;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4 and -3.5 gives -4. Enum
    // targets go by number: 9 has no name in Color3 and shows as its digits, and Shape::Square,
    // which is 1, becomes Green. The expected type is listed apart from the target because a
    // conversion to object leaves the value the Int64 it was.
    const Row rows[] = {
        {Value::Double(2.5), "int", "System.Int32", "2"},
        {Value::Double(3.5), "int", "System.Int32", "4"},
        {Value::Double(-3.5), "long", "System.Int64", "-4"},
        {Value::String("1.5"), "float", "System.Single", "1.5"},
        {Value::Int64(5), "string", "System.String", "5"},
        {Value::Double(0.25), "string", "System.String", "0.25"},
        {Value::Boolean(false), "string", "System.String", "False"},
        {Value::Int64(1), "Fixture.Color3", "Fixture.Color3", "Green"},
        {Value::Int32(2), "Fixture.Color3", "Fixture.Color3", "Blue"},
        {Value::Int64(9), "Fixture.Color3", "Fixture.Color3", "9"},
        {Value::Boolean(true), "Fixture.Color3", "Fixture.Color3", "Green"},
        {Box(fixtures::Shape::Square), "Fixture.Color3", "Fixture.Color3", "Green"},
        {Box(fixtures::Color3::Blue), "int", "System.Int32", "2"},
        {Box(fixtures::Color3::Blue), "string", "System.String", "Blue"},
        {Value::Int64(7), "decimal", "System.Decimal", "7"},
        {Value::Int64(7), "object", "System.Int64", "7"},
        {Value::Int32(150), "Fixture.Money", "Fixture.Money", "150c"},  // op_Implicit on the target type
        {Box(std::make_shared<fixtures::Money>(3)), "double", "System.Double", "3"},  // op_Implicit of the source, by return type
        {Box(engine::Vector2(1, 2)), "Engine.Vector3", "Engine.Vector3", "(1.00, 2.00, 0.00)"},
        {Box(engine::Vector3(1, 2, 3)), "Engine.Vector2", "Engine.Vector2", "(1.00, 2.00)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(TypeConversions::ToText(r.in) + " to " + r.to);
        const Type* to = T(r.to);
        // ASSERT leaves the whole test, so an unknown name ends the table here instead of handing
        // a null type to ConvertType.
        ASSERT_NE(to, nullptr);
        Value out = TypeConversions::ConvertType(r.in, to);
        ASSERT_FALSE(out.IsNull());
        EXPECT_EQ(out.GetType()->FullName(), r.type);
        EXPECT_EQ(TypeConversions::ToText(out), r.text);
    }
}

TEST_F(ConversionsConvert, SameTypeNullAndBaseClassesKeepTheValue) {
    Value v = Value::Int32(3);
    // SameInstance shows that no copy is made when the value already has the wanted type. Null
    // stays null even for Int32, with no exception and no default of 0.
    EXPECT_TRUE(TypeConversions::ConvertType(v, Builtins().Int32).SameInstance(v));
    EXPECT_TRUE(TypeConversions::ConvertType(Value(), Builtins().Int32).IsNull());
    Value calc = Box(std::make_shared<fixtures::Calc>(4));
    // An upcast keeps the object and its runtime type: asked for Fixture.Base, the value still
    // reports Fixture.Calc.
    Value asBase = TypeConversions::ConvertType(calc, T("Fixture.Base"));
    EXPECT_TRUE(asBase.SameInstance(calc));
    EXPECT_EQ(asBase.GetType()->FullName(), "Fixture.Calc");
    Value pair = Box(fixtures::Pair{1, 2});
    EXPECT_TRUE(TypeConversions::ConvertType(pair, Builtins().Object).SameInstance(pair));
}

TEST_F(ConversionsConvert, Failures) {
    struct Row {
        Value in;
        const char* to;
        const char* message;
    };
    // Color3 is stored in 16 bits, so 70000 fails on the Int16 range (maximum 32767), just as
    // 3000000000 fails for int (maximum 2147483647). A double or a string is not accepted as an
    // enum source: even Red, a registered name, does not convert.
    const Row rows[] = {
        {Box(fixtures::Pair{1, 2}), "int", "Cannot convert Fixture.Pair to System.Int32"},
        {Value::Int64(1), "Fixture.Pair", "Cannot convert System.Int64 to Fixture.Pair"},
        {Box(std::make_shared<fixtures::Calc>()), "Fixture.Money", "Cannot convert Fixture.Calc to Fixture.Money"},
        {Value::Double(1.5), "Fixture.Color3",
         "The value passed in must be an enum base or an underlying type for an enum, such as an Int32. (Parameter 'value')"},
        {Value::String("Red"), "Fixture.Color3",
         "The value passed in must be an enum base or an underlying type for an enum, such as an Int32. (Parameter 'value')"},
        {Value::Int64(70000), "Fixture.Color3", "Value was either too large or too small for an Int16."},
        {Value::Int64(3000000000), "int", "Value was either too large or too small for an Int32."},
        {Value::String("abc"), "int", "Input string was not in a correct format."},
        {Value::Char(u'a'), "double", "Invalid cast from 'Char' to 'Double'."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        // The message is what counts, since any std::exception is accepted here. ADD_FAILURE
        // reports a conversion that succeeded and lets the loop go on with the next row.
        try {
            TypeConversions::ConvertType(r.in, T(r.to));
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

TEST_F(ConversionsConvert, CastOperatorsAreFoundInOrder) {
    const Type* money = T("Fixture.Money");
    // op_Implicit on the target type, by its parameter.
    auto toMoney = TypeConversions::GetCast(Builtins().Int32, money);
    ASSERT_NE(toMoney, nullptr);
    EXPECT_EQ(toMoney->name, "op_Implicit");
    // From the source's own group, resolved with the wanted return type.
    auto fromMoney = TypeConversions::GetCast(money, Builtins().Double);
    ASSERT_NE(fromMoney, nullptr);
    EXPECT_EQ(fromMoney->name, "op_Implicit");
    EXPECT_EQ(fromMoney->ReturnType(), Builtins().Double);
    // With no operator between the two types ConvertCast answers with a null Value, where
    // ConvertType throws, so a caller has to test the result.
    EXPECT_FALSE(TypeConversions::CanConvertCast(money, T("Fixture.Pair")));
    EXPECT_TRUE(TypeConversions::ConvertCast(Value::Int32(1), T("Fixture.Pair")).IsNull());
    Value made = TypeConversions::ConvertCast(Value::Int32(12), money);
    EXPECT_EQ(TypeConversions::ToText(made), "12c");
}

TEST_F(ConversionsConvert, CastQuestionsThatLeadBackToThemselvesEnd) {
    // Vector3 declares implicit conversions both ways with Vector2: scoring
    // them asks for the same casts again, which must not recurse without end.
    const Type* v2 = T("Vector2");
    const Type* v3 = T("Vector3");
    const Type* color = T("Engine.Color");
    ASSERT_TRUE(v2 && v3 && color);
    EXPECT_EQ(TypeConversions::ConversionScore(v3, color), TypeConversions::kImpossible);
    EXPECT_EQ(TypeConversions::ConversionScore(v2, color), TypeConversions::kImpossible);
    // The stop against endless recursion must not hide a real cast: both directions still score 50
    // and not kImpossible.
    EXPECT_EQ(TypeConversions::ConversionScore(v3, v2), 50);
    EXPECT_EQ(TypeConversions::ConversionScore(v2, v3), 50);
}

}  // namespace
