#pragma once
// Checks shared by the tests of evaluation done in place: a fast path must
// fail where its ordinary twin fails, with the same lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptFixtures.h"
#include "ScriptHarness.h"
#include "script/interpreter/runtime/ScriptLimits.h"

namespace scripttest {

// A test over the fixture types that may cut the step budget: it is put
// back after each test.
class BudgetedTest : public ::testing::Test {
protected:
    void SetUp() override { scriptfixtures::RegisterAll(); }
    void TearDown() override { WexScript::ScriptLimits::SetStepBudget(WexScript::ScriptLimits::kDefaultStepBudget); }
};

// The innermost failure message; "(none)" when the run did not fail.
std::string Innermost(const Outcome& o);
// The "Script error" lines of the log, without their level mark.
std::vector<std::string> ErrorLines(const Outcome& o);
// The steps of one run of `text`, which must succeed.
int64_t StepsOf(const std::string& text);
// Expects `text` to count the steps `twin` counts (when given), and a
// budget of exactly those steps to be enough for it while one less is not.
void ExpectExactBudget(const std::string& text, const char* twin = nullptr);
// Runs each body at the bottom of a recursion of some 60 nested evaluations
// per call, under as many calls as `a` fits, and expects both to reach the
// nesting bound with the same number of levels wrapped around the
// outermost call.
void ExpectSameNestingBound(const std::string& a, const std::string& b);

}  // namespace scripttest
