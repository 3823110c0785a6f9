/*
 * Compares a switch's value with a section's labels in order, up to the first match. A default
 * section answers before Require, as its label may be absent.
 */
#include "script/interpreter/nodes/SwitchSection.h"

#include "script/interpreter/nodes/Truth.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

bool SwitchSection::CanEnter(const Value& expr, ExecutionContext& context) const {
    if (isDefault) return true;
    if (Truth(TypeConversions::Operation(expr, Require(label).Evaluate(context), "=="))) return true;
    for (const NodePtr& l : extraLabels)
        if (Truth(TypeConversions::Operation(expr, Require(l).Evaluate(context), "=="))) return true;
    return false;
}

}  // namespace WexScript
