// A call of a pure number function inside an operation computes in place
// (MethodCallNode::Compute): it must mean exactly what its ordinary
// evaluation means. Each script here runs beside its twin, the same script
// calling a twin type whose functions are the same but not marked pure, so
// the twin always takes the ordinary path: same results and types, same
// steps, the same failure at every budget cut, the same error lines, the
// same nesting bound, and each function run as often.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "InPlaceChecks.h"
#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/Register.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptLimits.h"

using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;
using WexScript::ExecutionGuard;
using WexScript::ScriptLimits;

namespace {

int gRuns = 0;

template <class R>
R Counted(R v) {
    ++gRuns;
    return v;
}

void RegisterTwin(const char* name, bool pure) {
    auto r = engine::reflect::RegisterStatic(name);
    r.Method("Half", +[](float v) { return Counted(v / 2); })
        .Method("Abs", +[](float v) { return Counted(v < 0 ? -v : v); })
        .Method("Check", +[](int32_t v) {
            if (v == 3) throw ReflectError(ErrorKind::Argument, "Three is not allowed.");
            return Counted(v);
        })
        .Method("Mix", +[](double a, int32_t b) { return Counted(a * b); })
        .Method("Wide", +[](int64_t v) { return Counted(static_cast<uint32_t>(v)); });
    if (pure) r.PureNumberFunctions();
}

void RegisterTwins() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTwin("PureTwin", true);
    RegisterTwin("PlainTwin", false);
}

// The same script calling the twin that is never computed in place.
std::string Plain(std::string text) {
    for (size_t at = text.find("PureTwin"); at != std::string::npos; at = text.find("PureTwin", at))
        text.replace(at, 8, "PlainTwin");
    return text;
}

class NativeCallInPlaceTest : public scripttest::BudgetedTest {
protected:
    void SetUp() override {
        BudgetedTest::SetUp();
        RegisterTwins();
    }

    static std::string Innermost(const scripttest::Outcome& o) { return scripttest::Innermost(o); }
    // The error lines, the twin's name written for the pure one's (a name's line shows it).
    static std::vector<std::string> Errors(const scripttest::Outcome& o) {
        std::vector<std::string> out;
        for (const std::string& line : o.log)
            if (line.rfind("E Script error", 0) == 0) out.push_back(Plain(line.substr(2)));
        return out;
    }
    struct Run {
        scripttest::Outcome outcome;
        int64_t steps;
        int runs;
    };
    static Run RunCounted(const std::string& text) {
        gRuns = 0;
        Run r{scripttest::Run(text), 0, 0};
        r.steps = ExecutionGuard::StepsUsed();
        r.runs = gRuns;
        return r;
    }
};

