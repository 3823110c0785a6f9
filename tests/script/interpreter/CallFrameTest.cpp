// Frames a run may skip or reuse must not change what a script sees: an if
// branch that declares nothing runs in its parent's frame, and a call that
// gives every parameter reuses its function's laid-out frame. Each case runs
// in two spellings that differ only in that choice (a branch that holds a
// declaration it never runs; a last parameter given or left to its default,
// both a constant) and both must agree on result, failure, log and steps.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptLimits.h"

using WexScript::ExecutionGuard;
using WexScript::ScriptLimits;

namespace {

struct Counted {
    scripttest::Outcome outcome;
    int64_t steps = 0;
};

Counted RunCounted(const std::string& text) {
    Counted c;
    c.outcome = scripttest::Run(text);
    c.steps = ExecutionGuard::StepsUsed();
    return c;
}

// `text` with every "#F" replaced by `fill`.
std::string Fill(std::string text, const std::string& fill) {
    for (size_t at = text.find("#F"); at != std::string::npos; at = text.find("#F", at + fill.size()))
        text.replace(at, 2, fill);
    return text;
}

void ExpectSame(const Counted& a, const Counted& b) {
    EXPECT_EQ(a.outcome.result, b.outcome.result);
    EXPECT_EQ(a.outcome.thrown, b.outcome.thrown);
    EXPECT_EQ(a.outcome.log, b.outcome.log);
    EXPECT_EQ(a.steps, b.steps);
}

class CallFrameTest : public scripttest::BudgetedTest {};

// "#F" marks a branch: filled with a never-run declaration it has a frame
// of its own, with the same nodes and no declaration it has none.
TEST_F(CallFrameTest, ABranchWithoutAFrameBehavesAsOneWithItsOwn) {
    const char* cases[] = {
        // A method group recorded before the branch is the one called after it.
        "Holder a = new Holder(); Holder b = new Holder(); object tmp = null;\n"
        "object g = a.Add;\n"
        "if (true) { tmp = b.Add; #F }\n"
        "$r = g(1, 2) * 100 + a.count * 10 + b.count;",
        // A group recorded before the branch is not the branch's to call.
        "Holder a = new Holder();\n"
        "object g = a.Add;\n"
        "if (a != null) { $r = g(1, 2); #F }",
        // ... nor after an else branch that recorded one.
        "Holder a = new Holder(); Holder b = new Holder(); object tmp = null;\n"
        "object g = a.Add;\n"
        "if (false) { #F } else { tmp = b.Add; #F }\n"
        "$r = g(3, 4) * 100 + a.count * 10 + b.count;",
        // Break, continue and return through branches.
        "int s = 0;\n"
        "for (int i = 0; i < 10; i++) { if (i == 2) { continue; #F } if (i == 6) { break; #F } s = s * 10 + i; }\n"
        "int f(int k) { if (k > 3) { if (k > 5) { return 7; #F } return 5; #F } return k; }\n"
        "$r = s * 1000 + f(1) * 100 + f(4) * 10 + f(9);",
        // Names: a branch assigns outer variables; a declaration in a nested block stays there.
        "int x = 1; int y = 0;\n"
        "if (x == 1) { if (true) { int x = 5; y = x; } x = x + y; #F } else if (x == 2) { x = 0; #F } else { x = -1; #F }\n"
        "$r = x * 10 + y;",
        // A branch in a recursion, and a "$" global set inside one.
        "int fib(int n) { if (n < 2) { return n; #F } return fib(n - 1) + fib(n - 2); }\n"
        "if (true) { $g = fib(7); #F }\n"
        "$r = $g;",
        // A failure inside a branch: the same error lines.
        "int zero = 0; int s = 0;\n"
        "for (int i = 0; i < 3; i++) { if (i == 2) { s = s + 10 / zero; #F } s = s + 1; }\n"
        "$r = s;",
        // A member access that fails in a branch, after one that recorded.
        "Holder h = null; Holder a = new Holder(); object tmp = null;\n"
        "if (true) { tmp = a.Add; tmp = h.Add; #F }\n"
        "$r = 1;",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const std::string framed = Fill(text, "if (false) { int unused = 0; }");
        const std::string frameless = Fill(text, "if (false) { }");
        Counted a = RunCounted(framed);
        Counted b = RunCounted(frameless);
        ExpectSame(a, b);
        // A budget that runs out anywhere fails at the same node in both.
        for (int64_t budget = 1; budget < a.steps; budget += 1 + a.steps / 60) {
            ScriptLimits::SetStepBudget(budget);
            Counted ca = RunCounted(framed);
            Counted cb = RunCounted(frameless);
            EXPECT_EQ(ca.outcome.thrown, cb.outcome.thrown) << budget;
            EXPECT_EQ(ca.outcome.log, cb.outcome.log) << budget;
        }
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
    }
}

TEST_F(CallFrameTest, TheRecordedInstanceIsTheFramesOwnAroundABranch) {
    // What the first two cases above give: the group is called on the
    // instance recorded in its own frame, and a branch starts with none.
    scripttest::Outcome o = scripttest::Run(
        "Holder a = new Holder(); Holder b = new Holder(); object tmp = null;\n"
        "object g = a.Add;\n"
        "if (true) { tmp = b.Add; }\n"
        "$r = g(1, 2) * 100 + a.count * 10 + b.count;");
    EXPECT_TRUE(o.thrown.empty());
    EXPECT_EQ(o.result, "System.Int64 330");
    o = scripttest::Run(
        "Holder a = new Holder();\n"
        "object g = a.Add;\n"
        "if (a != null) { $r = g(1, 2); }");
    EXPECT_FALSE(o.thrown.empty());
    EXPECT_EQ(o.result, "");
}

// "#A" is the last argument of a call: given (", 0") or left to its default ("").
TEST_F(CallFrameTest, ACallGivingEveryParameterBehavesAsOneThatTakesADefault) {
    const char* cases[] = {
        // A recursion, with a parameter that hides a top-level name.
        "int n = 100;\n"
        "int fib(int n, int pad = 0) { if (n < 2) return n + pad; return fib(n - 1#A) + fib(n - 2#A); }\n"
        "$r = fib(9#A) * 1000 + n;",
        // A body that declares more names than a small frame scans, and redeclares a parameter.
        "int g(int a, int pad = 0) { int b1 = 1; int b2 = 2; int b3 = 3; int b4 = 4; int b5 = 5; int b6 = 6; int b7 = 7;"
        " int b8 = 8; int b9 = 9; int a = a + b9; if (a > 40) return a; return g(a#A) + b1; }\n"
        "$r = g(1#A) * 10 + g(30#A);",
        // Locals of one call are not another's; a foreach holds its variable in a call.
        "List<int> list = new List<int>(); list.Add(3); list.Add(4);\n"
        "int sum(int k, int pad = 0) { int seen = k; int t = 0; foreach (int v in list) { t = t + v * seen; } if (k > 0) t = t + sum(k - 1#A); return t + seen; }\n"
        "$r = sum(3#A);",
        // Conversions of arguments and results: Int64 to int, int to double, long result.
        "double h(double d, int i, int pad = 0) { return d / 2 + i; }\n"
        "long w(int i, int pad = 0) { return i * 3; }\n"
        "int big = 2000000000;\n"
        "$r = h(3, 4 + 1#A) + w(big#A) + w(7 - 2#A);",
        // A function value reassigned while it runs, called again through the same node.
        "function g = null; int total = 0;\n"
        "for (int i = 0; i < 3; i++) { g = (int a, int pad = 0) => { g = null; return a * 2; }; total = total * 10 + g(i + 1#A); }\n"
        "$r = total;",
        // A "$" global read in a function, and a function calling another.
        "int inner(int a, int pad = 0) { return a + $base; }\n"
        "int outer(int a, int pad = 0) { return inner(a * 2#A) + inner(a#A); }\n"
        "$base = 10;\n"
        "$r = outer(5#A);",
        // Too deep a recursion fails the same way.
        "int down(int k, int pad = 0) { return down(k + 1#A); }\n"
        "$r = down(0#A);",
        // An argument that does not convert.
        "int f(int a, int pad = 0) { return a; }\n"
        "$r = f(\"text\"#A);",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Counted given = RunCounted(Fill(text, ", 0"));
        Counted defaulted = RunCounted(Fill(text, ""));
        EXPECT_EQ(given.outcome.result, defaulted.outcome.result);
        EXPECT_EQ(given.steps, defaulted.steps);
        // The failure names the arguments, which differ: its innermost message and the log length agree.
        EXPECT_EQ(given.outcome.thrown.empty(), defaulted.outcome.thrown.empty());
        if (!given.outcome.thrown.empty() && !defaulted.outcome.thrown.empty())
            EXPECT_EQ(given.outcome.thrown.back(), defaulted.outcome.thrown.back());
        EXPECT_EQ(given.outcome.log.size(), defaulted.outcome.log.size());
        EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
    }
}

// A call node's later calls take a shorter way than its first: the failure
// they report is the same.
TEST_F(CallFrameTest, AFailingCallReportsTheSameOnItsFirstAndLaterRuns) {
    const std::string function = "int f(int a) { return 10 / a; }\n";
    scripttest::Outcome first = scripttest::Run(function + "int s = 0; for (int i = 0; i < 3; i++) { s = s + f(0 - i); }");
    scripttest::Outcome later = scripttest::Run(function + "int s = 0; for (int i = 0; i < 3; i++) { s = s + f(1 - i); }");
    ASSERT_FALSE(first.thrown.empty());
    EXPECT_EQ(first.thrown, later.thrown);
    EXPECT_EQ(first.log, later.log);
    EXPECT_EQ(first.thrown.front().rfind("Script function call failed System.Int32 function(System.Int32 a) with parametters (", 0), 0u);
}

}  // namespace

