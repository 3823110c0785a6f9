#pragma once
// «a ?? b»: the value of `a` when it is not null, else the value of `b`
// (evaluated only then).
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class NullCoalescingNode : public ASTNode {
public:
    NullCoalescingNode(int line, NodePtr a, NodePtr b) : ASTNode(line), expressionA(std::move(a)), expressionB(std::move(b)) {}
    std::string_view NodeName() const override { return "NullCoalescingNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(expressionA.get());
        out.push_back(expressionB.get());
    }

    NodePtr expressionA, expressionB;

protected:
    Value _Evaluate(ExecutionContext& context) override {
        Value a = Require(expressionA).Evaluate(context);
        if (!a.IsNull()) return a;
        return Require(expressionB).Evaluate(context);
    }
    std::string ErrorContext() const override { return "Operator: ??"; }
};

}  // namespace WexScript
