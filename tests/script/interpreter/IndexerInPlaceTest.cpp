// Reads and stores through the indexer of a list or a dictionary done
// directly (and in place inside assignment statements) must mean what the
// registered indexer's ordinary path means: the same results and types, the
// same steps, failures, error lines and nesting bound. The twins of each
// script use decimal keys or counters, which never take the in-place paths,
// so they count the ordinary way.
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

class IndexerInPlaceTest : public scripttest::BudgetedTest {};

struct Twin {
    const char* direct;
    const char* ordinary;
    const char* result;
};

// Each shape, beside its twin; a budget of exactly the steps is enough, one less is not.
const Twin kTwins[] = {
    {"Dictionary<int, int> d = new Dictionary<int, int>(); for (int i = 0; i < 20; i++) { d[i] = i * 2; }"
     " long s = 0; for (int i = 0; i < 20; i++) { s += d[i]; } $r = s;",
     "Dictionary<decimal, int> d = new Dictionary<decimal, int>(); for (decimal i = 0; i < 20; i++) { d[i] = i * 2; }"
     " long s = 0; for (decimal i = 0; i < 20; i++) { s += d[i]; } $r = s;",
     "System.Int64 380"},
    // Replacing values; a constant key; a key computed in place.
    {"Dictionary<int, int> d = new Dictionary<int, int>(); for (int i = 0; i < 6; i++) { d[i % 3] = i; d[7] = i; d[i + 1] = d[i % 3]; }"
     " $r = d[0] * 1000 + d[1] * 100 + d[7] * 10 + d.Count;",
     "Dictionary<decimal, int> d = new Dictionary<decimal, int>(); for (decimal i = 0; i < 6; i++) { d[i % 3] = i; d[7] = i; d[i + 1] = d[i % 3]; }"
     " $r = d[0] * 1000 + d[1] * 100 + d[7] * 10 + d.Count;",
     "System.Int64 3458"},
    // Values converted on the way in: Int32 into Int64 and Double, Int64 sums into Int32.
    {"Dictionary<int, long> d = new Dictionary<int, long>(); for (int i = 0; i < 4; i++) { d[i] = i; } $r = d[3];",
     "Dictionary<decimal, long> d = new Dictionary<decimal, long>(); for (decimal i = 0; i < 4; i++) { d[i] = i; } $r = d[3];",
     "System.Int64 3"},
    {"Dictionary<int, double> d = new Dictionary<int, double>(); for (int i = 0; i < 4; i++) { d[i] = i * 3; } $r = d[3];",
     "Dictionary<decimal, double> d = new Dictionary<decimal, double>(); for (decimal i = 0; i < 4; i++) { d[i] = i * 3; } $r = d[3];",
     "System.Double 9"},
    // Keys converted: an Int32 into a long key, an Int64 sum into an int key.
    {"Dictionary<long, int> d = new Dictionary<long, int>(); for (int i = 0; i < 4; i++) { d[i] = i + 1; } int s = 0;"
     " for (int i = 0; i < 4; i++) { s += d[i]; } $r = s;",
     "Dictionary<long, int> d = new Dictionary<long, int>(); for (decimal i = 0; i < 4; i++) { d[i] = i + 1; } int s = 0;"
     " for (decimal i = 0; i < 4; i++) { s += d[i]; } $r = s;",
     "System.Int32 10"},
    // Lists: reads in place, writes through the direct indexer.
    {"List<int> l = new List<int>(); for (int i = 0; i < 5; i++) { l.Add(i); } for (int i = 0; i < 5; i++) { l[i] = l[4 - i] * 2; }"
     " long s = 0; for (int i = 0; i < 5; i++) { s += l[i]; s = s * 2; } $r = s;",
     "List<int> l = new List<int>(); for (decimal i = 0; i < 5; i++) { l.Add(i); } for (decimal i = 0; i < 5; i++) { l[i] = l[4 - i] * 2; }"
     " long s = 0; for (decimal i = 0; i < 5; i++) { s += l[i]; s = s * 2; } $r = s;",
     "System.Int64 464"},
    {"List<double> l = new List<double>(); l.Add(0.5); l.Add(1.5); double s = 0; for (int i = 0; i < 2; i++) { s = l[i]; } $r = s;",
     "List<double> l = new List<double>(); l.Add(0.5); l.Add(1.5); double s = 0; for (decimal i = 0; i < 2; i++) { s = l[i]; } $r = s;",
     "System.Double 1.5"},
    // Not numbers: the ordinary path all along, read directly.
    {"Dictionary<int, string> d = new Dictionary<int, string>(); for (int i = 0; i < 3; i++) { d[i] = \"v\" + i; } $r = d[2];",
     "Dictionary<decimal, string> d = new Dictionary<decimal, string>(); for (decimal i = 0; i < 3; i++) { d[i] = \"v\" + i; } $r = d[2];",
     "System.String v2"},
    {"Dictionary<string, int> d = new Dictionary<string, int>(); d[\"abc\"] = 1; int s = 0; for (int i = 0; i < 3; i++) { s += d[\"abc\"]; } $r = s;",
     "Dictionary<string, int> d = new Dictionary<string, int>(); d[\"abc\"] = 1; int s = 0; for (decimal i = 0; i < 3; i++) { s += d[\"abc\"]; } $r = s;",
     "System.Int32 3"},
};

