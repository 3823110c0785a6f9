/*
 * Reads the condition through Condition and then passes one branch to ChildValue, so leaf operands
 * skip a virtual call.
 */
#include "script/interpreter/nodes/ConditionalExpression.h"

#include "script/interpreter/nodes/Condition.h"

namespace WexScript {

Value ConditionalExpression::_Evaluate(ExecutionContext& context) {
    if (Condition(Require(condition), context)) return ChildValue(Require(trueExpression), context);
    return ChildValue(Require(falseExpression), context);
}

}  // namespace WexScript
