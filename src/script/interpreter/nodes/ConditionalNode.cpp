#include "script/interpreter/nodes/ConditionalNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/Truth.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

Value ConditionalNode::_Evaluate(ExecutionContext& context) {
    const NodePtr& branch = Truth(ChildValue(Require(conditionExpression), context)) ? thenStatement : elseStatement;
    if (branch) {
        ExecutionContext frame = context.CreateSubContext(false, false);
        branch->Evaluate(frame);
    }
    return Value();
}

}  // namespace WexScript
