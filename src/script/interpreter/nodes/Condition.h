#pragma once
// The truth of a condition (if, "?:", the loops) as Truth(ChildValue(...))
// gives it; a comparison over in-place leaves is computed and counted in
// place without making its boolean value.
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/Truth.h"

namespace WexScript {

[[gnu::always_inline]] inline bool Condition(ASTNode& node, ExecutionContext& context) {
    bool truth = false;
    if (node.LeafKind() == ASTNode::Leaf::Operation && static_cast<BinaryOperatorNode&>(node).TruthInPlace(context, truth))
        return truth;
    return Truth(ChildValue(node, context));
}

// A loop pass's step, then the condition's truth: both counted at once when
// the condition is computed in place.
[[gnu::always_inline]] inline bool PassCondition(const NodePtr& condition, ExecutionContext& context) {
    bool truth = false;
    if (condition && condition->LeafKind() == ASTNode::Leaf::Operation &&
        static_cast<BinaryOperatorNode&>(*condition).TruthInPlace(context, truth, 1))
        return truth;
    ExecutionGuard::Step();
    return Condition(Require(condition), context);
}

}  // namespace WexScript
