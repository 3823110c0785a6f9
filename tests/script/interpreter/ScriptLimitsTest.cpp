// The limits that keep remote scripts from freezing or crashing the game:
// the step budget, the call depth, the evaluation nesting and the tree depth.
// Run under the sanitizer build too, where stack frames are largest.
#include <gtest/gtest.h>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptLimits.h"

using WexScript::ExecutionGuard;
using WexScript::ScriptLimits;

namespace {

class ScriptLimitsTest : public scripttest::BudgetedTest {
protected:
    static std::string Innermost(const scripttest::Outcome& o) { return scripttest::Innermost(o); }
    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
};

TEST_F(ScriptLimitsTest, LoopsWithoutEndRunOutOfBudget) {
    ScriptLimits::SetStepBudget(200000);
    const char* scripts[] = {
        "for(;;);",                       // evaluates nothing per pass: the passes count
        "while (true) { }",
        "do ; while (true);",
        "int i = 0;\nwhile (true) { i++; }",
        "foreach (int v in new int[1000]) { while (true) ; }",
    };
    for (const char* text : scripts) {
        SCOPED_TRACE(text);
        scripttest::Outcome o = scripttest::Run(text);
        EXPECT_EQ(o.thrown, std::vector<std::string>{ScriptLimits::kStepBudgetMessage});
        ASSERT_FALSE(o.log.empty());
        EXPECT_EQ(o.log.back().rfind("E Script error at line", 0), 0u);
    }
}

TEST_F(ScriptLimitsTest, ReentryThroughNativeCodeDoesNotRearmTheBudget) {
    ScriptLimits::SetStepBudget(200000);
    scripttest::Outcome o = scripttest::Run("Holder h = new Holder();\nwhile (true) { h.Invoke((int a) => a, 1); }");
    EXPECT_EQ(Innermost(o), ScriptLimits::kStepBudgetMessage);
}

TEST_F(ScriptLimitsTest, TheNextOutermostRunStartsWithAFullBudget) {
    ScriptLimits::SetStepBudget(200000);
    EXPECT_EQ(Innermost(scripttest::Run("for(;;);")), ScriptLimits::kStepBudgetMessage);
    scripttest::Outcome o = scripttest::Run("int n = 0;\nfor (int i = 0; i < 1000; i++) n += i;\n$r = n;");
    EXPECT_TRUE(o.thrown.empty());
    EXPECT_EQ(o.result, "System.Int32 499500");
}

TEST_F(ScriptLimitsTest, TheDefaultBudgetHoldsTheMillionPassLoopOfTheBenchmark) {
    scripttest::Outcome o = scripttest::Run("int x = 0;\nfor (int i = 0; i < 1000; i++) { x = x + i * 2 - 1; }\n$r = x;");
    ASSERT_TRUE(o.thrown.empty());
    EXPECT_EQ(o.result, "System.Int32 998000");
    EXPECT_LT(ExecutionGuard::StepsUsed() * 1000, ScriptLimits::kDefaultStepBudget);
}

TEST_F(ScriptLimitsTest, RecursionWithoutEndFailsAtTheCallDepth) {
    scripttest::Outcome o = scripttest::Run("int f(int n) { $depth = n; return f(n + 1); }\nf(1);");
    EXPECT_EQ(Innermost(o), ScriptLimits::kCallDepthMessage);
    // One wrapper per call node (the top-level one and one in each call), then the cause.
    EXPECT_EQ(o.thrown.size(), static_cast<size_t>(ScriptLimits::kMaxCallDepth) + 2);
    EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
}

TEST_F(ScriptLimitsTest, RecursionThroughNativeCodeCountsTheSameDepth) {
    // Native code calls back in the global context, so the script runs there.
    scripttest::Outcome o = scripttest::Run(
        "Holder limitsHolder = new Holder();\nint limitsReenter(int x) { return limitsHolder.Invoke(limitsReenter, x + 1); }\n"
        "limitsReenter(1);",
        0, &WexScript::ScriptContext::GlobalContext());
    EXPECT_EQ(Innermost(o), ScriptLimits::kCallDepthMessage);
    EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
}

TEST_F(ScriptLimitsTest, AFlatChainDeeperThanTheBoundFailsTheBuild) {
    scripttest::Outcome o = scripttest::Run("$r = 1" + Repeat("+1", 5000) + ";");
    EXPECT_EQ(o.thrown, (std::vector<std::string>{"Failed Building Script AST", ScriptLimits::kTreeDepthMessage}));
    o = scripttest::Run("$r = 1" + Repeat("+1", ScriptLimits::kMaxTreeDepth - 10) + ";");
    EXPECT_TRUE(o.thrown.empty());
    EXPECT_EQ(o.result, "System.Int64 " + std::to_string(ScriptLimits::kMaxTreeDepth - 9));
}

TEST_F(ScriptLimitsTest, ChainsOfEveryKindAreBounded) {
    const int n = ScriptLimits::kMaxTreeDepth + 50;
    const std::string scripts[] = {
        "$r = true" + Repeat(" && true", n) + ";",
        "string s = \"\";\n$r = s" + Repeat(".Length.ToString()", n) + ";",
        "int[] a = new int[1];\n$r = a" + Repeat("[0]", n) + ";",
        "$r = " + Repeat("f(", n) + "1" + std::string(static_cast<size_t>(n), ')') + ";",
        "if (true)\n" + Repeat("{", n) + Repeat("}", n),
    };
    for (const std::string& text : scripts) {
        SCOPED_TRACE(text.substr(0, 60));
        scripttest::Outcome o = scripttest::Run(text);
        ASSERT_FALSE(o.thrown.empty());
        EXPECT_TRUE(o.thrown.back() == ScriptLimits::kTreeDepthMessage || o.thrown.front() == "Failed Parsing script")
            << o.thrown.front() << " / " << o.thrown.back();
    }
}

TEST_F(ScriptLimitsTest, TheDeepestNestingTheParserAcceptsBuildsAndRuns) {
    for (const char* open : {"(", "- ", "!"}) {
        SCOPED_TRACE(open);
        const int n = 240;
        std::string text = std::string("$r = ") + Repeat(open, n) + "1" + (open[0] == '(' ? std::string(n, ')') : "") + ";";
        scripttest::Outcome o = scripttest::Run(text);
        if (!o.thrown.empty()) {
            EXPECT_EQ(o.thrown.front(), "Failed Parsing script");
        } else {
            EXPECT_FALSE(o.result.empty());
        }
    }
}

TEST_F(ScriptLimitsTest, DeepExpressionsInDeepCallsStopAtTheNestingBound) {
    // Each call nests about 130 evaluations (a chain of 60 additions inside the call).
    const std::string body = "int f(int n) { if (n <= 0) return 0; return " + Repeat("1 + (", 60) + "f(n - 1)" +
                             std::string(60, ')') + "; }\n";
    scripttest::Outcome o = scripttest::Run(body + "$r = f(60);");
    EXPECT_EQ(Innermost(o), ScriptLimits::kNestingMessage);
    o = scripttest::Run(body + "$r = f(10);");
    EXPECT_TRUE(o.thrown.empty());
    EXPECT_EQ(o.result, "System.Int32 600");
}

TEST_F(ScriptLimitsTest, NestingJustBelowTheBoundDoesNotOverflowTheStack) {
    // Up to kMaxEvaluationNesting nested evaluations across calls, each call nesting about 130.
    const std::string body = "int f(int n) { if (n <= 0) return 0; return " + Repeat("1 + (", 60) + "f(n - 1)" +
                             std::string(60, ')') + "; }\n";
    scripttest::Outcome o = scripttest::Run(body + "$r = f(" + std::to_string(ScriptLimits::kMaxEvaluationNesting / 130 - 1) + ");");
    EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
}

// Deep enough that dropping the values recursively overflows the stack:
// sanitizer frames are several times larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kNestedValueDepth = 40000;
#else
constexpr int kNestedValueDepth = 400000;
#endif

TEST_F(ScriptLimitsTest, DeeplyNestedValuesAreDroppedWithoutRecursion) {
    const std::string loop = "for (int i = 0; i < " + std::to_string(kNestedValueDepth) + "; i++) ";
    const std::string scripts[] = {
        "List<object> a = new List<object>();\n" + loop + "{ List<object> b = new List<object>(); b.Add(a); a = b; }\n$r = 1;",
        "object[] a = new object[1];\n" + loop + "{ object[] b = new object[] { a, i }; a = b; }\n$r = 1;",
        "Dictionary<int, object> a = new Dictionary<int, object>();\n" + loop +
            "{ Dictionary<int, object> b = new Dictionary<int, object>(); b[i] = a; a = b; }\n$r = 1;",
        // Returned by a function and dropped by the statement that called it.
        "List<object> make(int n) { List<object> a = new List<object>();\n" + loop +
            "{ List<object> b = new List<object>(); b.Add(a); a = b; }\nreturn a; }\nmake(0);\n$r = 1;",
        // Replaced while a variable still holds it: the old value goes the same way.
        "List<object> a = new List<object>();\n" + loop + "{ List<object> b = new List<object>(); b.Add(a); a = b; }\na = null;\n$r = 1;",
    };
    for (const std::string& text : scripts) {
        SCOPED_TRACE(text);
        scripttest::Outcome o = scripttest::Run(text);  // its context, and the values, end here
        EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
        EXPECT_EQ(o.result, "System.Int64 1");
    }
}

// Each new pair copies the pairs it holds, and texts and comparisons recurse
// through them: a chain built in a loop fails at the pair bound instead of
// overflowing the stack.
TEST_F(ScriptLimitsTest, PairsNestedInPairsStopAtTheirBound) {
    const std::string pair = "new System.Collections.Generic.KeyValuePair<object, object>";
    const std::string chain = "object k = null;\nfor (int i = 0; i < 100000; i++) k = " + pair + "(k, i);";
    scripttest::Outcome o = scripttest::Run(chain);
    EXPECT_EQ(Innermost(o), "Key-value pairs are nested too deeply.");
    scripttest::Outcome shallow =
        scripttest::Run("object k = null;\nfor (int i = 0; i < 3; i++) k = " + pair + "(k, i);\n$r = \"\" + k;");
    EXPECT_TRUE(shallow.thrown.empty()) << Innermost(shallow);
    EXPECT_EQ(shallow.result, "System.String [[[, 0], 1], 2]");
}

// One native call can do the work of a whole loop (making a huge array,
// reading the length of a long text): it counts against the same budget, so
// a statement in a loop cannot spend seconds per pass.
TEST_F(ScriptLimitsTest, BulkWorkOfNativeCallsCountsAgainstTheBudget) {
    ScriptLimits::SetStepBudget(200000);
    const char* failing[] = {
        "int[] a = new int[1000000];",
        "for (int i = 0; i < 1000; i++) { object[] a = new object[10000]; }",
        "string s = \"0123456789abcdef\";\nfor (int i = 0; i < 12; i++) s += s;\nint n = 0;\nfor (int i = 0; i < 10000; i++) n += s.Length;",
        "string s = \"0123456789abcdef\";\nfor (int i = 0; i < 12; i++) s += s;\nfor (int i = 0; i < 10000; i++) { string t = s + i; }",
        "List<int> l = new List<int>();\nfor (int i = 0; i < 10000; i++) l.Add(i);\nfor (int i = 0; i < 10000; i++) l.Contains(-1);",
    };
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Innermost(scripttest::Run(text)), ScriptLimits::kStepBudgetMessage);
    }
    // Ordinary sizes stay far below it.
    scripttest::Outcome o = scripttest::Run(
        "int[] a = new int[1000];\nstring s = \"abc\";\nint n = 0;\nfor (int i = 0; i < 1000; i++) n += s.Length + a.Length;\n$r = n;");
    EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
    EXPECT_EQ(o.result, "System.Int32 1003000");
}

}  // namespace

// Int32, Int64 and Double are added, compared and stepped in place;
// decimals and a double's «++» take the ordinary evaluation. Both count a
// step per node alike, and a budget of exactly the steps a run needs is
// enough while one less is not.
TEST_F(ScriptLimitsTest, ValuesComputedInPlaceCountTheStepsOfEveryNode) {
    struct Pair {
        const char* inPlace;
        const char* ordinary;
    };
    const Pair pairs[] = {
        {"int a = 1; int b = 2; int r = a + b + a + b;", "decimal a = 1; decimal b = 2; decimal r = a + b + a + b;"},
        {"int a = 1; int b = 2; bool r = (a + 1) * b == b - a;", "decimal a = 1; decimal b = 2; bool r = (a + 1) * b == b - a;"},
        {"int i = 0; i++; i--; i++;", "double i = 0; i++; i--; i++;"},
        {"long n = 0; for (int i = 0; i < 10; i++) { n = n + i * 2 - 1; }", nullptr},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.inPlace);
        scripttest::ExpectExactBudget(p.inPlace, p.ordinary);
    }
}
