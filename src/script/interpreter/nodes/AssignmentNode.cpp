#include "script/interpreter/nodes/AssignmentNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

AssignmentNode::AssignmentNode(int line, NodePtr target, std::string op, NodePtr expr)
    : ASTNode(line), operatorStr(std::move(op)), variable(std::move(target)), expression(std::move(expr)) {
    static constexpr std::string_view kCompound[] = {"+=", "-=", "*=", "/=", "&=", "|="};
    if (operatorStr == "=") _operation = "=";
    for (std::string_view c : kCompound)
        if (operatorStr == c) _operation = c.substr(0, 1);
    _plain = _operation == "=";
    if (!_plain) _op = DecodeOperator(_operation);
}

Value AssignmentNode::_Evaluate(ExecutionContext& context) {
    Value value = ChildValue(Require(expression), context);
    if (_operation.empty()) throw ScriptException("Unhandled operator " + operatorStr);
    if (_plain) return StoreThrough(Require(variable), value, context);
    Value current = ChildValue(Require(variable), context);
    return StoreThrough(*variable, TypeConversions::Operation(current, value, _op, _operation), context);
}

}  // namespace WexScript