TEST_F(IndexerInPlaceTest, DirectAccessCountsTheStepsOfTheOrdinaryPath) {
    for (const Twin& c : kTwins) {
        SCOPED_TRACE(c.direct);
        scripttest::Outcome o = scripttest::Run(c.direct);
        EXPECT_TRUE(o.thrown.empty()) << Innermost(o);
        EXPECT_EQ(o.result, c.result);
        scripttest::Outcome t = scripttest::Run(c.ordinary);
        EXPECT_TRUE(t.thrown.empty()) << Innermost(t);
        EXPECT_EQ(t.result, c.result);
        scripttest::ExpectExactBudget(c.direct, c.ordinary);
    }
}

// A budget ending at any step of a pass leaves the dictionary as the ordinary path leaves it.
TEST_F(IndexerInPlaceTest, ABudgetEndingInsideAPassLeavesWhatTheOrdinaryPathLeaves) {
    const char* direct = "$d = new Dictionary<int, int>(); $s = 0; for (int i = 0; i < 50; i++) { $d[i] = i + 1; $s += $d[i]; }";
    const char* ordinary = "$d = new Dictionary<int, int>(); $s = 0; for (decimal i = 0; i < 50; i++) { $d[i] = i + 1; $s += $d[i]; }";
    const int64_t full = StepsOf(direct);
    ASSERT_EQ(full, StepsOf(ordinary));
    for (int64_t budget = full / 2; budget < full / 2 + 14; ++budget) {
        SCOPED_TRACE(budget);
        ScriptLimits::SetStepBudget(budget);
        WexScript::ScriptContext fast, slow;
        scripttest::Outcome a = scripttest::Run(direct, WexScript::Script::Default, &fast);
        scripttest::Outcome b = scripttest::Run(ordinary, WexScript::Script::Default, &slow);
        EXPECT_EQ(Innermost(a), ScriptLimits::kStepBudgetMessage);
        EXPECT_EQ(ErrorLines(a), ErrorLines(b));
        ScriptLimits::SetStepBudget(ScriptLimits::kDefaultStepBudget);
        const char* state = "$r = \"\" + $d.Count + \" \" + $s;";
        EXPECT_EQ(scripttest::Run(state, WexScript::Script::Default, &fast).result,
                  scripttest::Run(state, WexScript::Script::Default, &slow).result);
    }
}

