#include "script/interpreter/nodes/LocalVariableDefinition.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value LocalVariableDefinition::_Evaluate(ExecutionContext& context) {
    Value value;
    if (initializer) value = TypeConversions::ConvertType(ChildValue(*initializer, context), variableType);
    else if (variableType && variableType->IsValueType()) value = variableType->CreateDefault();
    context.DeclareVariable(LocalVariable::Make(identifier, variableType, value), _hash);
    return Value();
}

}  // namespace WexScript
