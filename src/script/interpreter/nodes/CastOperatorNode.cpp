/*
 * Evaluates the operand first, then lets TypeConversions convert the result, whose failures
 * surface from here.
 */
#include "script/interpreter/nodes/CastOperatorNode.h"

#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value CastOperatorNode::_Evaluate(ExecutionContext& context) {
    return TypeConversions::ConvertType(Require(expression).Evaluate(context), castType);
}

}  // namespace WexScript
