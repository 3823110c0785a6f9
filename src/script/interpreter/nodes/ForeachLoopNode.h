#pragma once
// foreach: one loop frame holding the loop variable; the elements, taken at
// the start (a list's items shared, not copied, until the list changes), are
// stored in it unconverted (structures copied).
#include <memory>

#include "script/interpreter/nodes/LocalVariableDefinition.h"

namespace WexScript {

class ForeachLoopNode : public ASTNode {
public:
    explicit ForeachLoopNode(int line) : ASTNode(line) {}
    std::string_view NodeName() const override { return "ForeachLoopNode"; }
    void Children(std::vector<const ASTNode*>& out) const override {
        out.push_back(localVariable.get());
        out.push_back(collection.get());
        out.push_back(statements.get());
    }

    std::shared_ptr<LocalVariableDefinition> localVariable;
    NodePtr collection;
    NodePtr statements;  // optional

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
