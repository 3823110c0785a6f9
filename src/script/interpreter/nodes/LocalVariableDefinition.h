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
        : ASTNode(line), variableType(type), identifier(std::move(id)), initializer(std::move(init)) {
        _hash = std::hash<std::string_view>{}(identifier);
    }
    std::string_view NodeName() const override { return "LocalVariableDefinition"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(initializer.get()); }

    const Type* variableType = nullptr;
    const std::string identifier;  // fixed at construction: its lookup hash is computed once
    NodePtr initializer;

protected:
    Value _Evaluate(ExecutionContext& context) override;

private:
    size_t _hash;
};

}  // namespace WexScript
