#pragma once
// «variable.name»: a public field, else a property, else a method group
// (recording the instance for the call that follows), else a component of a
// scene object. The target is evaluated every time; what the name finds on
// its type is kept until the type or the registry differs (the answer cannot
// change before). The component lookup runs every time. On a type value the access is
// static. Assigning a field of a structure read through an indexer writes
// the structure back where it was read from.
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class MethodDesc;

class MemberAccessNode : public ASTNode {
public:
    MemberAccessNode(int line, NodePtr var, std::string n) : ASTNode(line), variable(std::move(var)), name(std::move(n)) {}
    std::string_view NodeName() const override { return "MemberAccessNode"; }
    void Children(std::vector<const ASTNode*>& out) const override { out.push_back(variable.get()); }

    NodePtr variable;
    std::string name;
    std::vector<const Type*> genericParametters;  // empty: none written
    bool hasGenericParametters = false;

    // For a call: the method group this access yields, found without making
    // a value, when the target is a name that finds a variable (an instance,
    // or a type value) or a type, and the member is a method group. Counts
    // the steps of this node and its name, records the instance in the frame
    // as evaluation does, and returns the group; otherwise nothing is
    // counted or changed and nullptr is returned (evaluate the ordinary way).
    MethodDesc* GroupInPlace(ExecutionContext& context);
    // The group GroupInPlace finds when its target is a type (no instance),
    // with nothing counted or recorded; nullptr otherwise.
    MethodDesc* StaticGroup(ExecutionContext& context);

protected:
    Value _Evaluate(ExecutionContext& context) override;
    Value _Set(const Value& value, ExecutionContext& context) override;
    std::string ErrorContext() const override;

private:
    // GroupInPlace's lookup, nothing counted or recorded; `found` is the
    // instance's value when the target holds one.
    [[gnu::always_inline]] MethodDesc* FindGroup(ExecutionContext& context, const Value*& found);
    // The instance (null for static access) and its type.
    void Target(ExecutionContext& context, Value& instance, const Type*& type);
    void WriteBackStruct(const Value& parent, ExecutionContext& context);

    // What the name finds on the last type it was looked up on, found again
    // when the type differs or the registry has changed since: the field or
    // else the property, and the method group (made at the first need).
    struct Members {
        const Type* type = nullptr;
        uint64_t generation = 0;
        const FieldInfo* field = nullptr;
        const PropertyInfo* property = nullptr;
        std::shared_ptr<MethodDesc> group;
        bool groupResolved = false;
    };
    const Members& MembersOf(const Type* type);
    const std::shared_ptr<MethodDesc>& GroupOf(const Type* type);
    Members _members;
};

}  // namespace WexScript
