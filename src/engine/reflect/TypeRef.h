#pragma once
// A member's type, named by its C++ type and resolved on first use, so a class
// may list members whose types register later.
#include <typeindex>
#include <typeinfo>

namespace engine::reflect {

class Type;

class TypeRef {
public:
    TypeRef() = default;  // no type (a method without a result)
    TypeRef(const Type* t) : type_(t) {}
    explicit TypeRef(const std::type_info& cpp) : cpp_(&cpp) {}
    // Resolved by a function (closed generic types have no C++ type of their own).
    explicit TypeRef(const Type* (*resolve)()) : resolve_(resolve) {}

    // The registered type; fails with a ReflectError when the C++ type was never registered.
    const Type* Get() const;
    // The same, or nullptr when the C++ type was never registered.
    const Type* TryGet() const noexcept;
    bool Empty() const { return type_ == nullptr && cpp_ == nullptr && resolve_ == nullptr; }

private:
    mutable const Type* type_ = nullptr;
    const std::type_info* cpp_ = nullptr;
    const Type* (*resolve_)() = nullptr;
};

}  // namespace engine::reflect
