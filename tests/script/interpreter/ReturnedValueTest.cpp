// A return whose value is a name that finds a variable stores it from the
// variable itself, with the step of its read in place. Each case runs twice:
// returning the name, and returning a constant of the same value, whose
// read is the ordinary in-place one. Both must give the same result and
// type, count the same steps, and fail alike under budgets cut along the
// run and at the nesting bound (the leaf's own error line aside).
//
// An operation whose operands are calls («f(n - 1) + f(n - 2)») evaluates
// through a function picked for its operator: it must compute what the same
// operation over the plain values computes in place.
#include <gtest/gtest.h>

#include <regex>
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

// `text` with every "#V" replaced by `value`.
std::string Fill(std::string text, const std::string& value) {
    for (size_t at = text.find("#V"); at != std::string::npos; at = text.find("#V", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

// Error lines with the leaf's class and context made alike.
std::vector<std::string> LeafLinesAlike(const scripttest::Outcome& o) {
    static const std::regex leaf("(IdentifierNode : Identifier: \\S+|LitteralNode)");
    std::vector<std::string> out;
    for (const std::string& line : scripttest::ErrorLines(o)) out.push_back(std::regex_replace(line, leaf, "Leaf"));
    return out;
}

class ReturnedValueTest : public scripttest::BudgetedTest {};

TEST_F(ReturnedValueTest, AReturnedNameCountsAndFailsAsAReturnedConstant) {
    struct Case {
        const char* text;
        const char* name;
        const char* constant;
        const char* result;
    };
    const Case cases[] = {
        // A parameter in the frames of a recursion (found at its slot).
        {"int f(int n) { if (n < 1) return #V; return f(n - 1); }\n$r = f(3);", "n", "0", "System.Int32 0"},
        // A local of the call frame, returned from a branch with a block.
        {"int f() { int k = 5; if (k > 0) { return #V; } return -1; }\n$r = f();", "k", "5", "System.Int32 5"},
        // A top-level variable read from a function, and a "$" global.
        {"int t = 9;\nint f() { return #V; }\n$r = f();", "t", "9", "System.Int32 9"},
        {"$g = 4;\nlong f() { return #V; }\n$r = f();", "$g", "4", "System.Int64 4"},
        // A loop variable, returned from inside the loop's body.
        {"long f() { for (long i = 0; i < 5; i++) { if (i == 3) return #V; } return -1; }\n$r = f();", "i", "3",
         "System.Int64 3"},
        // A parameter of another type than the literal's, converted by the return type.
        {"double f(double x) { return #V; }\n$r = f(2.5);", "x", "2.5", "System.Double 2.5"},
        {"long f(int a) { return #V; }\n$r = f(7);", "a", "7", "System.Int64 7"},
        // A return at the top level stops the script; its value is dropped.
        {"int k = 2;\n$r = 1;\nreturn #V;\n$r = 3;", "k", "2", "System.Int64 1"},
        // A parameter that a declaration in the body replaces.
        {"int f(int n) { int m = n + 1; if (m > 0) { int n = 8; return #V; } return 0; }\n$r = f(1);", "n", "8",
         "System.Int32 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string named = Fill(c.text, c.name);
        const std::string constant = Fill(c.text, c.constant);
        const scripttest::Outcome a = scripttest::Run(named);
        const int64_t steps = ExecutionGuard::StepsUsed();
        const scripttest::Outcome b = scripttest::Run(constant);
        EXPECT_EQ(a.result, c.result);
        EXPECT_EQ(b.result, c.result);
        EXPECT_TRUE(a.thrown.empty()) << scripttest::Innermost(a);
        EXPECT_EQ(steps, ExecutionGuard::StepsUsed());
        // Budgets that run out along the last steps, the return's and its value's among them.
        for (int64_t budget = std::max<int64_t>(1, steps - 8); budget <= steps; ++budget) {
            SCOPED_TRACE(budget);
            ScriptLimits::SetStepBudget(budget);
            const scripttest::Outcome cutA = scripttest::Run(named);
            const scripttest::Outcome cutB = scripttest::Run(constant);
            EXPECT_EQ(scripttest::Innermost(cutA), scripttest::Innermost(cutB));
            EXPECT_EQ(LeafLinesAlike(cutA), LeafLinesAlike(cutB));
            EXPECT_EQ(cutA.result, cutB.result);
        }
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
        EXPECT_EQ(ExecutionGuard::CallDepth(), 0);
    }
}

// At the bottom of a deep recursion the returned name's read meets the
// nesting bound where the constant's does.
TEST_F(ReturnedValueTest, AReturnedNameMeetsTheNestingBoundAsAConstant) {
    scripttest::ExpectSameNestingBound("int k = 0; return k;", "int k = 0; return 0;");
    scripttest::ExpectSameNestingBound("return n;", "return 0;");
}

// Every operator over call operands (on either side or both) against the
// same operator over the values themselves: same result and type, or the
// same failure.
TEST_F(ReturnedValueTest, AnOperationOverCallsComputesAsOverItsValues) {
    const char* ops[] = {"+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!=", "&", "|", "^", "<<", ">>"};
    struct Pair {
        const char* a;
        const char* b;
    };
    // Int32, Int64 and Double operands, equal ones, a zero divisor.
    const Pair pairs[] = {{"ia", "lb"}, {"lb", "ia"}, {"ia", "ia"}, {"da", "ia"}, {"lb", "db"}, {"ia", "zero"}, {"da", "zero"}};
    const std::string prelude =
        "int ia = 7; long lb = 3000000000; double da = 2.5; double db = -4.0; int zero = 0;\n"
        "int i(int v) { return v; } long l(long v) { return v; } double d(double v) { return v; }\n";
    // The call that gives a name's value back with its type.
    auto call = [](const std::string& name) {
        const char f = name == "ia" || name == "zero" ? 'i' : name == "lb" ? 'l' : 'd';
        return std::string(1, f) + "(" + name + ")";
    };
    for (const char* op : ops)
        for (const Pair& p : pairs) {
            const std::string plain = prelude + "$r = " + p.a + " " + op + " " + p.b + ";";
            SCOPED_TRACE(plain);
            const scripttest::Outcome expected = scripttest::Run(plain);
            const std::string spellings[] = {
                call(p.a) + " " + op + " " + p.b,
                std::string(p.a) + " " + op + " " + call(p.b),
                call(p.a) + " " + op + " " + call(p.b),
            };
            for (const std::string& e : spellings) {
                SCOPED_TRACE(e);
                const scripttest::Outcome o = scripttest::Run(prelude + "$r = " + e + ";");
                EXPECT_EQ(o.result, expected.result);
                EXPECT_EQ(scripttest::Innermost(o), scripttest::Innermost(expected));
            }
        }
}

}  // namespace
