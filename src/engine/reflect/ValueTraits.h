#pragma once
// Boxing C++ values into Values and back, for the registration glue.
//
//   numbers, bool, char16_t, std::string, engine::Decimal: their System types;
//   Value: passed through (System.Object parameters and results);
//   const Type*: a type value;
//   registered enums: enumeration values;
//   registered structs by value: a new box holding a copy;
//   registered classes by pointer: a reference (see below); by shared_ptr: owned;
//   registered classes by value: a new owned copy.
//
// Liveness: a class that exposes `engine::LifeToken GetLifeToken() const` or
// `engine::LifeToken Life() const` (components) is boxed as a weak reference:
// once its owner ends, member access on the value fails cleanly. A class
// whose type (or a base type) has a tracker (Register<T>::Tracked, objects
// kept in an id table) is boxed as a tracked reference, checked the same way.
// Other pointers are taken to outlive every script that holds them
// (singletons, fixtures).
//
// Unbox expects the exact declared type (the interpreter converts before it
// calls); a class pointer also accepts a derived class. A mismatch, a null
// where a value type is needed or a destroyed object fails with a ReflectError.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/reflect/Collections.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

template <class T>
concept HasLifeToken = requires(const T& t) {
    { t.GetLifeToken() } -> std::same_as<LifeToken>;
};
template <class T>
concept HasLife = requires(const T& t) {
    { t.Life() } -> std::same_as<LifeToken>;
};

// The registered type of T (cached after the first successful lookup).
template <class T>
const Type* TypeOf() {
    static const Type* cached = nullptr;
    if (!cached) cached = TypeOfCpp(typeid(T));
    return cached;
}

[[noreturn]] void ThrowCannotConvert(const Value& v, const Type* wanted);
[[noreturn]] void ThrowDestroyed(const Type* t);
// The instance memory of `v` as an instance of `wanted` (a base or interface
// accepted); fails on null, a destroyed object or an unrelated type.
void* InstancePointer(const Value& v, const Type* wanted);
// The failure of RequireType.
[[noreturn]] void ThrowWrongType(const Value& v, const Type* wanted);
// The exact primitive check shared by the numeric unboxers.
inline void RequireType(const Value& v, const Type* wanted) {
    if (v.GetType() != wanted) ThrowWrongType(v, wanted);
}

template <class T, class Enable = void>
struct ValueTraits;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

#define SORVELO_REFLECT_PRIMITIVE(CppType, Member, Read)                                 \
    template <>                                                                          \
    struct ValueTraits<CppType> {                                                        \
        using Key = CppType;                                                             \
        static const Type* GetType() { return Builtins().Member; }                       \
        static Value Box(CppType v) { return Value::Member(v); }                         \
        static CppType Unbox(const Value& v) {                                           \
            RequireType(v, Builtins().Member);                                           \
            return static_cast<CppType>(v.Read());                                       \
        }                                                                                \
    };
SORVELO_REFLECT_PRIMITIVE(bool, Boolean, AsBool)
SORVELO_REFLECT_PRIMITIVE(char16_t, Char, AsChar)
SORVELO_REFLECT_PRIMITIVE(int8_t, SByte, AsInt64)
SORVELO_REFLECT_PRIMITIVE(uint8_t, Byte, AsInt64)
SORVELO_REFLECT_PRIMITIVE(int16_t, Int16, AsInt64)
SORVELO_REFLECT_PRIMITIVE(uint16_t, UInt16, AsInt64)
SORVELO_REFLECT_PRIMITIVE(int32_t, Int32, AsInt64)
SORVELO_REFLECT_PRIMITIVE(uint32_t, UInt32, AsInt64)
SORVELO_REFLECT_PRIMITIVE(int64_t, Int64, AsInt64)
SORVELO_REFLECT_PRIMITIVE(uint64_t, UInt64, AsUInt64)
SORVELO_REFLECT_PRIMITIVE(float, Single, AsSingle)
SORVELO_REFLECT_PRIMITIVE(double, Double, AsDouble)
#undef SORVELO_REFLECT_PRIMITIVE

