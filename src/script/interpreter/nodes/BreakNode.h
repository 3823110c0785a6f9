#pragma once
// break: marks the frames up to the nearest loop, switch or call frame.
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class BreakNode : public ASTNode {
public:
    explicit BreakNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "BreakNode"; }

protected:
    Value _Evaluate(ExecutionContext& context) override {
        context.Break();
        return Value();
    }
};

}  // namespace WexScript
