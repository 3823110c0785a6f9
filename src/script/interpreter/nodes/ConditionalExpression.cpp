#include "script/interpreter/nodes/ConditionalExpression.h"

#include "script/interpreter/nodes/Truth.h"

namespace WexScript {

Value ConditionalExpression::_Evaluate(ExecutionContext& context) {
    if (Truth(Require(condition).Evaluate(context))) return Require(trueExpression).Evaluate(context);
    return Require(falseExpression).Evaluate(context);
}

}  // namespace WexScript
