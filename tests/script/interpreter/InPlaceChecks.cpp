/*
 * Measures scripts by running them: the steps they use, the smallest step budget they pass with,
 * and how deep they nest before the bound stops them. The nesting check generates a recursive
 * script and bisects twice, first on the number of calls and then on the levels wrapped around the
 * outermost call.
 */
#include "InPlaceChecks.h"

#include <gtest/gtest.h>

#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptLimits.h"

namespace scripttest {

std::string Innermost(const Outcome& o) { return o.thrown.empty() ? "(none)" : o.thrown.back(); }

std::vector<std::string> ErrorLines(const Outcome& o) {
    std::vector<std::string> out;
    for (const std::string& line : o.log)
        if (line.rfind("E Script error", 0) == 0) out.push_back(line.substr(2));
    return out;
}

int64_t StepsOf(const std::string& text) {
    Outcome o = Run(text);
    EXPECT_TRUE(o.thrown.empty()) << text << ": " << Innermost(o);
    // The counter is read straight after the run it describes; another Run in between would
    // replace the count.
    return WexScript::ExecutionGuard::StepsUsed();
}

void ExpectExactBudget(const std::string& text, const char* twin) {
    using WexScript::ScriptLimits;
    // Steps are measured before the budget is cut, so the measuring runs are not limited by it.
    const int64_t steps = StepsOf(text);
    if (twin) {
        EXPECT_EQ(steps, StepsOf(twin));
    }
    ScriptLimits::SetStepBudget(steps);
    EXPECT_TRUE(Run(text).thrown.empty());
    ScriptLimits::SetStepBudget(steps - 1);
    EXPECT_EQ(Innermost(Run(text)), ScriptLimits::kStepBudgetMessage);
    ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
}

namespace {
// `wrap` levels around the outermost of `calls` calls (one level each, shallow to parse).
std::string Recursion(const std::string& body, int calls, int wrap) {
    // Each call evaluates f(n - 1) inside 60 open additions, so depth grows with calls while the
    // body runs only at the bottom, where n reaches 0.
    std::string chain;
    for (int i = 0; i < 60; ++i) chain += "1 + (";
    const std::string f =
        "int f(int n) { if (n <= 0) { " + body + " return 0; } return " + chain + "f(n - 1)" + std::string(60, ')') + "; }\n";
    std::string top;
    // The space keeps the signs apart, as two adjacent ones would read as a decrement.
    for (int i = 0; i < wrap; ++i) top += "- ";
    return f + "$r = " + top + "f(" + std::to_string(calls) + ");";
}

// The fewest wrapping levels that reach the bound.
int Threshold(const std::string& body, int calls) {
    int low = 0, high = 100;  // fits at `low`, fails at `high` (a call nests fewer)
    EXPECT_TRUE(Run(Recursion(body, calls, low)).thrown.empty());
    EXPECT_EQ(Innermost(Run(Recursion(body, calls, high))), WexScript::ScriptLimits::kNestingMessage);
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        Outcome o = Run(Recursion(body, calls, mid));
        if (o.thrown.empty()) {
            low = mid;
        } else {
            EXPECT_EQ(Innermost(o), WexScript::ScriptLimits::kNestingMessage);
            high = mid;
        }
    }
    return high;
}
}  // namespace

void ExpectSameNestingBound(const std::string& a, const std::string& b) {
    SCOPED_TRACE(a);
    int calls = 1, over = 100;  // the most calls that fit, and a count that does not
    while (over - calls > 1) {
        const int mid = (calls + over) / 2;
        (Run(Recursion(a, mid, 0)).thrown.empty() ? calls : over) = mid;
    }
    // Both bodies run under the call count found for a, so a difference in threshold comes from
    // the bodies alone.
    EXPECT_EQ(Threshold(a, calls), Threshold(b, calls));
}

}  // namespace scripttest
