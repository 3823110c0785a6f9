#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
    Value old = ChildValue(Require(expression), context);
    if (_step != Step::None) {
        const bool up = _step == Step::Increment;
        StoreThrough(*expression, TypeConversions::Operation(old, Value::Int32(1), up ? OperatorCode::Add : OperatorCode::Sub, up ? "+" : "-"), context);
    }
    return old;
}

}  // namespace WexScript
