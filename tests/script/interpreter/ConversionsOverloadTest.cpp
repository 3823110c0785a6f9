/*
 * Checks how a script call picks among overloads: each candidate is scored by how far the argument
 * types must convert, and the lowest total wins. The fixture registers the types, looks up
 * Fixture.Calc and keeps one boxed instance; Call then resolves the method group, chooses an
 * overload, converts the arguments and invokes it. Tests that go through Call recognise the chosen
 * overload by the text it returns. The others query TypeConversions directly to see group
 * identity, return types, constructors and indexers.
 */
#include <gtest/gtest.h>

#include "ConversionsFixtures.h"

using namespace WexScript;
using engine::reflect::Box;
using engine::reflect::Builtins;

namespace {

class ConversionsOverload : public ::testing::Test {
protected:
    // Registration comes before the lookup because ResolveType finds the fixture type by its name.
    void SetUp() override {
        fixtures::RegisterFixtures();
        calc = TypeConversions::ResolveType("Fixture.Calc");
        instance = Box(std::make_shared<fixtures::Calc>(3));
    }
    // Chooses as a call node does and runs the choice; "(none)" when nothing fits.
    std::string Call(const char* name, std::vector<Value> args, std::vector<const Type*> generic = {}) {
        // The group is used without a null check: an unknown name yields an empty group, from
        // which resolveMethod returns null, so "Missing" ends as "(none)".
        auto group = TypeConversions::ResolveMethod(calc, name);
        auto types = TypeConversions::GetTypes(args);
        auto m = group->resolveMethod(types, generic, nullptr);
        if (!m) return "(none)";
        std::vector<Value> converted;
        // Walks the parameters, not the arguments, so omitted trailing ones take their defaults.
        // For Opt with one argument, i = 0 converts the Int64 and i = 1 reads defaultValue. A call
        // with too many arguments was already refused by resolveMethod, so none is dropped here.
        for (size_t i = 0; i < m->params.size(); ++i)
            converted.push_back(i < args.size() ? TypeConversions::ConvertType(args[i], m->params[i].type.Get())
                                                : m->params[i].defaultValue);
        return TypeConversions::ToText(m->invoke(instance, converted));
    }
    const Type* calc = nullptr;
    Value instance;
};

TEST_F(ConversionsOverload, ChoicesByScore) {
    struct Row {
        const char* method;
        std::vector<Value> args;
        const char* result;
    };
    // The result column holds what the overload returned, as text. Pick with two arguments gives
    // "(none)" because neither of its overloads takes that many, and Opt with none fails because
    // its first parameter has no default.
    const Row rows[] = {
        {"Pick", {Value::Int64(1)}, "float"},     // 1 against 2
        {"Pick", {Value::Int32(1)}, "int"},       // exact
        {"Pick", {Value::Double(1)}, "float"},    // 1 against 4
        {"Tie", {Value::Int64(1)}, "first"},      // 2 and 2: the first listed
        {"Text", {Value::Int64(1)}, "int"},       // 2 against 10
        {"Text", {Value::String("a")}, "text"},
        {"Text", {Box(fixtures::Pair{})}, "text"},  // any value converts to text
        {"Text", {Value()}, "text"},              // null fits a class parameter only
        {"Opt", {Value::Int64(1)}, "6"},          // the default fills the missing argument
        {"Opt", {Value::Int64(1), Value::Int64(2)}, "3"},
        {"Opt", {}, "(none)"},
        {"Exact", {Value::Int64(1)}, "long"},     // 0 ends the search at once
        {"Pick", {Value::Int64(1), Value::Int64(2)}, "(none)"},
        {"Hello", {}, "base hello"},              // inherited instance method
        {"Missing", {}, "(none)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        EXPECT_EQ(Call(r.method, r.args), r.result);
    }
}

TEST_F(ConversionsOverload, GroupsAreCachedOnFirstUse) {
    auto a = TypeConversions::ResolveMethod(calc, "Pick");
    auto b = TypeConversions::ResolveMethod(calc, "Pick");
    // Compares addresses, since a group rebuilt on each lookup would have equal contents and still
    // pass a weaker check.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->overloads.size(), 2u);
    EXPECT_EQ(a->ToString(), "Fixture.Calc.Pick (2 overloads)");
    auto empty1 = TypeConversions::ResolveMethod(calc, "Nothing");
    auto empty2 = TypeConversions::ResolveMethod(calc, "Nothing");
    EXPECT_EQ(empty1.get(), empty2.get());  // empty groups are cached too
    EXPECT_TRUE(empty1->overloads.empty());
    // A group wrapped as a script value must unwrap to the same object, while a value holding
    // something else gives nullptr.
    Value v = MethodDesc::ToValue(a);
    EXPECT_EQ(MethodDesc::FromValue(v), a.get());
    EXPECT_EQ(TypeConversions::ToText(v), "Fixture.Calc.Pick (2 overloads)");
    EXPECT_EQ(MethodDesc::FromValue(Value::Int32(1)), nullptr);
    MethodDesc anonymous(nullptr, "");
    EXPECT_EQ(anonymous.ToString(), "null.(Anonymous) (0 overloads)");
}

// Lookup on the derived type reaches inherited instance methods such as Hello but not statics of
// the base, which are found only through the base type itself.
TEST_F(ConversionsOverload, StaticMethodsOfBasesAreNotInTheDerivedGroup) {
    EXPECT_TRUE(TypeConversions::ResolveMethod(calc, "StaticOnBase")->overloads.empty());
    const Type* base = TypeConversions::ResolveType("Fixture.Base");
    EXPECT_EQ(TypeConversions::ResolveMethod(base, "StaticOnBase")->overloads.size(), 1u);
    EXPECT_EQ(TypeConversions::ResolveMethod(calc, "Hello")->overloads.size(), 1u);
}

TEST_F(ConversionsOverload, GenericDefinitionsNeedTheirArity) {
    const Type* i32 = Builtins().Int32;
    const Type* str = Builtins().String;
    EXPECT_EQ(Call("Get", {Value::Int32(1)}), "plain");
    EXPECT_EQ(Call("Get", {}), "(none)");  // generic definitions are never chosen without type arguments
    // Type arguments select by count: one picks the first generic definition, two pick the second,
    // and three match neither, so the call fails.
    EXPECT_EQ(Call("Get", {}, {i32}), "generic1:Int32");
    EXPECT_EQ(Call("Get", {}, {i32, str}), "generic2:Int32String");
    EXPECT_EQ(Call("Get", {}, {i32, str, str}), "(none)");
    EXPECT_EQ(Call("Get", {Value::Int32(1)}, {i32}), "plain");  // non-generic overloads still compete
}

TEST_F(ConversionsOverload, ReturnTypeTakesPartWhenGiven) {
    // Ret() returning object is listed before Ret() returning text.
    auto group = TypeConversions::ResolveMethod(calc, "Ret");
    // The text overload would also convert to object, but the object one matches exactly and so
    // wins.
    auto asObject = group->resolveMethod({}, {}, Builtins().Object);
    ASSERT_NE(asObject, nullptr);
    EXPECT_EQ(asObject->ReturnType(), Builtins().Object);
    auto asText = group->resolveMethod({}, {}, Builtins().String);
    ASSERT_NE(asText, nullptr);
    EXPECT_EQ(asText->ReturnType(), Builtins().String);  // 0 beats the object one's 10
    // Neither result converts to an int: both candidates are skipped.
    EXPECT_EQ(group->resolveMethod({}, {}, Builtins().Int32), nullptr);
    // With a null return type only the arguments count, so both overloads qualify; the test does
    // not say which one is returned.
    EXPECT_NE(group->resolveMethod({}, {}, nullptr), nullptr);
}

TEST_F(ConversionsOverload, ConstructorsAndIndexers) {
    const Type* i64[] = {Builtins().Int64};
    // A long reaches the int constructor at 2 and the text one at 10, so the int one is chosen
    // although no constructor takes a long.
    const ConstructorInfo* c = TypeConversions::ResolveConstructor(calc, i64);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->params.size(), 1u);
    EXPECT_EQ(c->params[0].type.Get(), Builtins().Int32);
    const Type* text[] = {Builtins().String};
    EXPECT_EQ(TypeConversions::ResolveConstructor(calc, text)->params[0].type.Get(), Builtins().String);
    EXPECT_EQ(TypeConversions::ResolveConstructor(calc, {})->params.size(), 0u);
    const Type* two[] = {Builtins().Int64, Builtins().Int64};
    EXPECT_EQ(TypeConversions::ResolveConstructor(calc, two), nullptr);

    // Index parameters are scored like call arguments: the same long picks the int indexer over
    // the text one.
    const PropertyInfo* byInt = TypeConversions::ResolveIndexer(calc, i64);
    ASSERT_NE(byInt, nullptr);
    EXPECT_EQ(byInt->indexParams[0].type.Get(), Builtins().Int32);
    // The getter is called directly, without the conversion step that Call performs, so the index
    // is already an Int32 even though the lookup was made with Int64.
    Value idx[] = {Value::Int32(4)};
    EXPECT_EQ(byInt->get(instance, idx).AsInt64(), 7);
    const PropertyInfo* byText = TypeConversions::ResolveIndexer(calc, text);
    ASSERT_NE(byText, nullptr);
    Value key[] = {Value::String("k")};
    EXPECT_EQ(byText->get(instance, key).AsString(), "k!");
    // A type with no fitting indexer gives nullptr, unlike a method lookup, which gives an empty
    // group.
    EXPECT_EQ(TypeConversions::ResolveIndexer(Builtins().Int32, i64), nullptr);
}

}  // namespace
