#pragma once
// An if statement: the branch taken runs in a plain child frame, so names it
// declares end with it. A branch that declares nothing runs in the parent's
// frame, with the recorded caller instance of a frame of its own.
#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class ConditionalNode : public ASTNode {
public:
    ConditionalNode(int line, NodePtr c, NodePtr t, NodePtr e = nullptr)
        : ASTNode(line), conditionExpression(std::move(c)), thenStatement(std::move(t)), elseStatement(std::move(e)) {
        _statement = Statement::If;
    }
    // The parts go in the order they were built (the members' own order
    // would free the tree backwards through memory, at about twice the cost).
    ~ConditionalNode() override {
        conditionExpression.reset();
        thenStatement.reset();
        elseStatement.reset();
    }
    std::string_view NodeName() const override { return "ConditionalNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(conditionExpression.get());
        out.push_back(thenStatement.get());
        out.push_back(elseStatement.get());
    }

    NodePtr conditionExpression;
    NodePtr thenStatement;  // optional
    NodePtr elseStatement;  // optional

    // Evaluate, as a statement (RunStatement).
    void Run(ExecutionContext& context) {
        RunEvaluated([&] { RunBranch(context); });
    }

protected:
    Value _Evaluate(ExecutionContext& context) override;

private:
    // Whether a branch declares a variable, found once per branch node.
    struct BranchFrame {
        const ASTNode* branch = nullptr;
        bool declares = true;
    };
    void RunBranch(ExecutionContext& context);
    // A branch with a caller instance of the parent's set aside, and one with a frame of its own.
    [[gnu::noinline]] static void RunAside(ASTNode& branch, ExecutionContext& context);
    [[gnu::noinline]] static void RunInFrame(ASTNode& branch, ExecutionContext& context);
    static bool NeedsFrame(const ASTNode& branch, BranchFrame& known);
    BranchFrame _thenFrame;
    BranchFrame _elseFrame;
};

}  // namespace WexScript
