#pragma once
// «new T(...)», «new T[n]», «new T[] { ... }», «new List<T> { ... }»:
// instances through the constructor the argument types choose, arrays of
// any rank with their lengths or an initializer, and lists filled by a
// collection initializer.
#include <memory>
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class ObjectCreationNode : public ASTNode {
public:
    ObjectCreationNode(int line, const Type* type) : ASTNode(line), objectType(type) {}
    std::string_view NodeName() const override { return "ObjectCreationNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    const Type* objectType = nullptr;
    // Absent (null) unless written.
    std::unique_ptr<std::vector<NodePtr>> parametters;
    std::unique_ptr<std::vector<NodePtr>> arrayInitializer;
    std::unique_ptr<std::vector<NodePtr>> arrayDimentions;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    std::string ErrorContext() const override;

private:
    Value CreateArray(ExecutionContext& context);
    Value CreateObject(ExecutionContext& context);
};

}  // namespace WexScript
