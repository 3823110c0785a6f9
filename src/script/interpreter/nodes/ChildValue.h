#pragma once
// A child's value as its Evaluate gives it. A constant, and a name that
// finds a variable, are read in place: same value, same step counted, no
// virtual call. Anything else (a name that is a type or a scene object, a
// leaf whose step would fail) goes through Evaluate.
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

namespace WexScript {

// The ordinary path, kept out of line so that the in-place reads stay small.
[[gnu::noinline]] inline Value EvaluateNode(ASTNode& node, ExecutionContext& context) { return node.Evaluate(context); }

[[gnu::always_inline]] inline Value ChildValue(ASTNode& node, ExecutionContext& context) {
    switch (node.LeafKind()) {
        case ASTNode::Leaf::Literal:
            if (ExecutionGuard::LeafStep()) return static_cast<LitteralNode&>(node).value;
            break;
        case ASTNode::Leaf::Variable:
            if (LocalVariable* v = static_cast<IdentifierNode&>(node).FindOperand(context))
                if (ExecutionGuard::LeafStep()) return v->currentValue;
            break;
        case ASTNode::Leaf::Operation: return static_cast<BinaryOperatorNode&>(node).InPlace(context);
        case ASTNode::Leaf::None: break;
    }
    return EvaluateNode(node, context);
}

// `node.Set(value, context)`, done in place for a variable when it can be
// (IdentifierNode::TryStoreInPlace), counting the same step.
inline Value StoreThrough(ASTNode& node, const Value& value, ExecutionContext& context) {
    // One named result for every path, made in the caller's place (see AssignPlain).
    Value stored;
    if (node.LeafKind() != ASTNode::Leaf::Variable || !static_cast<IdentifierNode&>(node).TryStoreInPlace(value, context, stored))
        stored = node.Set(value, context);
    return stored;
}

}  // namespace WexScript
