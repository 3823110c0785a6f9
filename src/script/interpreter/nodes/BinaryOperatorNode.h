#pragma once
// A two-operand operator: "&&" and "||" short-circuit on truth values; "is"
// and "as" test and convert against the type of their TypeNode operand by
// conversion score; every other operator is TypeConversions::Operation.
#include <string>

#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/OperatorCode.h"

namespace WexScript {

class BinaryOperatorNode : public ASTNode {
public:
    BinaryOperatorNode(int line, NodePtr a, std::string op, NodePtr b);
    std::string_view NodeName() const override { return "BinaryOperatorNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(expressionA.get());
        out.push_back(expressionB.get());
    }

    const std::string operatorStr;
    NodePtr expressionA;
    NodePtr expressionB;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override { return "Operator: " + operatorStr; }

private:
    enum class Kind { And, Or, Is, As, Other };
    const Type* RightType() const;
    Kind _kind;
    OperatorCode _op = OperatorCode::Other;
};

}  // namespace WexScript
