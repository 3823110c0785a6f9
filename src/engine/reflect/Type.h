#pragma once
// A registered run-time type: its .NET-style full name ("System.Int32",
// "Nivra.Ramp", "System.Collections.Generic.List`1[System.Int32]",
// "System.Int32[,]"), kind, base type and interfaces, and its public members
// in registration order, which is the listing order that breaks ties between
// equal overloads. Types are made by TypeRegistry and the registration
// templates (Register.h) and live until the process ends; every `const Type*`
// stays valid for good.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Members.h"
#include "engine/reflect/TypeKind.h"

namespace engine::reflect {

class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    const std::string& FullName() const { return fullName_; }
    const std::string& Name() const { return name_; }
    const std::string& Namespace() const { return namespace_; }
    TypeKind Kind() const { return kind_; }
    TypeCode Code() const { return code_; }

    bool IsPrimitive() const { return kind_ == TypeKind::Primitive; }
    bool IsEnum() const { return kind_ == TypeKind::Enum; }
    bool IsArray() const { return kind_ == TypeKind::Array; }
    bool IsInterface() const { return kind_ == TypeKind::Interface; }
    bool IsString() const { return kind_ == TypeKind::String; }
    // Primitives, enumerations and structures (decimal included) are copied by value.
    bool IsValueType() const { return kind_ == TypeKind::Primitive || kind_ == TypeKind::Enum || kind_ == TypeKind::Struct; }
    // Reference types a null may stand for: classes, arrays, text (not interfaces).
    bool IsClassLike() const { return kind_ == TypeKind::Class || kind_ == TypeKind::Array || kind_ == TypeKind::String; }
    // A static class (Math, Mathf, Debug): members only, no instances.
    bool IsStatic() const { return isStatic_; }

    const Type* BaseType() const { return base_; }
    const std::vector<const Type*>& Interfaces() const { return interfaces_; }
    // This type is `other`, a base of it, an interface it implements, or System.Object.
    bool IsAssignableFrom(const Type* other) const;
    // `p` points at an instance of this type; returns it as an instance of
    // `target` (a base or interface), or nullptr when `target` is neither.
    void* CastPointer(void* p, const Type* target) const;

    // Members declared on this type, in registration order.
    const std::deque<FieldInfo>& DeclaredFields() const { return fields_; }
    const std::deque<PropertyInfo>& DeclaredProperties() const { return properties_; }
    const std::deque<MethodInfo>& DeclaredMethods() const { return methods_; }
    const std::deque<ConstructorInfo>& Constructors() const { return constructors_; }

    // A public field: an instance field of this type or its bases, or a
    // static field declared on this type itself.
    const FieldInfo* GetField(std::string_view name) const;
    // A property without index parameters, by the same rule.
    const PropertyInfo* GetProperty(std::string_view name) const;
    // Properties with index parameters, this type's first, then the bases'.
    std::vector<const PropertyInfo*> GetIndexers() const;
    // Methods named `name`: this type's own (instance and static) in order, then
    // the public instance methods inherited from each base in turn.
    std::vector<const MethodInfo*> GetMethods(std::string_view name) const;
    // Instance fields of this type and its bases, bases first (copy, equality).
    std::vector<const FieldInfo*> InstanceFields() const;

    // Enumerations.
    const Type* EnumUnderlyingType() const { return underlying_; }
    const std::vector<EnumEntry>& EnumEntries() const { return enumEntries_; }
    // The name of the first entry holding `v`, or the number in decimal.
    std::string EnumName(int64_t v) const;

    // Generics.
    bool IsGenericTypeDefinition() const { return genericArity_ > 0 && genericArgs_.empty(); }
    int GenericArity() const { return genericArity_; }
    const Type* GenericDefinition() const { return genericDefinition_; }
    const std::vector<const Type*>& GenericArguments() const { return genericArgs_; }
    // Closes a definition; fails (ReflectError) on a wrong count or a non-definition.
    const Type* MakeGenericType(TypeList args) const;

    // Arrays.
    const Type* ElementType() const { return element_; }
    int ArrayRank() const { return rank_; }

    // Tracked liveness: the nearest of this type and its bases that has a
    // tracker (an identity of each object and a test whether that identity
    // is still alive), or nullptr.
    const Type* Tracker() const;
    bool TrackedAlive(uint64_t tag) const { return isAlive_(tag); }
    uint64_t TrackedTag(const void* instance) const { return tagOf_(instance); }

    // The default value: zero, false, an all-zero structure; for a class a new
    // instance through its parameterless constructor, or null without one.
    Value CreateDefault() const;
    // Structures: a new box with a copy of `v`'s fields.
    Value CopyValue(const Value& v) const;
    // Structures: copies `src`'s fields into the box `dest` (same type).
    void AssignValue(const Value& src, const Value& dest) const;
    // The text form: the type's own rule, else its full name.
    std::string ToText(const Value& v) const;

private:
    friend class TypeRegistry;
    friend class TypeBuilder;
    Type() = default;

    std::string fullName_, name_, namespace_;
    TypeKind kind_ = TypeKind::Class;
    TypeCode code_ = TypeCode::Object;
    bool isStatic_ = false;
    const std::type_info* cpp_ = nullptr;

    const Type* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::vector<const Type*> interfaces_;
    std::vector<void* (*)(void*)> toInterface_;

    std::deque<FieldInfo> fields_;
    std::deque<PropertyInfo> properties_;
    std::deque<MethodInfo> methods_;
    std::deque<ConstructorInfo> constructors_;

    const Type* underlying_ = nullptr;
    std::vector<EnumEntry> enumEntries_;

    int genericArity_ = 0;
    const Type* genericDefinition_ = nullptr;
    std::vector<const Type*> genericArgs_;
    std::function<void(class TypeBuilder&, TypeList)> closer_;
    mutable std::map<std::vector<const Type*>, const Type*> closed_;

    const Type* element_ = nullptr;
    int rank_ = 0;

    bool (*isAlive_)(uint64_t) = nullptr;
    uint64_t (*tagOf_)(const void*) = nullptr;

    std::function<Value()> createDefault_;
    std::function<Value(const Value&)> copy_;
    std::function<void(const Value&, const Value&)> assign_;
    std::function<std::string(const Value&)> toText_;
};

}  // namespace engine::reflect
