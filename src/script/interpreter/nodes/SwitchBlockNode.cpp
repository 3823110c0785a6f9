/*
 * Runs a switch in one loop frame, where the marks of break and continue stop, and runs each
 * entered section's statements in a fresh child frame. The condition is evaluated once, and its
 * value is handed to CanEnter section by section until one matches.
 */
#include "script/interpreter/nodes/SwitchBlockNode.h"

#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

void SwitchBlockNode::Children(std::vector<const ASTNode*>& out) const {
    out.push_back(conditionExpression.get());
    for (const SwitchSection& s : sections) {
        out.push_back(s.label.get());
        for (const NodePtr& l : s.extraLabels) out.push_back(l.get());
        out.push_back(s.statements.get());
    }
}

Value SwitchBlockNode::_Evaluate(ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(true, false);
    Value expr = Require(conditionExpression).Evaluate(frame);
    bool running = false;
    for (const SwitchSection& section : sections) {
        // Once a section has run, later labels are not evaluated: for value 1, «case 1: case 2:»
        // in two sections tests only the first.
        if (!running && !section.CanEnter(expr, frame)) continue;
        running = true;
        if (section.statements) {
            ExecutionContext body = frame.CreateSubContext(false, false);
            section.statements->Evaluate(body);
        }
        if (frame.NeedBreak()) break;
    }
    return Value();
}

}  // namespace WexScript
