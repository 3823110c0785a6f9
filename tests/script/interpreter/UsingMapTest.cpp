#include <gtest/gtest.h>

#include "ConversionsFixtures.h"
#include "script/interpreter/values/UsingMap.h"

using namespace WexScript;
using engine::reflect::Builtins;

namespace {

TEST(UsingMap, DefaultUsingsInOrder) {
    const auto& d = UsingMap::DefaultUsings();
    ASSERT_EQ(d.size(), 14u);
    EXPECT_EQ(d[0], "System.Collections.Generic.List");
    EXPECT_EQ(d[4], "System.Object");
    EXPECT_EQ(d[5], "WexScript.ScriptEvent");
    EXPECT_EQ(d[6], "WexScript.ScriptHook");
    EXPECT_EQ(d[12], "Engine.Debug");
    EXPECT_EQ(d[13], "Engine.Mathf");
    EXPECT_EQ(UsingMap::ResolveUsing("List"), "System.Collections.Generic.List");
    EXPECT_EQ(UsingMap::ResolveUsing("Dictionary"), "System.Collections.Generic.Dictionary");
    EXPECT_EQ(UsingMap::ResolveUsing("Vector3"), "Engine.Vector3");
    EXPECT_EQ(UsingMap::ResolveUsing("ScriptHook"), "WexScript.ScriptHook");
    EXPECT_EQ(UsingMap::ResolveUsing("list"), "list");  // letter case counts
}

TEST(UsingMap, AddUsingKeysTheLastPart) {
    UsingMap::AddUsing("Alpha.Beta.Gamma");
    EXPECT_EQ(UsingMap::ResolveUsing("Gamma"), "Alpha.Beta.Gamma");
    EXPECT_EQ(UsingMap::ResolveUsing("Beta.Gamma"), "Beta.Gamma");  // dotted names never resolve
    UsingMap::AddUsing("Solo");
    EXPECT_EQ(UsingMap::ResolveUsing("Solo"), "Solo");
    UsingMap::AddUsing("Other.Gamma");  // an existing key is overwritten
    EXPECT_EQ(UsingMap::ResolveUsing("Gamma"), "Other.Gamma");
    EXPECT_EQ(UsingMap::ResolveUsing("Unknown"), "Unknown");
}

TEST(UsingMap, ResolveTypeUsesKeywordsThenUsingsThenFullNames) {
    fixtures::RegisterFixtures();
    struct Row {
        const char* name;
        const char* full;  // nullptr: not found
    };
    const Row rows[] = {
        {"int", "System.Int32"},     {"uint", "System.UInt32"},   {"long", "System.Int64"},   {"ulong", "System.UInt64"},
        {"short", "System.Int16"},   {"ushort", "System.UInt16"}, {"byte", "System.Byte"},    {"sbyte", "System.SByte"},
        {"char", "System.Char"},     {"bool", "System.Boolean"},  {"float", "System.Single"}, {"double", "System.Double"},
        {"decimal", "System.Decimal"}, {"string", "System.String"}, {"object", "System.Object"},
        {"Int", nullptr},            {"String", nullptr},         {"System.String", "System.String"},
        {"Vector3", "Engine.Vector3"}, {"Mathf", "Engine.Mathf"}, {"Math", "System.Math"},    {"Debug", "Engine.Debug"},
        {"Object", "System.Object"}, {"System.Collections.Generic.List`1", "System.Collections.Generic.List`1"},
        {"Fixture.Calc", "Fixture.Calc"}, {"Calc", nullptr},      {"File", nullptr},          {"Console", "System.Console"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Type* t = TypeConversions::ResolveType(r.name);
        if (!r.full) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FullName(), r.full);
    }
    UsingMap::AddUsing("Fixture.Calc");
    ASSERT_NE(TypeConversions::ResolveType("Calc"), nullptr);
    EXPECT_EQ(TypeConversions::ResolveType("Calc")->FullName(), "Fixture.Calc");
}

TEST(UsingMap, MakeArrayTypeForValueAndReferenceElements) {
    fixtures::RegisterFixtures();
    EXPECT_EQ(TypeConversions::MakeArrayType(Builtins().Int32, 1)->FullName(), "System.Int32[]");
    EXPECT_EQ(TypeConversions::MakeArrayType(Builtins().Int32, 3)->FullName(), "System.Int32[,,]");
    EXPECT_EQ(TypeConversions::MakeArrayType(Builtins().String, 2)->FullName(), "System.String[,]");
    const Type* calcs = TypeConversions::MakeArrayType(TypeConversions::ResolveType("Fixture.Calc"), 1);
    ASSERT_NE(calcs, nullptr);
    EXPECT_EQ(calcs->FullName(), "Fixture.Calc[]");
    EXPECT_EQ(TypeConversions::MakeArrayType(calcs, 1)->FullName(), "Fixture.Calc[][]");
    EXPECT_EQ(TypeConversions::MakeArrayType(nullptr, 1), nullptr);
}

}  // namespace
