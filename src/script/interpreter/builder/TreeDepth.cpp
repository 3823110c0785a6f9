#include "script/interpreter/builder/TreeDepth.h"

#include "script/interpreter/runtime/ScriptLimits.h"
#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

void TreeDepth::Finish(ASTNode* node) {
    if (!node) return;
    // Kept between calls: Finish runs once per node built, and never nests.
    thread_local std::vector<const ASTNode*> children;
    children.clear();
    node->Children(children);
    int deepest = 0;
    for (const ASTNode* c : children)
        if (c && c->_depth > deepest) deepest = c->_depth;
    node->_depth = deepest + 1;
    if (node->_depth > ScriptLimits::kMaxTreeDepth) throw ScriptException(ScriptLimits::kTreeDepthMessage);
}

}  // namespace WexScript
