// A name read again from the same frame is answered from what it found
// last, and each in-place operation runs a function made for its operator
// and the kinds of its operands. Neither may change what a script means: a
// declaration that hides or replaces a variable is seen at once, every frame
// finds its own variables, and every operator over every operand shape gives
// the result, the type and the steps of its ordinary evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

using WexScript::ExecutionGuard;

namespace {

class RememberedNamesAndOperatorsTest : public ::testing::Test {
protected:
    void SetUp() override { scriptfixtures::RegisterAll(); }

    static std::string Innermost(const scripttest::Outcome& o) { return scripttest::Innermost(o); }

    // Every `from` in `text` replaced by `to`.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }
};

// The same nodes read from the same frame before and after a declaration
// that hides (or replaces) what they found, and from frames made anew
// (calls, branches, recursion).
TEST_F(RememberedNamesAndOperatorsTest, NamesReadAgainSeeEveryDeclarationThatHidesWhatTheyFound) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        // Pass 1 reads the outer x; the body then declares x in the loop's frame.
        {"int x = 1; int s = 0; for (int k = 0; k < 3; k++) { s = s + x; int x = 10; } $r = s;", "System.Int32 21"},
        // The same with the name as a store target and a step.
        {"int x = 1; for (int k = 0; k < 3; k++) { x = x + 1; x++; long x = 100; } $r = x;", "System.Int32 3"},
        {"int x = 1; long s = 0; for (int k = 0; k < 3; k++) { x = x + 1; s = s + x; int x = 100; } $r = s;",
         "System.Int64 204"},
        // A condition's name, hidden after the first pass.
        {"int n = 5; int c = 0; for (int i = 0; i < n; i++) { c++; int n = 2; } $r = c;", "System.Int32 2"},
        // Branch frames are made anew on every pass.
        {"int x = 1; int s = 0; for (int k = 0; k < 4; k++) { if (k % 2 == 0) { int x = 100; s = s + x; } else { s = s + x; } } $r = s;",
         "System.Int32 202"},
        // A new branch frame on each pass, under a loop frame that then declares the name, or under one that stays.
        {"int x = 1; int s = 0; for (int k = 0; k < 3; k++) { if (k >= 0) { s = s + x; } int x = 10; } $r = s;", "System.Int32 21"},
        {"int x = 1; int s = 0; for (int k = 0; k < 3; k++) { if (k >= 0) { s = s + x; int x = 5; s = s + x; } } $r = s;",
         "System.Int32 18"},
        // One node read from the frames of many calls, nested ones too.
        {"int f(int n) { return n + 1; } int s = 0; for (int k = 0; k < 3; k++) { s = s + f(k); } $r = s;", "System.Int32 6"},
        {"int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); } $r = fib(12);", "System.Int32 144"},
        // A global read, then replaced by a store of another type.
        {"$g = 1; double s = 0; for (int k = 0; k < 3; k++) { s = s + $g; $g = 2.5; } $r = s;", "System.Double 6"},
        // A store over a value that holds a payload (a text) is the ordinary one; the next ones are in place.
        {"object o = \"a\"; for (int i = 0; i < 3; i++) { o = i * 2; } $r = o;", "System.Int64 4"},
        {"object o = \"a\"; int n = 0; for (int i = 0; i < 3; i++) { o = n; n = n + 1; } $r = o;", "System.Int32 2"},
        // A top-level variable replaced between two runs of the same code.
        {"int x = 1; int s = 0; for (int k = 0; k < 2; k++) s = s + x; int x = 7; for (int k = 0; k < 2; k++) s = s + x; $r = s;",
         "System.Int32 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripttest::Outcome o = scripttest::Run(c.text);
        EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
        EXPECT_EQ(o.result, c.result);
    }
}

