/*
 * Holds the failure paths of unboxing and the step that turns a value into instance memory. Each
 * failure leaves as a ReflectError whose kind tells null, destroyed and mismatched values apart.
 */
#include "engine/reflect/ValueTraits.h"

#include "engine/reflect/Register.h"

namespace engine::reflect {

void ThrowCannotConvert(const Value& v, const Type* wanted) {
    std::string from = v.GetType() ? v.GetType()->FullName() : "null";
    throw ReflectError(ErrorKind::Argument,
                       "Object of type '" + from + "' cannot be converted to type '" + wanted->FullName() + "'.");
}

void ThrowDestroyed(const Type* t) {
    throw ReflectError(ErrorKind::Destroyed, "Object of type " + t->FullName() + " was destroyed");
}

void* InstancePointer(const Value& v, const Type* wanted) {
    if (v.IsNull()) throw ReflectError(ErrorKind::NullReference, "Object reference not set to an instance of an object.");
    void* p = v.Pointer();
    // Liveness is asked only once the pointer is missing, so a destroyed object is reported as
    // destroyed and not as a failed conversion.
    if (!p) {
        if (!v.IsAlive()) ThrowDestroyed(v.GetType());
        ThrowCannotConvert(v, wanted);  // a number, enumeration value or type value has no instance memory
    }
    // Callers static_cast the result straight to the wanted C++ type, so they need this address
    // and not p: a base can sit at an offset inside the object.
    void* cast = v.GetType()->CastPointer(p, wanted);
    if (!cast) ThrowCannotConvert(v, wanted);
    return cast;
}

void ThrowWrongType(const Value& v, const Type* wanted) {
    if (v.IsNull()) throw ReflectError(ErrorKind::NullReference, "Object reference not set to an instance of an object.");
    ThrowCannotConvert(v, wanted);
}

namespace detail {
void ThrowParameterCount() { throw ReflectError(ErrorKind::Argument, "Parameter count mismatch."); }
}  // namespace detail

}  // namespace engine::reflect
