#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
    // One named result for every path, made in the caller's place (see AssignPlain).
    Value old;
    // The read and the store count their two leaf steps as the ordinary path does.
    if (_step != Step::None && Require(expression).LeafKind() == Leaf::Variable &&
        StepInPlace(NameVariable(expression, context), _step == Step::Increment, 2, 1, &old))
        return old;
    old = ChildValue(Require(expression), context);
    if (_step != Step::None) {
        const bool up = _step == Step::Increment;
        StoreThrough(*expression, TypeConversions::Operation(old, Value::Int32(1), up ? OperatorCode::Add : OperatorCode::Sub, up ? "+" : "-"), context);
    }
    return old;
}

}  // namespace WexScript
