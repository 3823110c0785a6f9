#include "script/interpreter/nodes/ConditionalNode.h"

#include "script/interpreter/nodes/Condition.h"
#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

Value ConditionalNode::_Evaluate(ExecutionContext& context) {
    const NodePtr& branch = Condition(Require(conditionExpression), context) ? thenStatement : elseStatement;
    if (branch) {
        ExecutionContext frame = context.CreateSubContext(false, false);
        RunStatement(*branch, frame);
    }
    return Value();
}

}  // namespace WexScript
