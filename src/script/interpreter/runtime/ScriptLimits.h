#pragma once
// Limits that keep a script from freezing or crashing the game: scripts come
// from a remote configuration, so a loop without end, a recursion without
// end or a tree deep enough to overflow the stack must fail as an ordinary
// script failure. Each limit fails with its fixed message.
#include <cstdint>

namespace WexScript {

struct ScriptLimits {
    // Node evaluations plus loop passes allowed from one entry from native
    // code (a run, or a call of a script callable from native code) until it
    // returns. Thirty million is a few seconds on a phone at worst, and above
    // the million-pass loop of the benchmark (17 steps per pass).
    static constexpr int64_t kDefaultStepBudget = 30'000'000;

    // Bulk work of native members (elements made, walked or copied, text
    // bytes read or written) counts against the same budget: this many units
    // make one step, so a single call on a huge array or text costs about
    // what a loop doing the same work in script would, and no statement in a
    // loop can spend seconds per pass.
    static constexpr int64_t kWorkUnitsPerStep = 16;

    // Nested calls of script functions, re-entry through native code
    // included. Each call stacks up to kMaxEvaluationNesting node frames.
    static constexpr int kMaxCallDepth = 64;

    // Nested node evaluations alive at once, over all calls. Each level is
    // two native frames (Evaluate and the node's own), measured under 1.4 KB
    // with AddressSanitizer: 3,000 levels fit in 4 MB, half the main
    // thread's 8 MB stack, and far less without the sanitizer.
    static constexpr int kMaxEvaluationNesting = 3000;

    // Depth of one syntax tree, checked while it is built: evaluation and
    // destruction recurse once per level. A flat «1+1+…+1» chain builds a
    // left tree as deep as its number of operators.
    static constexpr int kMaxTreeDepth = 400;

    static constexpr const char* kStepBudgetMessage = "Script step budget exceeded";
    static constexpr const char* kCallDepthMessage = "Script call depth exceeded";
    static constexpr const char* kNestingMessage = "Script evaluation nested too deeply";
    static constexpr const char* kTreeDepthMessage = "Script syntax tree too deep";

    // The budget in force from the next outermost entry on.
    static void SetStepBudget(int64_t steps);
    static int64_t StepBudget();
};

}  // namespace WexScript
