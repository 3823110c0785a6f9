/*
 * Owns the three operands of a conditional operator and exposes them to tree walks in source
 * order.
 */
#pragma once
// «condition ? a : b»: only the chosen branch is evaluated.
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class ConditionalExpression : public ASTNode {
public:
    ConditionalExpression(int line, NodePtr c, NodePtr t, NodePtr f)
        : ASTNode(line), condition(std::move(c)), trueExpression(std::move(t)), falseExpression(std::move(f)) {}
    std::string_view NodeName() const override { return "ConditionalExpression"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(condition.get());
        out.push_back(trueExpression.get());
        out.push_back(falseExpression.get());
    }

    // The condition and the branch chosen pass through Require when evaluated; a null in the other
    // branch goes unnoticed in that pass.
    NodePtr condition, trueExpression, falseExpression;

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
