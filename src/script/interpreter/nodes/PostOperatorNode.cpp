#include "script/interpreter/nodes/PostOperatorNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/values/AssignPlain.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// The common «i++» on a remembered Int32 or Int64 variable of its own type,
// done in place: the read and the store count their two leaf steps as the
// ordinary path does. False (nothing done) at the type's bound, whose
// overflow the ordinary path handles, and in every other case.
bool StepInPlace(IdentifierNode& name, bool up, ExecutionContext& context, Value& old) {
    LocalVariable* v = name.FindVariable(context);
    if (!v) return false;
    const Value& current = v->currentValue;
    const Type* t = current.GetType();
    if (!t || t != v->variableType || !current.IsPlain()) return false;
    const auto& hot = engine::reflect::detail::gHotTypes;
    const int64_t x = current.AsInt64();
    const bool int32 = t == hot.Int32;
    if (!int32 && t != hot.Int64) return false;
    if (int32 ? (up ? x == INT32_MAX : x == INT32_MIN) : (up ? x == INT64_MAX : x == INT64_MIN)) return false;
    if (!ExecutionGuard::LeafSteps(2)) return false;
    AssignPlain(old, current);
    const int64_t next = up ? x + 1 : x - 1;
    if (int32) EmplacePlain(v->currentValue, [&] { return Value::Int32(static_cast<int32_t>(next)); });
    else EmplacePlain(v->currentValue, [&] { return Value::Int64(next); });
    return true;
}
}  // namespace

Value PostOperatorNode::_Evaluate(ExecutionContext& context) {
    // One named result for every path, made in the caller's place (see AssignPlain).
    Value old;
    if (_step != Step::None && Require(expression).LeafKind() == Leaf::Variable &&
        StepInPlace(static_cast<IdentifierNode&>(*expression), _step == Step::Increment, context, old))
        return old;
    old = ChildValue(Require(expression), context);
    if (_step != Step::None) {
        const bool up = _step == Step::Increment;
        StoreThrough(*expression, TypeConversions::Operation(old, Value::Int32(1), up ? OperatorCode::Add : OperatorCode::Sub, up ? "+" : "-"), context);
    }
    return old;
}

}  // namespace WexScript
