#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

Value AssignmentNode::_Evaluate(ExecutionContext& context) {
    Value value = Require(expression).Evaluate(context);
    if (operatorStr == "=") return Require(variable).Set(value, context);
    static constexpr std::string_view kCompound[] = {"+=", "-=", "*=", "/=", "&=", "|="};
    for (std::string_view op : kCompound) {
        if (operatorStr != op) continue;
        Value current = Require(variable).Evaluate(context);
        Value combined = TypeConversions::Operation(current, value, op.substr(0, 1));
        return variable->Set(combined, context);
    }
    throw ScriptException("Unhandled operator " + operatorStr);
}

}  // namespace WexScript
