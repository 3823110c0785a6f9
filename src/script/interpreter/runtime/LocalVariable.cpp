#include "script/interpreter/runtime/LocalVariable.h"

#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

LocalVariable::LocalVariable(std::string id, const Type* type, const Value& value)
    : variableType(type), identifier(std::move(id)) {
    SetValue(value);
}

LocalVariable::~LocalVariable() { DeepRelease::Release(currentValue); }

void LocalVariable::SetValue(const Value& val) {
    if (val.IsPlain() && currentValue.IsPlain() && !TypeConversions::isStruct(val.GetType())) {
        currentValue = val;
        return;
    }
    if (!val.IsNull() && TypeConversions::isStruct(val.GetType())) {
        currentValue = TypeConversions::ShallowCopyValues(val, currentValue);
        return;
    }
    Value next = val;  // `val` may be this variable's own value
    Value old = std::move(currentValue);
    currentValue = std::move(next);
    DeepRelease::Release(old);
}

}  // namespace WexScript
