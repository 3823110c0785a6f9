/*
 * Evaluates a prefix operator: a step on a name is tried in place first, and everything else
 * evaluates the operand and then picks the operation by the operator's text.
 */
#include "script/interpreter/nodes/UnaryOperatorNode.h"

#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/nodes/Truth.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value UnaryOperatorNode::_Evaluate(ExecutionContext& context) {
    // The new value before the store's conversion: the Int64 of the operation.
    int64_t next = 0;
    // Evaluate has already counted this node, so 2 of the 3 steps and 1 of the 2 levels remain.
    if (_step != Step::None && Require(expression).LeafKind() == Leaf::Variable &&
        StepInPlace(NameVariable(expression, context), _step == Step::Increment, 2, 1, nullptr, &next))
        return Value::Int64(next);
    Value value = Require(expression).Evaluate(context);
    if (operatorStr == "-") return TypeConversions::Operation(Value::Int32(0), value, OperatorCode::Sub, "-");
    if (operatorStr == "!") return Value::Boolean(!Truth(value));
    if (operatorStr == "~") return Value::Int64(~engine::reflect::Convert::ToInt64(value));
    if (_step != Step::None) {
        const bool up = _step == Step::Increment;
        Value updated = TypeConversions::Operation(value, Value::Int32(1), up ? OperatorCode::Add : OperatorCode::Sub, up ? "+" : "-");
        // Set may convert what it stores; the operator still yields the value from before that, as
        // the in-place path does with `next`.
        expression->Set(updated, context);
        return updated;
    }
    throw ScriptException("Unknown unary operator " + operatorStr);
}

}  // namespace WexScript