// Every operator over every operand shape and mix of number types, computed
// in place, against the same expression with each name read through a cast
// (which keeps every operation on the ordinary path): the same result and
// type, or a failure on both. Against its decimal twin it counts the same
// steps.
TEST_F(RememberedNamesAndOperatorsTest, EachOperatorOverEachOperandShapeMeansWhatItsOrdinaryEvaluationMeans) {
    const char* operators[] = {"+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!=", "&", "|", "^"};
    // `a` and `b` are names; OP is the operator.
    // Equal operands too, where "<" and "<=" part.
    const char* shapes[] = {"a OP b",        "a OP 3",        "3 OP a",      "a OP a",       "(a OP b) OP a",
                            "a OP (b OP 3)", "(a OP 2) OP (b OP a)", "(3 OP a) OP 2", "2 OP (a OP b)",
                            "(a OP b) OP (a OP b)", "a OP 1.5f", "2.5 OP a"};
    struct Types {
        const char* a;
        const char* b;
        const char* aCast;
        const char* bCast;
    };
    const Types types[] = {{"int a = 7", "int b = -2", "(int)a", "(int)b"},
                           {"long a = 7", "int b = -2", "(long)a", "(int)b"},
                           {"int a = 7", "double b = -2", "(int)a", "(double)b"},
                           {"double a = 7.5", "long b = -2", "(double)a", "(long)b"}};
    // Decimals support the arithmetic and comparisons, not the bit operators.
    const auto decimalTwin = [](const std::string& op) { return op != "&" && op != "|" && op != "^"; };
    int compared = 0;
    for (const char* op : operators) {
        for (const char* shape : shapes) {
            const std::string expression = Replaced(shape, "OP", op);
            for (const Types& t : types) {
                const std::string declarations = std::string(t.a) + "; " + t.b + "; ";
                const std::string inPlace = declarations + "$r = " + expression + ";";
                const std::string cast = declarations + "$r = " +
                                         Replaced(Replaced(Replaced(expression, "a", "\x01"), "b", t.bCast), "\x01", t.aCast) +
                                         ";";
                SCOPED_TRACE(inPlace);
                scripttest::Outcome fast = scripttest::Run(inPlace);
                const int64_t steps = ExecutionGuard::StepsUsed();
                scripttest::Outcome slow = scripttest::Run(cast);
                EXPECT_EQ(fast.thrown.empty(), slow.thrown.empty()) << Innermost(fast) << " / " << Innermost(slow);
                EXPECT_EQ(fast.result, slow.result);
                if (!fast.thrown.empty() || !decimalTwin(op)) continue;
                const std::string twin = "decimal a = 7; decimal b = -2; $r = " + expression + ";";
                scripttest::Outcome ordinary = scripttest::Run(twin);
                if (!ordinary.thrown.empty()) continue;  // decimal with a Single or Double constant
                EXPECT_EQ(steps, ExecutionGuard::StepsUsed()) << twin;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100);
}

// A division or remainder by zero, and the rarer operators, decline in
// place and fail (or compute) as the ordinary path does, with its lines.
TEST_F(RememberedNamesAndOperatorsTest, OperationsThatDeclineInPlaceFailWithTheOrdinaryLines) {
    const char* texts[][2] = {
        {"int a = 7; int b = 0; $r = a / b;", "int a = 7; int b = 0; $r = (int)a / (int)b;"},
        {"long a = 7; int b = 0; $r = (a + 1) % b;", "long a = 7; int b = 0; $r = ((long)a + 1) % (int)b;"},
        {"int a = 7; $r = a << 2;", "int a = 7; $r = (int)a << 2;"},
        {"int a = 7; $r = (a >> 1) + a;", "int a = 7; $r = ((int)a >> 1) + (int)a;"},
        {"string s = \"x\"; int a = 7; $r = s + a * 2;", "string s = \"x\"; int a = 7; $r = s + (int)a * 2;"},
        {"int a = 7; $r = a + null;", "int a = 7; $r = (int)a + null;"},
    };
    for (const auto& pair : texts) {
        SCOPED_TRACE(pair[0]);
        scripttest::Outcome fast = scripttest::Run(pair[0]);
        scripttest::Outcome slow = scripttest::Run(pair[1]);
        EXPECT_EQ(fast.result, slow.result);
        EXPECT_EQ(Innermost(fast), Innermost(slow));
        std::vector<std::string> fastLines, slowLines;
        for (const std::string& line : fast.log)
            if (line.rfind("E Script error", 0) == 0 && line.find("CastOperatorNode") == std::string::npos) fastLines.push_back(line);
        for (const std::string& line : slow.log)
            if (line.rfind("E Script error", 0) == 0 && line.find("CastOperatorNode") == std::string::npos) slowLines.push_back(line);
        EXPECT_EQ(fastLines, slowLines);
    }
}

}  // namespace
