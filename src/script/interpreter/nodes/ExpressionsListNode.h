#pragma once
// A holder of argument, element and type-argument lists that other nodes take
// apart at build time (and nested array initializers at run time). It has no
// value of its own: evaluating it fails. Its errors are muted.
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class ExpressionsListNode : public ASTNode {
public:
    explicit ExpressionsListNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "ExpressionsListNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    std::vector<NodePtr> expressions;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    bool MuteErrors() const override { return true; }
};

}  // namespace WexScript