template <>
struct ValueTraits<engine::Decimal> {
    using Key = engine::Decimal;
    static const Type* GetType() { return Builtins().Decimal; }
    static Value Box(const engine::Decimal& v) { return Value::Decimal(v); }
    static engine::Decimal Unbox(const Value& v) {
        RequireType(v, Builtins().Decimal);
        return v.AsDecimal();
    }
};

template <>
struct ValueTraits<std::string> {
    using Key = std::string;
    static const Type* GetType() { return Builtins().String; }
    static Value Box(std::string v) { return Value::String(std::move(v)); }
    // A null text unboxes as empty. The copy is charged as bulk work.
    static std::string Unbox(const Value& v) {
        if (v.IsNull()) return std::string();
        RequireType(v, Builtins().String);
        ChargeWork(static_cast<int64_t>(v.AsString().size()));
        return v.AsString();
    }
};

template <>
struct ValueTraits<Value> {
    using Key = Value;
    static const Type* GetType() { return Builtins().Object; }
    static Value Box(Value v) { return v; }
    static const Value& Unbox(const Value& v) { return v; }
};

template <>
struct ValueTraits<const Type*> {
    using Key = const Type*;
    static const Type* GetType() { return Builtins().TypeType; }
    static Value Box(const Type* t) { return Value::TypeValue(t); }
    static const Type* Unbox(const Value& v) {
        if (v.IsNull()) return nullptr;
        RequireType(v, Builtins().TypeType);
        return v.AsType();
    }
};

// Views and C strings: text; a view argument points into the argument value,
// which lives for the whole call.
template <>
struct ValueTraits<std::string_view> {
    using Key = std::string;
    static const Type* GetType() { return Builtins().String; }
    static Value Box(std::string_view v) { return Value::String(std::string(v)); }
    static std::string_view Unbox(const Value& v) {
        if (v.IsNull()) return std::string_view();
        RequireType(v, Builtins().String);
        return v.AsString();
    }
};
template <>
struct ValueTraits<const char*> {
    using Key = std::string;
    static const Type* GetType() { return Builtins().String; }
    static Value Box(const char* v) { return v ? Value::String(v) : Value(); }
    static const char* Unbox(const Value& v) {
        if (v.IsNull()) return nullptr;
        RequireType(v, Builtins().String);
        return v.AsString().c_str();
    }
};
template <>
struct ValueTraits<long long> {
    using Key = int64_t;
    static const Type* GetType() { return Builtins().Int64; }
    static Value Box(long long v) { return Value::Int64(static_cast<int64_t>(v)); }
    static long long Unbox(const Value& v) { return ValueTraits<int64_t>::Unbox(v); }
};
template <>
struct ValueTraits<unsigned long long> {
    using Key = uint64_t;
    static const Type* GetType() { return Builtins().UInt64; }
    static Value Box(unsigned long long v) { return Value::UInt64(static_cast<uint64_t>(v)); }
    static unsigned long long Unbox(const Value& v) { return ValueTraits<uint64_t>::Unbox(v); }
};

template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Key = E;
    static const Type* GetType() { return TypeOf<E>(); }
    static Value Box(E e) { return Value::Enum(TypeOf<E>(), static_cast<int64_t>(e)); }
    static E Unbox(const Value& v) {
        RequireType(v, TypeOf<E>());
        return static_cast<E>(v.AsInt64());
    }
};

// The most derived registered type of a polymorphic object, and its address.
template <class T>
std::pair<const Type*, void*> DynamicTypeOf(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const Type* t = TypeRegistry::Instance().FindCpp(typeid(*p))) return {t, dynamic_cast<void*>(p)};
    }
    return {TypeOf<T>(), const_cast<void*>(static_cast<const void*>(p))};
}

