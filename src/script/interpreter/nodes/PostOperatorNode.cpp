#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
    Value old = Require(expression).Evaluate(context);
    if (_step != Step::None) {
        const bool up = _step == Step::Increment;
        expression->Set(TypeConversions::Operation(old, Value::Int32(1), up ? OperatorCode::Add : OperatorCode::Sub, up ? "+" : "-"), context);
    }
    return old;
}

}  // namespace WexScript
