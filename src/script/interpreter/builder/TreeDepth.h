#pragma once
// The depth of a syntax tree, computed bottom-up while it is built: each
// node's depth is one more than its deepest child's, so no walk of the
// whole tree (which could itself overflow the stack) is ever needed.
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class TreeDepth {
public:
    // Sets `node`'s depth from its children's; fails with
    // ScriptLimits::kTreeDepthMessage past ScriptLimits::kMaxTreeDepth.
    static void Finish(ASTNode* node);
};

}  // namespace WexScript