// Registered structs and classes, by value.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_class_v<T> && !IsSharedPtr<T>::value && !IsVector<T>::value>> {
    using Key = T;
    static const Type* GetType() { return TypeOf<T>(); }
    static Value Box(const T& v) {
        auto box = std::make_shared<T>(v);
        T* p = box.get();
        return Value::Boxed(TypeOf<T>(), p, std::move(box));
    }
    static T& Unbox(const Value& v) { return *static_cast<T*>(InstancePointer(v, TypeOf<T>())); }
};

template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_class_v<T>>> {
    using Bare = std::remove_const_t<T>;
    using Key = Bare;
    static const Type* GetType() { return TypeOf<Bare>(); }
    static Value Box(T* p) {
        if (!p) return Value();
        auto [type, addr] = DynamicTypeOf<Bare>(const_cast<Bare*>(p));
        if constexpr (HasLifeToken<Bare>) return Value::Reference(type, addr, p->GetLifeToken());
        else if constexpr (HasLife<Bare>) return Value::Reference(type, addr, p->Life());
        else return Value::ObjectReference(type, addr);
    }
    static T* Unbox(const Value& v) {
        if (v.IsNull()) return nullptr;
        return static_cast<T*>(InstancePointer(v, TypeOf<Bare>()));
    }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Bare = std::remove_const_t<T>;
    using Key = Bare;
    static const Type* GetType() { return TypeOf<Bare>(); }
    static Value Box(std::shared_ptr<T> p) {
        if (!p) return Value();
        auto [type, addr] = DynamicTypeOf<Bare>(const_cast<Bare*>(p.get()));
        return Value::Boxed(type, addr, std::shared_ptr<const void>(std::move(p)));
    }
    // Shares ownership when the value owns the object; a plain reference gives a non-owning pointer.
    static std::shared_ptr<T> Unbox(const Value& v) {
        if (v.IsNull()) return nullptr;
        T* p = static_cast<T*>(InstancePointer(v, TypeOf<Bare>()));
        return std::shared_ptr<T>(v.Owner(), p);
    }
};

// A std::vector crosses as a new List`1 of its element type, copied both ways
// (changes a script makes to the list do not reach the vector).
template <class T, class A>
struct ValueTraits<std::vector<T, A>> {
    static const Type* GetType() {
        const Type* args[] = {ValueTraits<T>::GetType()};
        return TypeRegistry::Instance().MakeGenericType(Builtins().ListDef, args);
    }
    static Value Box(const std::vector<T, A>& v) {
        Value list = NewList(GetType());
        ListObject* l = AsList(list);
        for (const T& e : v) l->items.push_back(ValueTraits<T>::Box(e));
        return list;
    }
    static std::vector<T, A> Unbox(const Value& v) {
        std::vector<T, A> out;
        if (v.IsNull()) return out;
        const ListObject* l = AsList(v);
        const ArrayObject* a = l ? nullptr : AsArray(v);
        if (!l && !a) ThrowCannotConvert(v, GetType());
        if (l) {
            for (size_t i = 0; i < l->items.size(); ++i) out.push_back(ValueTraits<T>::Unbox(l->items.Get(i)));
        } else {
            for (const Value& e : a->items) out.push_back(ValueTraits<T>::Unbox(e));
        }
        return out;
    }
};

template <class T>
using BoxTraits = ValueTraits<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
Value Box(T&& v) {
    return BoxTraits<T>::Box(std::forward<T>(v));
}

// Boxes `v` as the declared type T (a result or field type).
template <class T, class U>
Value BoxAs(U&& v) {
    return BoxTraits<T>::Box(std::forward<U>(v));
}

template <class T>
decltype(auto) Unbox(const Value& v) {
    return BoxTraits<T>::Unbox(v);
}

template <class T>
const Type* CppTypeOf() {
    return BoxTraits<T>::GetType();
}

// The declared type of a parameter, field or result, resolved when first needed.
template <class T>
TypeRef TypeRefOf() {
    if constexpr (std::is_void_v<T>) return TypeRef();
    else return TypeRef(&BoxTraits<T>::GetType);
}

}  // namespace engine::reflect
