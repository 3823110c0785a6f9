#pragma once
// while, for and do loops. One loop frame holds the whole loop, so names
// declared in the body persist from pass to pass. Every pass counts against
// the step budget, also one that evaluates nothing («for(;;);»). A for
// loop's «i++» and the next pass's «i < n» run as one when both run in place.
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

enum class LoopType : int32_t { WhileLoop = 0, ForLoop = 1, DoWhileLoop = 2 };

class LoopNode : public ASTNode {
public:
    LoopNode(int line, LoopType type) : ASTNode(line), loopType(type) {}
    std::string_view NodeName() const override { return "LoopNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(initialization.get());
        out.push_back(condition.get());
        out.push_back(increment.get());
        out.push_back(statements.get());
    }

    LoopType loopType;
    NodePtr initialization;  // optional (for)
    NodePtr condition;       // optional in a for loop: true
    NodePtr increment;       // optional (for)
    NodePtr statements;      // optional

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
