#pragma once
// continue: marks the frames up to the nearest loop, switch or call frame.
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class ContinueNode : public ASTNode {
public:
    explicit ContinueNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "ContinueNode"; }

protected:
    Value _Evaluate(ExecutionContext& context) override {
        context.Continue();
        return Value();
    }
};

}  // namespace WexScript
