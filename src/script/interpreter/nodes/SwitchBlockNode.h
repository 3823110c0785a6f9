#pragma once
// A switch: sections are tested in order; once one runs, every following
// section runs too (fall-through) until break, continue or return ends the
// switch. A default section is entered whenever it is reached.
#include <vector>

#include "script/interpreter/nodes/SwitchSection.h"

namespace WexScript {

class SwitchBlockNode : public ASTNode {
public:
    explicit SwitchBlockNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "SwitchBlockNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    NodePtr conditionExpression;
    std::vector<SwitchSection> sections;

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
