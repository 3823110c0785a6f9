// Statements, conditions and stores done in place (numbers computed without
// making values, statements run without their wrapper) must mean exactly
// what their ordinary evaluation means: the same results and types, the
// same steps and failures, the same error lines. Decimals never take the
// in-place paths, so a decimal twin of a script counts its steps the
// ordinary way.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptLimits.h"

using WexScript::ExecutionGuard;
using WexScript::ScriptLimits;
using scripttest::ErrorLines;
using scripttest::Innermost;
using scripttest::StepsOf;

namespace {

class InPlaceEvaluationTest : public scripttest::BudgetedTest {};

// Each shape the in-place paths take, beside a decimal twin that counts the
// ordinary way; a budget of exactly the steps is enough, one less is not.
TEST_F(InPlaceEvaluationTest, StatementsDoneInPlaceCountTheStepsOfTheirEvaluation) {
    struct Case {
        const char* inPlace;
        const char* ordinary;
        const char* result;
    };
    const Case cases[] = {
        {"long x = 0; for (int i = 0; i < 10; i++) { x = x + i * 2 - 1; } $r = x;",
         "decimal x = 0; for (decimal i = 0; i < 10; i++) { x = x + i * 2 - 1; } $r = x;", "System.Int64 80"},
        {"int s = 0; for (int i = 0; i < 5; i++) s += i; $r = s;",
         "decimal s = 0; for (decimal i = 0; i < 5; i++) s += i; $r = s;", "System.Int32 10"},
        {"int s = 0; for (int i = 0; i < 5; ++i) { s = i; s -= 1; } $r = s;",
         "decimal s = 0; for (decimal i = 0; i < 5; ++i) { s = i; s -= 1; } $r = s;", "System.Int32 3"},
        {"int i = 0; while (i < 7) i++; $r = i;", "decimal i = 0; while (i < 7) i++; $r = i;", "System.Int32 7"},
        {"int i = 0; do { ++i; } while (i <= 3); $r = i;", "decimal i = 0; do { ++i; } while (i <= 3); $r = i;", "System.Int32 4"},
        {"int a = 3; int r = 0; if (a > 2) r = 1; else r = 2; $r = r;",
         "decimal a = 3; decimal r = 0; if (a > 2) r = 1; else r = 2; $r = r;", "System.Int32 1"},
        {"int a = 3; int r = a >= 4 ? a : a - 1; $r = r;", "decimal a = 3; decimal r = a >= 4 ? a : a - 1; $r = r;",
         "System.Int32 2"},
        {"int[] v = new int[] { 4, 5, 6 }; long s = 0; for (int i = 0; i < 3; i++) { s += v[i]; s = s * 2; } $r = s;",
         "decimal[] v = new decimal[] { 4, 5, 6 }; decimal s = 0; for (int i = 0; i < 3; i++) { s += v[i]; s = s * 2; } $r = s;",
         "System.Int64 64"},
        {"double d = 0; for (int i = 0; i < 4; i++) { d = d + i / 2.0; } $r = d;",
         "decimal d = 0; for (decimal i = 0; i < 4; i++) { d = d + i / 2; } $r = d;", "System.Double 3"},
        {"bool b = false; int i = 0; for (; i < 3; i++) { b = i == 2; } $r = b;",
         "bool b = false; decimal i = 0; for (; i < 3; i++) { b = i == 2; } $r = b;", "System.Boolean True"},
        {"$n = 0; for (int i = 0; i < 3; i++) { $n = $n + i; } $r = $n;",
         "$n = 0m; for (decimal i = 0; i < 3; i++) { $n = $n + i; } $r = $n;", "System.Int64 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inPlace);
        scripttest::Outcome o = scripttest::Run(c.inPlace);
        EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
        EXPECT_EQ(o.result, c.result);
        scripttest::ExpectExactBudget(c.inPlace, c.ordinary);
    }
}

// A budget that runs out part way through a pass stops at the same step
// with the same state left behind, whichever step of the pass it is.
TEST_F(InPlaceEvaluationTest, ABudgetEndingInsideAPassLeavesWhatTheOrdinaryPathLeaves) {
    const char* inPlace = "$x = 0; for (int i = 0; i < 100; i++) { $x = $x + i; }";
    const char* ordinary = "$x = 0m; for (decimal i = 0; i < 100; i++) { $x = $x + i; }";
    const int64_t full = StepsOf(inPlace);
    for (int64_t budget = full / 2; budget < full / 2 + 12; ++budget) {
        SCOPED_TRACE(budget);
        ScriptLimits::SetStepBudget(budget);
        WexScript::ScriptContext fast, slow;
        scripttest::Outcome a = scripttest::Run(inPlace + std::string(" $r = 0;"), WexScript::Script::Default, &fast);
        scripttest::Outcome b = scripttest::Run(ordinary + std::string(" $r = 0;"), WexScript::Script::Default, &slow);
        EXPECT_EQ(Innermost(a), ScriptLimits::kStepBudgetMessage);
        EXPECT_EQ(ErrorLines(a), ErrorLines(b));
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
        scripttest::Outcome ra = scripttest::Run("$r = \"\" + $x;", WexScript::Script::Default, &fast);
        scripttest::Outcome rb = scripttest::Run("$r = \"\" + $x;", WexScript::Script::Default, &slow);
        EXPECT_EQ(ra.result, rb.result);
    }
}

// A for loop whose increment steps the name its condition compares first
// runs the step and the next pass's condition at once. Its decimal twin runs
// them apart, the ordinary way: the same steps, and a budget ending at any
// step of the last passes must fail at the same node with the same state.
TEST_F(InPlaceEvaluationTest, AnIncrementJoinedWithTheNextConditionCountsAsBothApart) {
    struct Case {
        const char* joined;
        const char* apart;
        const char* result;
    };
    const Case cases[] = {
        {"$s = 0; for (int i = 0; i < 6; i++) { $s = $s + i; }", "$s = 0; for (decimal i = 0; i < 6; i++) { $s = $s + i; }", "15"},
        {"$s = 0; for (int i = 9; i >= 2; --i) { $s = $s * 2 + i; }",
         "$s = 0; for (decimal i = 9; i >= 2; --i) { $s = $s * 2 + i; }", "2048"},
        {"$s = 0; for (long i = 5; i != 0; i--) $s = $s - i;", "$s = 0; for (decimal i = 5; i != 0; i--) $s = $s - i;", "-15"},
        {"$s = 0; int n = 8; for (int i = 0; i < n; ++i) { n = n - 1; $s = n; }",
         "$s = 0; int n = 8; for (decimal i = 0; i < n; ++i) { n = n - 1; $s = n; }", "4"},
        {"$s = 0; for (int i = 0; i < 2.5; i++) $s = $s + i;", "$s = 0; for (decimal i = 0; i < 2.5; i++) $s = $s + i;", "3"},
        {"$s = 0; for (int i = 0; i < 10; i++) { if (i == 3) continue; $s = $s + i; if (i == 6) break; }",
         "$s = 0; for (decimal i = 0; i < 10; i++) { if (i == 3) continue; $s = $s + i; if (i == 6) break; }", "18"},
        // The body stores into the stepped variable too.
        {"$s = 0; for (int i = 0; i < 4; i++) { i = i + 1; $s = $s + i; }",
         "$s = 0; for (decimal i = 0; i < 4; i++) { i = i + 1; $s = $s + i; }", "4"},
    };
    const std::string show = "$r = \"\" + $s;";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(scripttest::Run(c.joined + (" " + show)).result, std::string("System.String ") + c.result);
        EXPECT_EQ(scripttest::Run(c.apart + (" " + show)).result, std::string("System.String ") + c.result);
        const int64_t steps = StepsOf(c.joined);
        EXPECT_EQ(steps, StepsOf(c.apart));
        for (int64_t budget = steps - 14; budget <= steps; ++budget) {
            SCOPED_TRACE(budget);
            ScriptLimits::SetStepBudget(budget);
            WexScript::ScriptContext fast, slow;
            scripttest::Outcome a = scripttest::Run(c.joined, WexScript::Script::Default, &fast);
            scripttest::Outcome b = scripttest::Run(c.apart, WexScript::Script::Default, &slow);
            EXPECT_EQ(Innermost(a), budget == steps ? "(none)" : ScriptLimits::kStepBudgetMessage);
            EXPECT_EQ(Innermost(a), Innermost(b));
            EXPECT_EQ(ErrorLines(a), ErrorLines(b));
            ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
            EXPECT_EQ(scripttest::Run(show, WexScript::Script::Default, &fast).result,
                      scripttest::Run(show, WexScript::Script::Default, &slow).result);
        }
    }
    // At the Int32 bound the step is the ordinary one and fails as it fails
    // run apart (the name on the right of the comparison is never joined).
    const char* atBound = "$s = 0; for (int i = 2147483645; i > 0; i++) { $s = $s + 1; } $r = \"\" + $s;";
    const char* atBoundApart = "$s = 0; for (int i = 2147483645; 0 < i; i++) { $s = $s + 1; } $r = \"\" + $s;";
    scripttest::Outcome a = scripttest::Run(atBound);
    const int64_t stepsA = ExecutionGuard::StepsUsed();
    scripttest::Outcome b = scripttest::Run(atBoundApart);
    EXPECT_FALSE(a.thrown.empty());
    EXPECT_EQ(Innermost(a), Innermost(b));
    EXPECT_EQ(ErrorLines(a), ErrorLines(b));
    EXPECT_EQ(stepsA, ExecutionGuard::StepsUsed());
}

// Stores keep the variable's type, and every number at a bound or past what
// the variable holds takes the ordinary store, whichever way it is written.
TEST_F(InPlaceEvaluationTest, StoresKeepTypesAndLeaveBoundsToTheOrdinaryPath) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"int x = 0; x = 5; $r = x;", "System.Int32 5"},
        {"long x = 0; int a = 2; x = a * a; $r = x;", "System.Int64 4"},
        {"double d = 0; d = 3; $r = d;", "System.Double 3"},
        {"double d = 0; int a = 7; d = a / 2; $r = d;", "System.Double 3"},
        {"float f = 0; for (int i = 0; i < 3; i++) f = f + 0.5; $r = f;", "System.Single 1.5"},
        {"object o = 1; for (int i = 0; i < 3; i++) o = o + 1; $r = o;", "System.Int64 4"},
        {"int x = 1; x = x < 2; $r = x;", "System.Int32 1"},
        {"bool b = true; b = 2 > 3; $r = b;", "System.Boolean False"},
        {"long n = 9223372036854775806; n++; $r = n;", "System.Int64 9223372036854775807"},
        {"int n = -2147483647; n--; $r = n;", "System.Int32 -2147483648"},
        {"int n = 2147483646; ++n; $r = n;", "System.Int32 2147483647"},
        {"int a = 2147483647; long l = 0; l = a + 1; $r = l;", "System.Int64 2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripttest::Outcome o = scripttest::Run(c.text);
        EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
        EXPECT_EQ(o.result, c.result);
    }
    // Past the bound: every spelling fails, or wraps, alike.
    const char* overflowing[][4] = {
        {"int n = 2147483647; n++; $r = n;", "int n = 2147483647; ++n; $r = n;", "int n = 2147483647; n += 1; $r = n;",
         "int n = 2147483647; n = n + 1; $r = n;"},
        {"int n = -2147483648; n--; $r = n;", "int n = -2147483648; --n; $r = n;", "int n = -2147483648; n -= 1; $r = n;",
         "int n = -2147483648; n = n - 1; $r = n;"},
        {"long n = 9223372036854775807; n++; $r = n;", "long n = 9223372036854775807; ++n; $r = n;",
         "long n = 9223372036854775807; n += 1; $r = n;", "long n = 9223372036854775807; n = n + 1; $r = n;"},
    };
    for (const auto& forms : overflowing) {
        const scripttest::Outcome first = scripttest::Run(forms[0]);
        for (const char* text : forms) {
            SCOPED_TRACE(text);
            scripttest::Outcome o = scripttest::Run(text);
            EXPECT_EQ(o.result, first.result);
            EXPECT_EQ(Innermost(o), Innermost(first));
        }
    }
    // The value of «++name» is the operation's Int64, before the store converts it.
    EXPECT_EQ(scripttest::Run("int n = 1; $r = ++n;").result, "System.Int64 2");
    EXPECT_EQ(scripttest::Run("int n = 1; $r = n++;").result, "System.Int32 1");
    EXPECT_EQ(scripttest::Run("int n = 1; $r = (n += 2);").result, "System.Int32 3");
}

