#include "script/interpreter/nodes/ForeachLoopNode.h"

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value ForeachLoopNode::_Evaluate(ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(true, false);
    if (!localVariable) ThrowNullReference();
    localVariable->Evaluate(frame);
    Value items = Require(collection).Evaluate(frame);
    if (items.IsNull()) ThrowNullReference();
    std::vector<Value> elements;
    if (!engine::reflect::TryEnumerate(items, elements))
        throw engine::reflect::ReflectError(engine::reflect::ErrorKind::InvalidCast,
                                            "Unable to cast object of type '" + TypeConversions::TypeName(items.GetType()) +
                                                "' to type 'System.Collections.IEnumerable'.");
    std::shared_ptr<LocalVariable> variable =
        (localVariable->identifier.starts_with("$") ? frame.Top() : frame).GetOwnVariable(localVariable->identifier);
    for (const Value& element : elements) {
        ExecutionGuard::Step();
        if (!variable) ThrowNullReference();
        variable->SetValue(element);
        if (statements) statements->Evaluate(frame);
        frame.ResumeLoop();
        if (frame.NeedBreak()) break;
    }
    return Value();
}

}  // namespace WexScript
