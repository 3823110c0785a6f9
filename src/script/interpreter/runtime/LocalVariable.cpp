#include "script/interpreter/runtime/LocalVariable.h"

#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

LocalVariable::LocalVariable(std::string id, const Type* type, const Value& value)
    : variableType(type), identifier(std::move(id)) {
    SetValue(value);
}

void LocalVariable::SetValue(const Value& val) {
    if (!val.IsNull() && TypeConversions::isStruct(val.GetType())) {
        currentValue = TypeConversions::ShallowCopyValues(val, currentValue);
        return;
    }
    currentValue = val;
}

}  // namespace WexScript
