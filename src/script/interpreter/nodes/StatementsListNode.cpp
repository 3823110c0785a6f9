#include "script/interpreter/nodes/StatementsListNode.h"

#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

void StatementsListNode::Children(std::vector<const ASTNode*>& out) const {
    for (const NodePtr& s : statements) out.push_back(s.get());
}

void StatementsListNode::RunWrapped(ExecutionContext& context) {
    // Evaluate's step and nesting; its error line is muted, and every
    // failure that reaches here has passed a statement's own wrapper.
    ExecutionGuard::Step();
    ExecutionGuard::Nesting nesting;
    RunStatements(context);
}

void StatementsListNode::RunStatements(ExecutionContext& context) {
    for (const NodePtr& s : statements) {
        RunStatement(Require(s), context);
        if (context.NeedBreak()) break;
    }
}

Value StatementsListNode::_Evaluate(ExecutionContext& context) {
    RunStatements(context);
    return Value();
}

}  // namespace WexScript
