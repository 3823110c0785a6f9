#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
    Value old = Require(expression).Evaluate(context);
    if (operatorStr == "++" || operatorStr == "--")
        expression->Set(TypeConversions::Operation(old, Value::Int32(1), operatorStr == "++" ? "+" : "-"), context);
    return old;
}

}  // namespace WexScript
