#pragma once
// A method group: every public method of a type with one name, in listing
// order (the type's own methods, instance and static, then the public instance
// methods it inherits). Groups are made and cached by
// TypeConversions::ResolveMethod and live for the life of the application; as
// a script value a group is shared, never copied.
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class MethodDesc {
public:
    // Collects the overloads of `parentType` named `name` ("(Anonymous)" for an empty name).
    MethodDesc(const Type* parentType, std::string name);

    std::vector<const MethodInfo*> overloads;
    const Type* _parentType = nullptr;
    std::string _name;

    // The best overload for arguments of these run-time types (nullptr for a
    // null argument): lowest ParamsCompatibilityScore, plus the return type's
    // conversion score when `returnType` is given; the first in listing order
    // among equals; a score of 0 ends the search. A generic definition takes
    // part only when `genericParams` has exactly its number of type
    // parameters, and is then closed over them. nullptr when none fits.
    std::shared_ptr<const MethodInfo> resolveMethod(TypeList types, TypeList genericParams, const Type* returnType) const;

    // Parent type's full name (or "null"), ".", the name, " (", count, " overloads)".
    std::string ToString() const;

    // The group as a script value, and back (nullptr when `v` is not a group).
    static Value ToValue(const std::shared_ptr<MethodDesc>& desc);
    static MethodDesc* FromValue(const Value& v);
    // The registered type of method-group values ("WexScript.MethodDesc").
    static const Type* ValueType();
};

}  // namespace WexScript
