#pragma once
// A prefix operator: "-", "!", "~", "++" and "--"; any other ("+", "&", "*") fails.
#include <string>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class UnaryOperatorNode : public ASTNode {
public:
    UnaryOperatorNode(int line, std::string op, NodePtr expr)
        : ASTNode(line), operatorStr(std::move(op)), expression(std::move(expr)) {}
    std::string_view NodeName() const override { return "UnaryOperatorNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(expression.get()); }

    std::string operatorStr;
    NodePtr expression;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override { return "Operator: " + operatorStr; }
};

}  // namespace WexScript
