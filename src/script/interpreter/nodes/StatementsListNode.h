#pragma once
// Statements run in order in the given frame, stopping once the frame is
// marked by break, continue or return. Its errors are muted.
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class StatementsListNode : public ASTNode {
public:
    explicit StatementsListNode(int line) : ASTNode(line) { _statement = Statement::List; }
    std::string_view NodeName() const override { return "StatementsListNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    std::vector<NodePtr> statements;

    // What Evaluate does, its value dropped, with no wrapper around it: the
    // list writes no error line of its own (see RunStatement.h).
    void Run(ExecutionContext& context);
    // Evaluate's step and nesting around the statements.
    void RunWrapped(ExecutionContext& context);

protected:
    Value _Evaluate(ExecutionContext& context) override;
    bool MuteErrors() const override { return true; }

private:
    void RunStatements(ExecutionContext& context);
};

}  // namespace WexScript
