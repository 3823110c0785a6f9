/*
 * Builds, fills and drops a script variable, with each write, the constructor's included, going
 * through SetValue, which picks between remaking a number in place, copying a structure and
 * replacing the value outright.
 */
#include "script/interpreter/runtime/LocalVariable.h"

#include "script/interpreter/runtime/BlockPool.h"
#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/values/AssignPlain.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

LocalVariable::LocalVariable(std::string id, const Type* type, const Value& value)
    : variableType(type), identifier(std::move(id)) {
    SetValue(value);
}

std::shared_ptr<LocalVariable> LocalVariable::Make(std::string id, const Type* type, const Value& value) {
    return std::allocate_shared<LocalVariable>(PoolAllocator<LocalVariable>(), std::move(id), type, value);
}

LocalVariable::~LocalVariable() { DeepRelease::Release(currentValue); }

void LocalVariable::SetValue(const Value& val) {
    if (val.IsPlain() && currentValue.IsPlain()) {
        // The common numbers are no structures, and are remade from their number (see AssignPlain).
        const Type* t = val.GetType();
        const auto& hot = engine::reflect::detail::gHotTypes;
        if (t && (t == hot.Int32 || t == hot.Int64 || t == hot.Double || t == hot.Boolean)) {
            AssignPlain(currentValue, val);
            return;
        }
        // A plain structure is not assigned here but falls through to the copy below, so that it
        // too goes through ShallowCopyValues.
        if (!TypeConversions::isStruct(t)) {
            currentValue = val;
            return;
        }
    }
    if (!val.IsNull() && TypeConversions::isStruct(val.GetType())) {
        currentValue = TypeConversions::ShallowCopyValues(val, currentValue);
        return;
    }
    Value next = val;  // `val` may be this variable's own value
    // Moving the old value out first leaves its release to DeepRelease, instead of to the
    // assignment that overwrites it.
    Value old = std::move(currentValue);
    currentValue = std::move(next);
    DeepRelease::Release(old);
}

}  // namespace WexScript
