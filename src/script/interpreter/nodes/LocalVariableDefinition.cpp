/*
 * Runs a declaration in two steps, first working out the starting value, then declaring the name
 * with it.
 */
#include "script/interpreter/nodes/LocalVariableDefinition.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value LocalVariableDefinition::_Evaluate(ExecutionContext& context) {
    // Without an initializer, a reference type or a null variableType starts as an empty Value.
    Value value = initializer                                     ? TypeConversions::ConvertType(ChildValue(*initializer, context), variableType)
                  : variableType && variableType->IsValueType() ? variableType->CreateDefault()
                                                                : Value();
    // Declared last, so the initializer cannot see this new variable, and a throw there declares
    // nothing.
    context.DeclareVariable(identifier, _hash, variableType, value);
    return Value();
}

}  // namespace WexScript
