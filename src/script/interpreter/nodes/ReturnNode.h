#pragma once
// return: marks the frames up to the nearest call frame and stores the value
// there; without a call frame (top level) the value is dropped.
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class ReturnNode : public ASTNode {
public:
    explicit ReturnNode(int line, NodePtr value = nullptr) : ASTNode(line), returnValue(std::move(value)) {}
    std::string_view NodeName() const override { return "ReturnNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(returnValue.get()); }

    NodePtr returnValue;  // optional

protected:
    Value _Evaluate(ExecutionContext& context) override {
        context.Return(returnValue ? ChildValue(*returnValue, context) : Value());
        return Value();
    }
};

}  // namespace WexScript
