#pragma once
// «variable.name»: a public field, else a property, else a method group
// (recording the instance for the call that follows), else a component of a
// scene object; looked up on every evaluation. On a type value the access is
// static. Assigning a field of a structure read through an indexer writes
// the structure back where it was read from.
#include <string>
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class MemberAccessNode : public ASTNode {
public:
    MemberAccessNode(int line, NodePtr var, std::string n) : ASTNode(line), variable(std::move(var)), name(std::move(n)) {}
    std::string_view NodeName() const override { return "MemberAccessNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(variable.get()); }

    NodePtr variable;
    std::string name;
    std::vector<const Type*> genericParametters;  // empty: none written
    bool hasGenericParametters = false;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    Value _Set(const Value& value, ExecutionContext& context) override;
    std::string ErrorContext() const override;

private:
    // The instance (null for static access) and its type.
    void Target(ExecutionContext& context, Value& instance, const Type*& type);
    void WriteBackStruct(const Value& parent, ExecutionContext& context);
};

}  // namespace WexScript