// A failure inside a statement that would run in place writes the error
// lines of the ordinary evaluation, innermost first, each with its line.
TEST_F(InPlaceEvaluationTest, FailuresWriteTheErrorLinesOfTheOrdinaryEvaluation) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
        const char* thrown;
    };
    const Case cases[] = {
        {"int x = 0;\nfor (int i = 0; i < 3; i++) {\n  x = x + 1 / i;\n}",
         {"Script error at line 3 Evaluating BinaryOperatorNode : Operator: /",
          "Script error at line 3 Evaluating BinaryOperatorNode : Operator: +",
          "Script error at line 3 Evaluating AssignmentNode : Operator: =", "Script error at line 2 Evaluating LoopNode"},
         "Attempted to divide by zero."},
        {"for (int i = 0; i < 3; i++)\n  y = i;",
         {"Script error at line 2 Setting IdentifierNode : Identifier: y",
          "Script error at line 2 Evaluating AssignmentNode : Operator: =", "Script error at line 1 Evaluating LoopNode"},
         "Cannot set y"},
        {"int i = 0;\nwhile (i < 2)\n  i %= 2;",
         {"Script error at line 3 Evaluating AssignmentNode : Operator: %=", "Script error at line 2 Evaluating LoopNode"},
         "Unhandled operator %="},
        {"int i = 0;\nif (i < 1) {\n  j++;\n}",
         {"Script error at line 3 Evaluating IdentifierNode : Identifier: j",
          "Script error at line 3 Evaluating PostOperatorNode : Operator: ++", "Script error at line 2 Evaluating ConditionalNode"},
         "Invalid identifier j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripttest::Outcome o = scripttest::Run(c.text);
        EXPECT_EQ(Innermost(o), c.thrown);
        EXPECT_EQ(ErrorLines(o), c.errors);
    }
}

// Statements done in place reach as deep as their evaluation would: run
// just below the nesting bound, one more enclosing level fails them exactly
// where it fails their decimal twins.
TEST_F(InPlaceEvaluationTest, InPlaceStatementsMeetTheNestingBoundWhereTheOrdinaryOnesDo) {
    const std::pair<const char*, const char*> bodies[] = {
        {"long x = 0; for (int i = 0; i < 2; i++) { x = x + i * 2 - 1; }",
         "decimal x = 0; for (decimal i = 0; i < 2; i++) { x = x + i * 2 - 1; }"},
        {"int x = 0; int i = 0; while (i < 2) { x += i; ++i; }", "decimal x = 0; decimal i = 0; while (i < 2) { x += i; ++i; }"},
    };
    for (const auto& [inPlace, ordinary] : bodies)
        scripttest::ExpectSameNestingBound(inPlace, ordinary);
}

}  // namespace
