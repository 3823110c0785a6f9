/*
 * Looks up the types named in member signatures on first use and keeps each one found, so a type
 * may be registered after the members that mention it. ReturnType and ToString go through TryGet:
 * an unresolved result prints as System.Void, an unresolved parameter as null.
 */
#include "engine/reflect/Members.h"

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::reflect {

const Type* TypeRef::Get() const {
    if (!type_ && cpp_) type_ = TypeOfCpp(*cpp_);
    if (!type_ && resolve_) type_ = resolve_();
    return type_;
}

const Type* TypeRef::TryGet() const noexcept {
    if (!type_ && cpp_) type_ = TypeRegistry::Instance().FindCpp(*cpp_);
    if (!type_ && resolve_) {
        try {
            type_ = resolve_();
        } catch (...) {
            // Nothing is cached, so a later call tries again.
            return nullptr;
        }
    }
    return type_;
}

const Type* MethodInfo::ReturnType() const {
    const Type* t = returnType.Empty() ? nullptr : returnType.TryGet();
    return t ? t : Builtins().Void;
}

std::string MethodInfo::ToString() const {
    std::string s = ReturnType()->FullName() + " " + name + "(";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) s += ", ";
        const Type* t = params[i].type.TryGet();
        s += t ? t->FullName() : "null";
    }
    return s + ")";
}

}  // namespace engine::reflect
