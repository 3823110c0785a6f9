#pragma once
// A statement whose value is dropped (a statement list's entries, a loop's
// body, initializer and increment, an if's branch). The common statements
// run in place without a virtual call when they can (an assignment of a
// number, «i++»), counting exactly the steps of their evaluation; a
// statement list runs its own loop. Anything else is evaluated.
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/ConditionalNode.h"
#include "script/interpreter/nodes/PostOperatorNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/UnaryOperatorNode.h"
#include "script/interpreter/runtime/DeepRelease.h"

namespace WexScript {

// The ordinary path, kept out of line so that the in-place runs stay small.
[[gnu::noinline]] inline void EvaluateStatement(ASTNode& node, ExecutionContext& context) {
    Value dropped = node.Evaluate(context);
    DeepRelease::Release(dropped);
}

// The statement done in place, with `outerSteps` steps of enclosing nodes
// `outerLevels` deep counted at once; false, nothing counted or changed,
// when it must be evaluated.
[[gnu::always_inline]] inline bool RunInPlace(ASTNode& node, ExecutionContext& context, int64_t outerSteps = 0, int outerLevels = 0) {
    switch (node.StatementKind()) {
        case ASTNode::Statement::Assignment: return static_cast<AssignmentNode&>(node).RunInPlace(context, outerSteps, outerLevels);
        case ASTNode::Statement::PostStep: return static_cast<PostOperatorNode&>(node).RunInPlace(context, outerSteps, outerLevels);
        case ASTNode::Statement::PreStep: return static_cast<UnaryOperatorNode&>(node).RunInPlace(context, outerSteps, outerLevels);
        case ASTNode::Statement::List:
        case ASTNode::Statement::Return:
        case ASTNode::Statement::If:
        case ASTNode::Statement::None: break;
    }
    return false;
}

// A lone statement done in place counts the list's step and level with its own.
[[gnu::always_inline]] inline void StatementsListNode::Run(ExecutionContext& context) {
    if (statements.size() == 1 && statements[0] && RunInPlace(*statements[0], context, 1, 1)) return;
    RunWrapped(context);
}

[[gnu::always_inline]] inline void RunStatement(ASTNode& node, ExecutionContext& context) {
    switch (node.StatementKind()) {
        case ASTNode::Statement::List: return static_cast<StatementsListNode&>(node).Run(context);
        case ASTNode::Statement::Return: return static_cast<ReturnNode&>(node).Run(context);
        case ASTNode::Statement::If: return static_cast<ConditionalNode&>(node).Run(context);
        default: break;
    }
    if (!RunInPlace(node, context)) EvaluateStatement(node, context);
}

}  // namespace WexScript
