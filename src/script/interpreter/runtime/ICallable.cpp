/*
 * Registers the callable interface type on first use and checks script values against it to get
 * their ICallable.
 */
#include "script/interpreter/runtime/ICallable.h"

#include "engine/reflect/Register.h"

namespace WexScript {

const Type* ICallable::InterfaceType() {
    static const Type* type = engine::reflect::Register<ICallable>("WexScript.ICallable", engine::reflect::TypeKind::Interface).Get();
    return type;
}

ICallable* ICallable::FromValue(const Value& v) {
    const Type* t = v.GetType();
    if (!t || !InterfaceType()->IsAssignableFrom(t)) return nullptr;
    void* p = v.Pointer();
    if (!p) return nullptr;
    // The ICallable base may lie at another address than p, hence CastPointer.
    return static_cast<ICallable*>(t->CastPointer(p, InterfaceType()));
}

}  // namespace WexScript
