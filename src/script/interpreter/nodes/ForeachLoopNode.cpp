/*
 * Runs a foreach loop in one frame made for the whole loop. The variable is declared there first,
 * then the collection is evaluated in that same frame, and the body runs once per element.
 */
#include "script/interpreter/nodes/ForeachLoopNode.h"

#include "engine/reflect/Collections.h"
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
    engine::reflect::Enumeration elements;
    if (!elements.Start(items))
        throw engine::reflect::ReflectError(engine::reflect::ErrorKind::InvalidCast,
                                            "Unable to cast object of type '" + TypeConversions::TypeName(items.GetType()) +
                                                "' to type 'System.Collections.IEnumerable'.");
    // Looked up once, after the definition has run; a name starting with "$" is sought in the top
    // frame instead.
    std::shared_ptr<LocalVariable> variable =
        (localVariable->identifier.starts_with("$") ? frame.Top() : frame).GetOwnVariable(localVariable->identifier);
    const size_t count = elements.Count();
    for (size_t i = 0; i < count; ++i) {
        ExecutionGuard::Step();
        // Tested inside the loop, so an empty collection finishes normally even when the lookup
        // found no variable.
        if (!variable) ThrowNullReference();
        variable->SetValue(elements.At(i));
        if (statements) statements->Evaluate(frame);
        frame.ResumeLoop();
        if (frame.NeedBreak()) break;
    }
    return Value();
}

}  // namespace WexScript