namespace {

// The log without a statement list's error lines.
std::vector<std::string> WithoutListLines(std::vector<std::string> log) {
    std::erase_if(log, [](const std::string& line) { return line.find("Evaluating StatementsListNode") != std::string::npos; });
    return log;
}

// A script and what "$r" must hold after it, "" when the run must fail.
struct RunCase {
    const char* text;
    const char* result;
};

// Runs each case; every run leaves the call depth at zero.
void ExpectRuns(std::span<const RunCase> cases, bool exactBudget) {
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.text);
        const scripttest::Outcome o = scripttest::Run(c.text);
        if (*c.result) {
            EXPECT_TRUE(o.thrown.empty()) << (o.thrown.empty() ? "" : o.thrown.back());
            EXPECT_EQ(o.result, c.result);
            if (exactBudget) scripttest::ExpectExactBudget(c.text);
        } else {
            EXPECT_FALSE(o.thrown.empty());
        }
        EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
    }
}

}  // namespace

// A return or an if in a statement list runs without the virtual evaluation
// layer; a foreach evaluates a bare body the ordinary way. "#S" is filled with
// the statement bare and in braces: both agree on result, failure, steps and
// error lines (a list's own aside).
TEST_F(CallFrameTest, ReturnsAndIfsInAListCountAndFailAsTheyEvaluate) {
    struct Case {
        const char* text;
        const char* statement;
    };
    const Case cases[] = {
        {"List<int> l = new List<int> { 1, 2, 3 };\n"
         "int f() { foreach (int v in l) #S return 0; }\n"
         "$r = f();",
         "return v * 10;"},
        {"List<int> l = new List<int> { 1, 2, 3 };\n"
         "long s = 0;\n"
         "foreach (int v in l) #S\n"
         "$r = s;",
         "if (v > 1) s = s + v; else s = s - 1;"},
        {"List<int> l = new List<int> { 1, 2, 3, 4 };\n"
         "int f(int k) { foreach (int v in l) #S return -1; }\n"
         "$r = f(3) * 100 + f(9);",
         "if (v > k) return v;"},
        // Failures in a condition and in a return expression.
        {"List<int> l = new List<int> { 1, 0 };\n"
         "long s = 0;\n"
         "foreach (int v in l) #S\n"
         "$r = s;",
         "if (6 / v > 2) s = s + 1;"},
        {"List<int> l = new List<int> { 2, 0 };\n"
         "int f() { foreach (int v in l) #S return 0; }\n"
         "$r = f();",
         "if (v > 1) { } else return 6 / v;"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string s = cases[i].statement;
        const Counted bare = RunCounted(Fill(cases[i].text, s));
        const Counted braced = RunCounted(Fill(cases[i].text, "{ " + s + " }"));
        EXPECT_EQ(bare.outcome.result, braced.outcome.result);
        EXPECT_EQ(bare.outcome.thrown, braced.outcome.thrown);
        EXPECT_EQ(WithoutListLines(bare.outcome.log), WithoutListLines(braced.outcome.log));
        EXPECT_EQ(bare.steps, braced.steps);
    }
}

// The same nodes read a parameter from the frames of many calls of their
// function, from a block below such a frame, and from a lambda's call frame
// that has a parameter of the same name.
TEST_F(CallFrameTest, AParameterIsFoundInEveryCallFrameOfItsFunction) {
    const Counted c = RunCounted(
        "int n = 1000;\n"
        "int f(int n, int d) { if (d == 0) return n; int t = 0; for (int i = 0; i < 2; i++) { t = t + n; } return t + f(n + 1, d - 1); }\n"
        "function g = (int n) => n * 2;\n"
        "int h(int k) { return g(k) + f(k, 2) + n; }\n"
        "$r = h(1) * 10000 + h(5);");
    // f(k, 2) = 2k + 2(k + 1) + (k + 2) = 5k + 4; h(k) = 2k + 5k + 4 + 1000.
    EXPECT_EQ(c.outcome.result, "System.Int64 " + std::to_string(1011LL * 10000 + 1039)) << c.outcome.log.size();
    EXPECT_TRUE(c.outcome.thrown.empty());
}

// Calls of one function one after the other run in the same kept frame:
// each must start as a new frame would, with nothing the last call left.
TEST_F(CallFrameTest, EachCallStartsWithNothingTheLastCallLeft) {
    const RunCase cases[] = {
        // The value of the last return: a call that returns nothing gives null.
        {"int f(int k) { if (k == 1) return 5; }\n"
         "f(1);\n"
         "$r = f(2);",
         "null"},
        // The mark of the last return: the next call runs its whole body.
        {"int f(int k) { if (k == 1) return 1; int s = 10; s = s + k; return s; }\n"
         "f(1);\n"
         "$r = f(2) * 100 + f(1) * 10 + f(3);",
         "System.Int64 1223"},
        // The names the last call declared: a top-level one is found again before the redeclaration.
        {"int b = 7;\n"
         "int f(int k) { int c = b; int b = k; return c * 100 + b; }\n"
         "$r = f(1) * 1000 + f(2);",
         "System.Int64 701702"},
        // The instance the last call recorded (no branch: a branch records in a frame of its own):
        // a group value called in a new frame has none.
        {"Holder a = new Holder();\n"
         "object g = a.Add;\n"
         "int f(int k) { object t = k == 1 ? a.Add : null; return k == 1 ? 0 : g(1, 2); }\n"
         "f(1);\n"
         "$r = f(2);",
         ""},
        // A local's value, in calls from a loop.
        {"int f(int k) { int t = k * 3; if (k > 1) { t = t + 1; } return t; }\n"
         "int s = 0;\n"
         "for (int i = 0; i < 4; i++) { s = s * 100 + f(i); }\n"
         "$r = s;",
         "System.Int32 30710"},
    };
    ExpectRuns(cases, false);
}

// A call node that reached a function by its name evaluates its arguments
// into a buffer of fixed size and calls it without evaluating the name; when
// the name holds another value by then, or there are more arguments than the
// buffer holds, it takes the ordinary way with the arguments it made.
TEST_F(CallFrameTest, ACallByItsRememberedNameCountsAndFailsAsItsFirstRun) {
    const RunCase cases[] = {
        // As many arguments as the buffer holds, and one more.
        {"int f(int a, int b, int c, int d) { return a + b * 10 + c * 100 + d * 1000; }\n"
         "int s = 0; for (int i = 0; i < 3; i++) { s = s + f(i, 1, 2, 3); }\n"
         "$r = s;",
         "System.Int32 9633"},
        {"int f(int a, int b, int c, int d, int e) { return a + b * 10 + c * 100 + d * 1000 + e * 10000; }\n"
         "int s = 0; for (int i = 0; i < 3; i++) { s = s + f(i, 1, 2, 3, 4); }\n"
         "$r = s;",
         "System.Int32 129633"},
        // An argument changes what the name holds: each call reaches the function held then.
        {"int f(int x) { return x + 1; }\n"
         "int g(int x) { return x * 100; }\n"
         "function h = f;\n"
         "int pick(int i) { if (i % 2 == 0) { h = f; } else { h = g; } return i; }\n"
         "int s = 0; for (int i = 0; i < 4; i++) { s = s * 1000 + h(pick(i)); }\n"
         "$r = s;",
         "System.Int32 1100003300"},
        // The name redeclared at the top level between calls from a function's frames (a
        // variable made since may take the memory of the one it replaced, holding the old function).
        {"int f(int x) { return x + 1; }\n"
         "int run(int x) { return f(x); }\n"
         "function old = f;\n"
         "int a = run(1) + run(1);\n"
         "int f(int x) { return x * 10; }\n"
         "function keep = old;\n"
         "$r = a * 1000 + run(2);",
         "System.Int64 4020"},
        // The name hidden by a local of the calling frame after a call through it.
        {"int g(int k) { return 100 + k; }\n"
         "int f(int k) { if (k > 2) { return 0; } int r = f(k + 1); function f = g; return r + f(k); }\n"
         "$r = f(0);",
         "System.Int32 303"},
        // ... or a number, which cannot be called.
        {"int f(int x) { return x + 1; }\n"
         "function h = f;\n"
         "int spoil(int i) { if (i == 2) { h = null; } return i; }\n"
         "int s = 0; for (int i = 0; i < 4; i++) { s = s + h(spoil(i)); }\n"
         "$r = s;",
         ""},
    };
    ExpectRuns(cases, true);
    // An argument that fails after another was made: the same failure and
    // lines on the node's first run (no function remembered) and a later one.
    const std::string function = "int f(int a, int b) { return a + b; }\n";
    const scripttest::Outcome first = scripttest::Run(function + "int s = 0; for (int i = 2; i < 3; i++) { s = s + f(i, 6 / (2 - i)); }");
    const scripttest::Outcome later = scripttest::Run(function + "int s = 0; for (int i = 0; i < 3; i++) { s = s + f(i, 6 / (2 - i)); }");
    ASSERT_FALSE(first.thrown.empty());
    EXPECT_EQ(first.thrown, later.thrown);
    EXPECT_EQ(first.log, later.log);
}
