/*
 * Exposes the held expressions to tree walks in list order, null entries included, and answers
 * evaluation with a NotSupported error whatever the context.
 */
#include "script/interpreter/nodes/ExpressionsListNode.h"

#include "engine/reflect/ReflectError.h"

namespace WexScript {

void ExpressionsListNode::Children(std::vector<const ASTNode*>& out) const {
    for (const NodePtr& e : expressions) out.push_back(e.get());
}

Value ExpressionsListNode::_Evaluate(ExecutionContext&) {
    throw engine::reflect::ReflectError(engine::reflect::ErrorKind::NotSupported, "The method or operation is not implemented.");
}

}  // namespace WexScript
