/*
 * Gives the prefix operators their own evaluation on top of the operand, decoded step and in-place
 * run they share with the postfix ones.
 */
#pragma once
// A prefix operator: "-", "!", "~", "++" and "--"; any other ("+", "&", "*") fails.
#include <string>

#include "script/interpreter/nodes/StepOperatorNode.h"

namespace WexScript {

class UnaryOperatorNode : public StepOperatorNode {
public:
    UnaryOperatorNode(int line, std::string op, NodePtr expr)
        : StepOperatorNode(line, std::move(op), std::move(expr)) {
        // "-", "!" and "~" keep Statement::None, so as statements they are evaluated the ordinary
        // way.
        if (_step != Step::None) _statement = Statement::PreStep;
    }
    std::string_view NodeName() const override { return "UnaryOperatorNode"; }

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
