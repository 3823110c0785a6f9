// What calls and names remember between evaluations of one syntax tree (the
// variable a name found and its slot, the function a call reached, the type
// a name resolved to and the method group of a member) must never outlive
// what they were found on: each case runs one compiled script more than once
// while what its names find changes in between. The steps a call counts are
// those of its nodes evaluated one by one, also where a call finds its
// method group in place.
#include <gtest/gtest.h>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "engine/reflect/Register.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/runtime/ScriptLimits.h"

using WexScript::ExecutionGuard;
using WexScript::Script;
using WexScript::ScriptContext;
using WexScript::ScriptLimits;

namespace {

// "$r" of `context` as the harness describes it, after running `script` there; "thrown" on a failure.
std::string RunFor(Script& script, ScriptContext& context) {
    engine::LogCapture quiet;
    try {
        script.Run(&context);
    } catch (const std::exception&) {
        return "thrown";
    }
    WexScript::LocalVariable* r = context.RootFrame().GetVariable("$r");
    return r ? scripttest::Describe(r->currentValue) : "unset";
}

void Declare(const char* text, ScriptContext& context) {
    Script s(text);
    s.Run(&context);
}

class CallCacheTest : public scripttest::BudgetedTest {};

TEST_F(CallCacheTest, ANameFindsItsVariableInContextsThatHoldItAtOtherSlots) {
    ScriptContext first, second;
    Declare("int x = 1; int y = 2;", first);
    Declare("int y = 3; int x = 4;", second);
    Script read("$r = x * 10 + y;");
    EXPECT_EQ(RunFor(read, first), "System.Int64 12");
    EXPECT_EQ(RunFor(read, second), "System.Int64 43");
    EXPECT_EQ(RunFor(read, first), "System.Int64 12");
    // A variable declared since in the same frame replaces the one remembered.
    Declare("int x = 7;", first);
    EXPECT_EQ(RunFor(read, first), "System.Int64 72");
}

TEST_F(CallCacheTest, ACallReachesTheFunctionItsNameHoldsAtEachRun) {
    ScriptContext context;
    Declare("int f(int a) { return a + 1; }", context);
    Script call("$r = f(10);");
    EXPECT_EQ(RunFor(call, context), "System.Int32 11");
    Declare("int f(int a) { return a * 3; }", context);
    EXPECT_EQ(RunFor(call, context), "System.Int32 30");
    Declare("int f = 5;", context);
    EXPECT_EQ(RunFor(call, context), "thrown");
}

TEST_F(CallCacheTest, ATypeRegisteredAfterTheFirstRunIsFoundByTheSameCall) {
    ScriptContext context;
    Script call("$r = CallsLateType.Twice(4);");
    EXPECT_EQ(RunFor(call, context), "thrown");
    engine::reflect::RegisterStatic("CallsLateType").Method("Twice", +[](int32_t v) { return v * 2; });
    EXPECT_EQ(RunFor(call, context), "System.Int32 8");
}

TEST_F(CallCacheTest, AUsingAddedAfterTheFirstRunIsFoundByTheSameCall) {
    engine::reflect::RegisterStatic("CallsFixture.Later").Method("Three", +[]() { return int32_t{3}; });
    ScriptContext context;
    Script call("$r = Later.Three();");
    EXPECT_EQ(RunFor(call, context), "thrown");
    ScriptContext::AddUsing("CallsFixture.Later");
    EXPECT_EQ(RunFor(call, context), "System.Int32 3");
}

TEST_F(CallCacheTest, AVariableThatHidesATypeNameTurnsTheCallToItsValue) {
    ScriptContext context;
    Script call("$r = Mathf.Abs(-2);");
    EXPECT_EQ(RunFor(call, context), "System.Single 2");
    Declare("object Mathf = Vector3.zero;", context);
    EXPECT_EQ(RunFor(call, context), "thrown");
    Declare("object Mathf = Mathf;", context);
    EXPECT_EQ(RunFor(call, context), "thrown");
}

// The steps of these runs, node by node, as they were counted before calls
// found their method groups in place; a budget of exactly that many runs,
// any smaller one fails at the budget.
TEST_F(CallCacheTest, CallsCountTheStepsOfEveryNode) {
    struct Row {
        const char* script;
        int64_t steps;
    };
    const Row rows[] = {
        {"int a = 2; int r = Mathf.Abs(a);", 8},
        {"double s = 0; for (int i = 0; i < 3; i++) { s = s + Mathf.Abs(i - 1); }", 64},
        {"List<int> list = new List<int>(); list.Add(1); list.Add(2);", 11},
        {"int f(int a) { return a + 1; } int r = f(f(1));", 19},
        {"int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); } int r = fib(6);", 302},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        scripttest::Outcome o = scripttest::Run(row.script);
        ASSERT_TRUE(o.thrown.empty());
        const int64_t steps = ExecutionGuard::StepsUsed();
        EXPECT_EQ(steps, row.steps);
        ScriptLimits::SetStepBudget(steps);
        EXPECT_TRUE(scripttest::Run(row.script).thrown.empty());
        // Every shorter budget fails at the budget, wherever in a call it runs out.
        for (int64_t budget = 1; budget < steps; ++budget) {
            ScriptLimits::SetStepBudget(budget);
            o = scripttest::Run(row.script);
            ASSERT_FALSE(o.thrown.empty()) << budget;
            EXPECT_EQ(o.thrown.back(), ScriptLimits::kStepBudgetMessage) << budget;
        }
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
        EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
    }
}

}  // namespace
