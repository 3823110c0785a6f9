#pragma once
// A variable declaration: declares a new variable of `variableType` in the
// current frame ("$" names in the top frame), initialised with the converted
// value of `initializer`, or with the type's default without one.
#include <string>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class LocalVariableDefinition : public ASTNode {
public:
    LocalVariableDefinition(int line, const Type* type, std::string id, NodePtr init = nullptr)
        : ASTNode(line), variableType(type), identifier(std::move(id)), initializer(std::move(init)) {}
    std::string_view NodeName() const override { return "LocalVariableDefinition"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(initializer.get()); }

    const Type* variableType = nullptr;
    std::string identifier;
    NodePtr initializer;

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
