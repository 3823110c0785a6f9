#pragma once
// Checks shared by the tests of evaluation done in place: a fast path must
// fail where its ordinary twin fails, with the same lines.
#include <string>
#include <vector>

#include "ScriptHarness.h"

namespace scripttest {

// The innermost failure message; "(none)" when the run did not fail.
std::string Innermost(const Outcome& o);
// The "Script error" lines of the log, without their level mark.
std::vector<std::string> ErrorLines(const Outcome& o);
// Runs each body at the bottom of a recursion of some 60 nested evaluations
// per call, under as many calls as `a` fits, and expects both to reach the
// nesting bound with the same number of levels wrapped around the
// outermost call.
void ExpectSameNestingBound(const std::string& a, const std::string& b);

}  // namespace scripttest
