#pragma once
// A postfix "++" or "--": stores the changed value, yields the old one.
#include <string>

#include "script/interpreter/nodes/StepOperatorNode.h"

namespace WexScript {

class PostOperatorNode : public StepOperatorNode {
public:
    PostOperatorNode(int line, NodePtr expr, std::string op)
        : StepOperatorNode(line, std::move(op), std::move(expr)) {
        _statement = Statement::PostStep;
    }
    std::string_view NodeName() const override { return "PostOperatorNode"; }

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
