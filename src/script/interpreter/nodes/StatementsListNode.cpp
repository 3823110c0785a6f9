#include "script/interpreter/nodes/StatementsListNode.h"

#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

void StatementsListNode::Children(std::vector<const ASTNode*>& out) const {
    for (const NodePtr& s : statements) out.push_back(s.get());
}

Value StatementsListNode::_Evaluate(ExecutionContext& context) {
    for (const NodePtr& s : statements) {
        Value dropped = Require(s).Evaluate(context);
        DeepRelease::Release(dropped);
        if (context.NeedBreak()) break;
    }
    return Value();
}

}  // namespace WexScript