// What cannot finish in place fails as the ordinary path fails, with its lines.
TEST_F(IndexerInPlaceTest, FailuresWriteTheErrorLinesOfTheOrdinaryPath) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
        const char* thrown;
    };
    const Case cases[] = {
        {"Dictionary<int, int> d = new Dictionary<int, int>();\nlong s = 0;\nfor (int i = 0; i < 3; i++) {\n  s += d[i];\n}",
         {"Script error at line 4 Evaluating IndexerAccessNode", "Script error at line 4 Evaluating AssignmentNode : Operator: +=",
          "Script error at line 3 Evaluating LoopNode"},
         "The given key '0' was not present in the dictionary."},
        {"List<int> l = new List<int>();\nl.Add(1);\nint s = 0;\nfor (int i = 0; i < 3; i++) {\n  s = l[i];\n}",
         {"Script error at line 5 Evaluating IndexerAccessNode", "Script error at line 5 Evaluating AssignmentNode : Operator: =",
          "Script error at line 4 Evaluating LoopNode"},
         "Index was out of range. Must be non-negative and less than the size of the collection."},
        {"List<int> l = new List<int>();\nfor (int i = 0; i < 3; i++) {\n  l[i] = i;\n}",
         {"Script error at line 3 Setting IndexerAccessNode", "Script error at line 3 Evaluating AssignmentNode : Operator: =",
          "Script error at line 2 Evaluating LoopNode"},
         "Index was out of range. Must be non-negative and less than the size of the collection."},
        {"Dictionary<int, int> d = null;\nfor (int i = 0; i < 3; i++) {\n  d[i] = i;\n}",
         {"Script error at line 3 Setting IndexerAccessNode", "Script error at line 3 Evaluating AssignmentNode : Operator: =",
          "Script error at line 2 Evaluating LoopNode"},
         "Object reference not set to an instance of an object."},
        // Out of the value type's range: the ordinary conversion decides.
        {"Dictionary<int, int> d = new Dictionary<int, int>();\nlong big = 3000000000;\nfor (int i = 0; i < 3; i++) {\n  d[i] = big + i;\n}",
         {"Script error at line 4 Setting IndexerAccessNode", "Script error at line 4 Evaluating AssignmentNode : Operator: =",
          "Script error at line 3 Evaluating LoopNode"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripttest::Outcome o = scripttest::Run(c.text);
        if (c.thrown) EXPECT_EQ(Innermost(o), c.thrown);
        else EXPECT_FALSE(o.thrown.empty());
        EXPECT_EQ(ErrorLines(o), c.errors);
    }
}

// A node that met a dictionary of one type and then another, or a list,
// keeps the indexer it chose first, as the ordinary path does.
TEST_F(IndexerInPlaceTest, AnotherContainerTypeTakesTheOrdinaryPath) {
    const char* text =
        "object[] cs = new object[] { new Dictionary<int, int>(), new Dictionary<long, int>(), new List<int>() };\n"
        "int s = 0;\nfor (int k = 0; k < 3; k++) {\n  var c = cs[k];\n  c[0] = 5;\n  s += c[0];\n}\n$r = s;";
    const char* twin =
        "object[] cs = new object[] { new Dictionary<int, int>(), new Dictionary<long, int>(), new List<int>() };\n"
        "int s = 0;\nfor (decimal k = 0; k < 3; k++) {\n  var c = cs[k];\n  c[0] = 5;\n  s += c[0];\n}\n$r = s;";
    scripttest::Outcome a = scripttest::Run(text);
    scripttest::Outcome b = scripttest::Run(twin);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.thrown, b.thrown);
    EXPECT_EQ(ErrorLines(a), ErrorLines(b));
}

// Stores and reads done in place reach as deep as their evaluation would.
TEST_F(IndexerInPlaceTest, InPlaceAccessMeetsTheNestingBoundWhereTheOrdinaryOneDoes) {
    const std::pair<const char*, const char*> bodies[] = {
        {"Dictionary<int, int> d = new Dictionary<int, int>(); long s = 0; for (int i = 0; i < 2; i++) { d[i + 1] = i * 2; s += d[i + 1]; }",
         "Dictionary<decimal, int> d = new Dictionary<decimal, int>(); long s = 0; for (decimal i = 0; i < 2; i++) { d[i + 1] = i * 2; s += d[i + 1]; }"},
    };
    for (const auto& [inPlace, ordinary] : bodies)
        scripttest::ExpectSameNestingBound(inPlace, ordinary);
}

}  // namespace
