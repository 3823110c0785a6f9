#include "script/interpreter/nodes/StatementsListNode.h"

#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

void StatementsListNode::Children(std::vector<const ASTNode*>& out) const {
    for (const NodePtr& s : statements) out.push_back(s.get());
}

// Inline in both callers: a function body runs through RunWrapped, one native frame less.
[[gnu::always_inline]] inline void StatementsListNode::RunStatements(ExecutionContext& context) {
    for (const NodePtr& s : statements) {
        RunStatement(Require(s), context);
        if (context.NeedBreak()) break;
    }
}

void StatementsListNode::RunWrapped(ExecutionContext& context) {
    // Evaluate's step and nesting; its error line is muted, and every
    // failure that reaches here has passed a statement's own wrapper.
    ExecutionGuard::Step();
    ExecutionGuard::Nesting nesting;
    RunStatements(context);
}

Value StatementsListNode::_Evaluate(ExecutionContext& context) {
    RunStatements(context);
    return Value();
}

}  // namespace WexScript
