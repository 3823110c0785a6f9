/*
 * Pins the numbers that overload choice rests on: 0 is an exact fit, larger scores are worse, and
 * kImpossible rules a candidate out. The first test scores single type pairs by name; the second
 * checks how those scores add up over a parameter list, including defaults and wrong argument
 * counts.
 */
#include <gtest/gtest.h>

#include "ConversionsFixtures.h"

using namespace WexScript;
using engine::reflect::Builtins;

namespace {

class ConversionsScore : public ::testing::Test {
protected:
    void SetUp() override { fixtures::RegisterFixtures(); }
    // A null name maps to a null type, which is how the scoring functions are told that the
    // argument is a null value.
    static const Type* T(const char* name) { return name ? TypeConversions::ResolveType(name) : nullptr; }
};

TEST_F(ConversionsScore, ConversionScoreTable) {
    const int32_t X = TypeConversions::kImpossible;
    struct Row {
        const char* from;  // nullptr: a null value
        const char* to;
        int32_t score;
    };
    // Relative sizes matter as much as the values: an int costs 1 to object, 10 to string and 50
    // to Fixture.Money, so an overload taking text beats one taking Money.
    const Row rows[] = {
        {"long", "long", 0},
        {"long", "int", 2},
        {"long", "float", 1},
        {"long", "double", 2},
        {"double", "float", 1},
        {"double", "int", 4},
        {"int", "decimal", 5},
        {"char", "int", 6},
        {"byte", "char", 1},
        {"char", "decimal", 11},
        {nullptr, "Fixture.Calc", 0},
        {nullptr, "string", 0},
        {nullptr, "System.Int32[]", 0},
        {nullptr, "object", 0},
        {nullptr, "int", X},
        {nullptr, "Fixture.Pair", X},
        {nullptr, "System.Collections.IList", X},
        {"int", "string", 10},
        {"Fixture.Pair", "string", 10},
        {"Fixture.Calc", "Fixture.Base", 1},
        {"Fixture.Calc", "object", 1},
        {"int", "object", 1},
        {"Fixture.Base", "Fixture.Calc", X},
        {"int", "Fixture.Money", 50},
        {"Fixture.Money", "double", 50},
        {"bool", "int", X},
        {"int", "bool", X},
        {"Fixture.Pair", "int", X},
        {"Fixture.Color3", "int", X},
        {"int", "Fixture.Color3", X},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.from ? r.from : "null") + " -> " + r.to);
        const Type* to = T(r.to);
        ASSERT_NE(to, nullptr);
        if (r.from) {
            // Without this check a name that failed to resolve would be scored as a null value.
            ASSERT_NE(T(r.from), nullptr);
        }
        EXPECT_EQ(TypeConversions::ConversionScore(T(r.from), to), r.score);
    }
}

TEST_F(ConversionsScore, ParamsCompatibilityScore) {
    const Type* i32 = Builtins().Int32;
    const Type* i64 = Builtins().Int64;
    const Type* str = Builtins().String;
    std::vector<ParamInfo> two = {{"a", i32, false, Value()}, {"b", str, false, Value()}};
    std::vector<ParamInfo> withDefault = {{"a", i32, false, Value()}, {"b", i32, true, Value::Int32(1)}};
    const int32_t X = TypeConversions::kImpossible;
    // One argument that is null, not an empty argument list; the empty list is passed as {}.
    const Type* none[] = {nullptr};
    const Type* longs[] = {i64, i64};
    const Type* one[] = {i64};
    const Type* three[] = {i64, i64, i64};
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore({}, {}), 0);
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore({}, one), X);
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(two, longs), 2 + 10);
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(two, one), X);  // b has no default
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(two, three), X);
    // A parameter filled from its default adds nothing: long to int costs 2 and b costs 0.
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(withDefault, one), 2);
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(withDefault, none), X);  // null for an int
    // Fails because a has no default, whatever b offers.
    EXPECT_EQ(TypeConversions::ParamsCompatibilityScore(withDefault, {}), X);
}

}  // namespace
