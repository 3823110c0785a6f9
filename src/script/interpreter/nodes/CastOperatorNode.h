#pragma once
// «(type) expression»: ConvertType to the cast type (reals round to the
// nearest integer, ties to even).
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class CastOperatorNode : public ASTNode {
public:
    CastOperatorNode(int line, const Type* type, NodePtr expr) : ASTNode(line), castType(type), expression(std::move(expr)) {}
    std::string_view NodeName() const override { return "CastOperatorNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(expression.get()); }

    const Type* castType = nullptr;
    NodePtr expression;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override { return "CastType: " + (castType ? castType->FullName() : std::string("null")); }
};

}  // namespace WexScript
