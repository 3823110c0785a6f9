// Scripts nesting values 400,000 deep, which fits in the step budget, and
// letting them die outside any variable: as temporaries inside expressions,
// as fields of native objects and structures, as dictionary values and array
// elements, and inside one another. None of these may overflow the stack;
// run under the sanitizer build too, where stack frames are largest.
#include <gtest/gtest.h>

#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "engine/reflect/Register.h"

namespace {

using engine::reflect::Value;

// A native object and a value type, each with a field holding any value.
class NestSlot {
public:
    Value item;
};
struct NestCell {
    Value item;
};

void RegisterNestFixtures() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::reflect::Register<NestSlot>("NestFixture.NestSlot").Field("item", &NestSlot::item).Ctor<>();
    engine::reflect::RegisterStruct<NestCell>("NestFixture.NestCell").Field("item", &NestCell::item).Ctor<>();
    WexScript::ScriptContext::AddUsing("NestFixture.NestSlot");
    WexScript::ScriptContext::AddUsing("NestFixture.NestCell");
}

// Deep enough that recursive teardown overflows the stack many times over:
// sanitizer frames are several times larger, and the sanitized interpreter
// too slow to build 400,000 levels per case (the value layer's own tests
// go that deep under the sanitizer).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDepth = 100000;
#else
constexpr int kDepth = 400000;
#endif

// A function building a list of a list of ... kDepth deep.
std::string MakeDeep() {
    return "List<object> make() { List<object> a = new List<object>();\n"
           "for (int i = 0; i < " +
           std::to_string(kDepth) +
           "; i++) { List<object> b = new List<object>(); b.Add(a); a = b; }\n"
           "return a; }\n";
}

class NestedValueTeardownTest : public ::testing::Test {
protected:
    void SetUp() override {
        scriptfixtures::RegisterAll();
        RegisterNestFixtures();
    }
};

TEST_F(NestedValueTeardownTest, DeepValuesDieOutsideVariables) {
    struct Case {
        const char* name;
        std::string body;
        const char* result;
    };
    const Case cases[] = {
        {"temporary in an expression", "$r = make().Count;", "System.Int32 1"},
        {"temporary argument", "List<object> outer = new List<object>(); outer.Add(make()); outer.Clear(); $r = outer.Count;",
         "System.Int32 0"},
        {"native object field", "NestSlot s = new NestSlot(); s.item = make(); s.item = null; $r = s.item == null ? 1 : 0;",
         "System.Int64 1"},
        {"dictionary value",
         "Dictionary<int, object> d = new Dictionary<int, object>(); d[0] = make(); d.Remove(0); $r = d.Count;",
         "System.Int32 0"},
        {"replaced dictionary value", "Dictionary<int, object> d = new Dictionary<int, object>(); d[1] = make(); d[1] = null; $r = d.Count;",
         "System.Int32 1"},
        {"array element", "object[] arr = new object[2]; arr[0] = make(); arr[0] = null; $r = arr.Length;",
         "System.Int32 2"},
        {"boxed pair", "object kv = new System.Collections.Generic.KeyValuePair<int, object>(1, make()); kv = null; $r = 1;",
         "System.Int64 1"},
        {"structure field", "NestCell c = new NestCell(); c.item = make(); object boxed = c; c.item = null; boxed = null; $r = 1;",
         "System.Int64 1"},
    };
    const std::string make = MakeDeep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripttest::Outcome o = scripttest::Run(make + c.body);
        EXPECT_TRUE(o.thrown.empty()) << (o.thrown.empty() ? "" : o.thrown.back());
        EXPECT_EQ(o.result, c.result);
    }
}

TEST_F(NestedValueTeardownTest, MixedCollectionsNestedInsideEachOther) {
    // Four levels a pass: pair, dictionary, array, list.
    const std::string text = "object a = null;\nfor (int i = 0; i < " + std::to_string(kDepth / 4) +
                             "; i++) {\n"
                             "  List<object> l = new List<object>(); l.Add(a);\n"
                             "  object[] arr = new object[1]; arr[0] = l;\n"
                             "  Dictionary<int, object> d = new Dictionary<int, object>(); d[i] = arr;\n"
                             "  a = new System.Collections.Generic.KeyValuePair<int, object>(i, d);\n"
                             "}\n"
                             "NestSlot s = new NestSlot(); s.item = a; a = null;\n"
                             "$r = s.item is System.Collections.Generic.KeyValuePair<int, object> ? 1 : 0;";
    scripttest::Outcome o = scripttest::Run(text);
    EXPECT_TRUE(o.thrown.empty()) << (o.thrown.empty() ? "" : o.thrown.back());
    EXPECT_EQ(o.result, "System.Int64 1");
}

}  // namespace
