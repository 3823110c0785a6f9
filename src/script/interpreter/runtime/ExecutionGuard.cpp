/*
 * Counts script steps and throws ScriptException once the step, call depth or nesting bound is
 * passed.
 */
#include "script/interpreter/runtime/ExecutionGuard.h"

#include "engine/reflect/WorkMeter.h"

namespace WexScript {

void ExecutionGuard::Arm() {
    s_steps = 0;
    // A budget set during a run waits here for the next outermost entry.
    s_budget = s_nextBudget;
    engine::reflect::SetWorkMeter(&ExecutionGuard::Charge);
}

void ExecutionGuard::Charge(int64_t units) {
    s_steps += units / ScriptLimits::kWorkUnitsPerStep + 1;
    if (s_steps > s_budget && s_entries > 0) BudgetExceeded();
}

void ExecutionGuard::Call::TooDeep() {
    // The destructor of a Call whose constructor throws never runs, so its increment is undone
    // here.
    --s_callDepth;
    throw ScriptException(ScriptLimits::kCallDepthMessage);
}

void ExecutionGuard::Nesting::Exceeded() {
    --s_nesting;
    throw ScriptException(ScriptLimits::kNestingMessage);
}

void ExecutionGuard::BudgetExceeded() { throw ScriptException(ScriptLimits::kStepBudgetMessage); }

void ScriptLimits::SetStepBudget(int64_t steps) { ExecutionGuard::s_nextBudget = steps; }

int64_t ScriptLimits::StepBudget() { return ExecutionGuard::s_nextBudget; }

}  // namespace WexScript
