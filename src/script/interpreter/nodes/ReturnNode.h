#pragma once
// return: marks the frames up to the nearest call frame and stores the value
// there; without a call frame (top level) the value is dropped.
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class ReturnNode : public ASTNode {
public:
    explicit ReturnNode(int line, NodePtr value = nullptr) : ASTNode(line), returnValue(std::move(value)) {
        _statement = Statement::Return;
    }
    std::string_view NodeName() const override { return "ReturnNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(returnValue.get()); }

    NodePtr returnValue;  // optional

    // Evaluate, as a statement (RunStatement).
    void Run(ExecutionContext& context) {
        RunEvaluated([&] { Store(context); });
    }

protected:
    Value _Evaluate(ExecutionContext& context) override {
        Store(context);
        return Value();
    }

private:
    [[gnu::always_inline]] void Store(ExecutionContext& context) {
        if (!returnValue) return context.Return(Value());
        ASTNode& value = *returnValue;
        // A found variable is stored from where it is, with the step its read
        // in place counts; anything else as ChildValue gives it.
        if (value.LeafKind() == Leaf::Variable)
            if (LocalVariable* v = static_cast<IdentifierNode&>(value).FindOperand(context))
                if (ExecutionGuard::LeafStep()) return context.Return(v->currentValue);
        context.Return(ChildValue(value, context));
    }
};

}  // namespace WexScript