TEST_F(NativeCallInPlaceTest, ACallInAnOperationMeansWhatItsOrdinaryEvaluationMeans) {
    struct Case {
        const char* text;
        const char* result;
        bool fallsBack = false;  // the in-place attempt gives up after the function ran: it runs again
    };
    const Case cases[] = {
        // The loop of the benchmark, and Mathf itself.
        {"double s = 0; for (int i = 0; i < 6; i++) { s = s + PureTwin.Abs(i - 3); } $r = s;", "System.Double 9"},
        {"double s = 0; for (int i = 0; i < 6; i++) { s = s + Mathf.Abs(i - 3) + PureTwin.Abs(0); } $r = s;", "System.Double 9"},
        // A call on the left, an Int32 argument, a long sum.
        {"long t = 0; for (int i = 4; i < 8; i++) { t = PureTwin.Check(i) * 2 + t; } $r = t;", "System.Int64 44"},
        // A compound assignment and a float variable.
        {"double s = 1; for (int i = 0; i < 4; i++) { s += PureTwin.Half(i) + 1; } $r = s;", "System.Double 8"},
        {"float f = 3; double s = 0; for (int i = 0; i < 3; i++) { s = s + PureTwin.Half(f) * i; } $r = s;", "System.Double 4.5"},
        // Calls nested in arguments; a double and an int parameter.
        {"double s = 0; for (int i = 0; i < 4; i++) { s = s + PureTwin.Mix(PureTwin.Half(i) * 2, i) * 1; } $r = s;",
         "System.Double 14"},
        // A condition and a comparison result.
        {"int n = 0; for (int i = 0; i < 8; i++) { if (PureTwin.Half(i) > 1.5) n++; } $r = n;", "System.Int32 4"},
        {"bool b = false; for (int i = 0; i < 3; i++) { b = PureTwin.Abs(i) == 1; } $r = b;", "System.Boolean False"},
        // A result that is no in-place number, an argument that converts only the general way.
        {"long t = 0; for (int i = 0; i < 3; i++) { t = t + PureTwin.Wide(i - 1); } $r = t;", "System.Int64 4294967296"},
        {"string r = \"\"; for (int i = 0; i < 3; i++) { r = PureTwin.Half(i) + r; } $r = r;", "System.String 10.50", true},
        {"double s = 0; for (int i = 0; i < 3; i++) { s = s + PureTwin.Check(i * 1.0); } $r = s;", "System.Double 3"},
        // An instance recorded by a call before (an object the frame holds): the ordinary path keeps it until then.
        {"List<int> l = new List<int>(); double s = 0; for (int i = 0; i < 4; i++) { l.Add(i); s = s + PureTwin.Half(i); } $r = s;",
         "System.Double 3"},
        // A type held in a variable, and a variable that hides the type later.
        {"object t = PureTwin; double s = 0; for (int i = 0; i < 3; i++) { s = s + t.Half(i); } $r = s;", "System.Double 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Run pure = RunCounted(c.text);
        const Run plain = RunCounted(Plain(c.text));
        EXPECT_EQ(Innermost(pure.outcome), "(none)");
        EXPECT_EQ(pure.outcome.result, c.result);
        EXPECT_EQ(plain.outcome.result, c.result);
        EXPECT_EQ(pure.steps, plain.steps);
        if (c.fallsBack) EXPECT_GT(pure.runs, plain.runs);
        else EXPECT_EQ(pure.runs, plain.runs);  // nothing fell back, nothing ran twice
        ScriptLimits::SetStepBudget(pure.steps);
        EXPECT_EQ(Innermost(scripttest::Run(c.text)), "(none)");
        // Every cut in the last passes fails where the ordinary path fails, with the same lines.
        for (int64_t budget = pure.steps - 1; budget > 0 && budget >= pure.steps - 24; --budget) {
            SCOPED_TRACE(budget);
            ScriptLimits::SetStepBudget(budget);
            scripttest::Outcome a = scripttest::Run(c.text);
            scripttest::Outcome b = scripttest::Run(Plain(c.text));
            EXPECT_EQ(Innermost(a), ScriptLimits::kStepBudgetMessage);
            EXPECT_EQ(Errors(a), Errors(b));
        }
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
    }
}

TEST_F(NativeCallInPlaceTest, FailuresInsideAndAroundTheCallWriteTheOrdinaryErrorLines) {
    const char* cases[] = {
        // The function fails on the fourth pass.
        "int t = 0;\nfor (int i = 0; i < 5; i++) {\n  t = t + PureTwin.Check(i);\n}\n$r = t;",
        // A variable declared in the first pass hides the type from the second on.
        "double s = 0;\nfor (int i = 0; i < 3; i++) {\n  s = s + PureTwin.Half(i);\n  int PureTwin = 1;\n}",
        // The operation fails after the call ran (a null operand on the right).
        "double s = 0;\nfor (int i = 0; i < 3; i++) {\n  s = s + PureTwin.Half(i) * null;\n}",
        // An Int32 store that overflows.
        "int t = 2147483640;\nfor (int i = 0; i < 3; i++) {\n  t = t + PureTwin.Check(4) + 0;\n}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Run pure = RunCounted(text);
        const Run plain = RunCounted(Plain(text));
        EXPECT_NE(Innermost(pure.outcome), "(none)");
        EXPECT_EQ(Innermost(pure.outcome), Innermost(plain.outcome));
        EXPECT_EQ(Errors(pure.outcome), Errors(plain.outcome));
        EXPECT_EQ(pure.steps, plain.steps);
        EXPECT_EQ(pure.outcome.result, plain.outcome.result);
    }
}

// A call computed in place reaches as deep as its evaluation would: run
// just below the nesting bound, one more enclosing level fails it exactly
// where it fails its twin.
TEST_F(NativeCallInPlaceTest, ACallInPlaceMeetsTheNestingBoundWhereItsTwinDoes) {
    const std::string bodies[] = {
        "double x = 0; for (int i = 0; i < 2; i++) { x = x + PureTwin.Abs(i * 2 - 1); }",
        "double x = 0; for (int i = 0; i < 2; i++) { x = x + PureTwin.Mix(PureTwin.Half(i * 2 - 1) + 1, i); }",
        "double x = 0; for (int i = 0; i < 2; i++) { x = PureTwin.Half(i) + x; }",
    };
    for (const std::string& body : bodies)
        scripttest::ExpectSameNestingBound(body, Plain(body));
}

}  // namespace
