#pragma once
// The variable a name leaf (an IdentifierNode read as Leaf::Variable) finds,
// for the nodes that store into it in place: the name's own remembered
// lookup (IdentifierNode::FindVariable), checked inline, looked up out of
// line.
#include "script/interpreter/nodes/IdentifierNode.h"

namespace WexScript {

// `child` must be a Leaf::Variable name.
[[gnu::always_inline]] inline LocalVariable* NameVariable(const NodePtr& child, const ExecutionContext& context) {
    return static_cast<const IdentifierNode&>(*child).FindVariable(context);
}

}  // namespace WexScript
