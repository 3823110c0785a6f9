#pragma once
// The counters behind ScriptLimits, shared by every script of the process
// (main thread only). An Entry marks native code entering the interpreter:
// the outermost one arms the step budget, nested ones (a native method that
// calls back into a script) keep counting against it.
#include <cstdint>

#include "script/interpreter/runtime/ScriptLimits.h"
#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

class ExecutionGuard {
public:
    class Entry {
    public:
        // Inline: a script's call of a script function enters too.
        Entry() {
            if (s_entries++ == 0) Arm();
        }
        ~Entry() { --s_entries; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };

    // One script function call, for the call depth.
    class Call {
    public:
        Call() {
            if (++s_callDepth > ScriptLimits::kMaxCallDepth) TooDeep();
        }
        ~Call() { --s_callDepth; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        [[noreturn]] static void TooDeep();
    };

    // One node evaluation alive, for the nesting bound.
    class Nesting {
    public:
        Nesting() {
            if (++s_nesting > ScriptLimits::kMaxEvaluationNesting) Exceeded();
        }
        ~Nesting() { --s_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        [[noreturn]] static void Exceeded();
    };

    // One node evaluation or loop pass. Outside any entry nothing fails.
    static void Step() {
        if (++s_steps > s_budget && s_entries > 0) BudgetExceeded();
    }

    // The step of a leaf node read in place (a constant, a variable already
    // found), when it needs no failure: false when Step or the nesting
    // bound would fail, and then the leaf is evaluated the ordinary way.
    static bool LeafStep() {
        if ((s_steps >= s_budget && s_entries > 0) || s_nesting >= ScriptLimits::kMaxEvaluationNesting) return false;
        ++s_steps;
        return true;
    }

    // The steps of `n` nodes read in place at once, the deepest `levels`
    // below the current evaluation (1: a leaf read by the node being
    // evaluated): all counted, or none when a step or the nesting bound
    // would fail on the way.
    static bool LeafSteps(int64_t n, int levels = 1) {
        if ((s_steps + n > s_budget && s_entries > 0) || s_nesting + levels > ScriptLimits::kMaxEvaluationNesting) return false;
        s_steps += n;
        return true;
    }

    // Bulk work done by native code (engine::reflect::ChargeWork): every
    // kWorkUnitsPerStep units, and each charge, count as a step.
    static void Charge(int64_t units);

    // Inside an Entry: a nested one would change nothing.
    static bool Entered() { return s_entries > 0; }
    static int64_t StepsUsed() { return s_steps; }
    static int CallDepth() { return s_callDepth; }

private:
    friend struct ScriptLimits;
    [[noreturn]] static void BudgetExceeded();
    // The outermost entry: the budget armed, the steps from zero.
    static void Arm();

    static inline int64_t s_steps = 0;
    static inline int64_t s_budget = ScriptLimits::kDefaultStepBudget;
    static inline int64_t s_nextBudget = ScriptLimits::kDefaultStepBudget;
    static inline int s_entries = 0;
    static inline int s_callDepth = 0;
    static inline int s_nesting = 0;
};

}  // namespace WexScript
