#pragma once
// Fluent registration of a C++ type with the type registry: the table of rows
// that binds a class to the names scripts use, written next to the class.
//
//   Register<Foo>("Nivra.Foo")                 // a class (reference type)
//       .Base<FooBase>()
//       .Field("Speed", &Foo::Speed)           // instance field
//       .Field("Count", &Foo::Count)           // static member variable: static field
//       .Property("Name", &Foo::GetName, &Foo::SetName)
//       .Method("Add", &Foo::Add)              // member function: instance method
//       .Method("Make", &Foo::Make, {Value::Int32(1)})  // static function; default for the last parameter
//       .Method("Twice", [](Foo& f, int x) { return f.Twice(x); })  // a lambda taking Foo first: instance
//       .Method("op_Addition", +[](Foo a, Foo b) { ... })  // a function pointer: always static
//       .StaticMethod("Parse", [](Foo& f) { ... })  // always static
//       .Ctor<int, float>();
//   RegisterStruct<Vector3>("Engine.Vector3").Field("x", &Vector3::x) ...;  // a value type
//   RegisterEnum<State>("Nivra.State").EnumValue("Idle", State::Idle) ...;
//   RegisterStatic("System.Math").Method("Abs", ...);  // members only, no instances
//   ... .PureNumberFunctions();  // the number functions so far have no effect but their result
//
// Rows are listed in registration order; that order breaks ties between
// overloads of equal cost. Defaults apply to the trailing parameters.
// A function pointer over plain numbers is also callable directly
// (MethodInfo::direct), without its std::function.
// Structure parameters should be taken by value or const reference: a
// non-const reference binds to the argument's box, which may be a script
// variable's own value.
#include <bit>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/ValueTraits.h"

namespace engine::reflect {

namespace detail {

template <class... A>
struct Pack {
    static constexpr size_t size = sizeof...(A);
};

template <class F, class = void>
struct CallTraits;

template <class R, class... A>
struct CallTraits<R (*)(A...)> {
    using Ret = R;
    using Params = Pack<A...>;
    static constexpr bool member = false;
};
template <class R, class... A>
struct CallTraits<R (*)(A...) noexcept> : CallTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallTraits<R (C::*)(A...)> {
    using Ret = R;
    using Params = Pack<A...>;
    using Class = C;
    static constexpr bool member = true;
};
template <class R, class C, class... A>
struct CallTraits<R (C::*)(A...) const> : CallTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct CallTraits<R (C::*)(A...) noexcept> : CallTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct CallTraits<R (C::*)(A...) const noexcept> : CallTraits<R (C::*)(A...)> {};
// Lambdas and other function objects: their call operator's parameters.
template <class F>
struct CallTraits<F, std::enable_if_t<std::is_class_v<F>>> {
    using Op = CallTraits<decltype(&F::operator())>;
    using Ret = typename Op::Ret;
    using Params = typename Op::Params;
    static constexpr bool member = false;
};

template <class P>
struct First;
template <class A0, class... A>
struct First<Pack<A0, A...>> {
    using type = A0;
    using Rest = Pack<A...>;
};

// Whether a free callable's first parameter is the instance of T.
template <class T, class P>
constexpr bool TakesSelf() {
    if constexpr (std::is_void_v<T> || P::size == 0) {
        return false;
    } else {
        using A0 = typename First<P>::type;
        return std::is_same_v<std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A0>>>, T>;
    }
}

[[noreturn]] void ThrowParameterCount();

template <class R, class... A, class Fn, size_t... I>
Value CallBoxed(Fn&& fn, Args args, size_t offset, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A) + offset) ThrowParameterCount();
    if constexpr (std::is_void_v<R>) {
        fn(Unbox<A>(args[I + offset])...);
        return Value();
    } else {
        return BoxAs<R>(fn(Unbox<A>(args[I + offset])...));
    }
}

// A function pointer whose parameters and result are plain numbers (by
// value), or no result: callable through MethodInfo::direct.
template <class F>
struct DirectNumbers : std::false_type {};
template <class R, class... A>
struct DirectNumbers<R (*)(A...)>
    : std::bool_constant<(std::is_void_v<R> || std::is_arithmetic_v<R>) && (std::is_arithmetic_v<A> && ...)> {};
template <class R, class... A>
struct DirectNumbers<R (*)(A...) noexcept> : DirectNumbers<R (*)(A...)> {};

// A parameter from its payload word, as Unbox reads it from the value.
template <class A>
A FromWord(uint64_t w) {
    if constexpr (std::is_same_v<A, float>) return std::bit_cast<float>(static_cast<uint32_t>(w));
    else if constexpr (std::is_same_v<A, double>) return std::bit_cast<double>(w);
    else if constexpr (std::is_same_v<A, bool>) return w != 0;
    else return static_cast<A>(static_cast<int64_t>(w));
}

// Calls and boxes as CallBoxed does, the parameters read from their words.
template <class F, class R, class... A, size_t... I>
Value CallDirect(void (*fn)(), const uint64_t* words, std::index_sequence<I...>) {
    F f = reinterpret_cast<F>(fn);
    if constexpr (std::is_void_v<R>) {
        f(FromWord<A>(words[I])...);
        return Value();
    } else {
        return BoxAs<R>(f(FromWord<A>(words[I])...));
    }
}
template <class F, class R, class... A>
Value CallDirectOf(void (*fn)(), const uint64_t* words) {
    return CallDirect<F, R, A...>(fn, words, std::index_sequence_for<A...>{});
}
template <class F, class R, class... A>
void SetDirect(MethodInfo& m, F fn, Pack<A...>) {
    m.direct = &CallDirectOf<F, R, A...>;
    m.directFn = reinterpret_cast<void (*)()>(fn);
}

template <class... A>
std::vector<ParamInfo> ParamsOf(Pack<A...>, const std::vector<Value>& defaults) {
    std::vector<ParamInfo> out;
    (out.push_back(ParamInfo{"arg" + std::to_string(out.size()), TypeRefOf<A>(), false, Value()}), ...);
    size_t n = out.size(), d = defaults.size() < n ? defaults.size() : n;
    for (size_t i = 0; i < d; ++i) {
        out[n - d + i].hasDefault = true;
        out[n - d + i].defaultValue = defaults[i];
    }
    return out;
}

// The instance of T held by `self`.
template <class T>
T& Self(const Value& self) {
    return *static_cast<T*>(InstancePointer(self, TypeOf<T>()));
}

template <class T, class A0>
decltype(auto) SelfAs(const Value& self) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<A0>>) return &Self<T>(self);
    else return (Self<T>(self));
}

}  // namespace detail

template <class T = void>
class Register {
public:
    explicit Register(std::string fullName, TypeKind kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Class)
        : b_(TypeRegistry::Instance().Create(std::move(fullName), kind, CppInfo())) {
        if constexpr (std::is_enum_v<T>) {
            b_.SetEnumUnderlying(CppTypeOf<std::underlying_type_t<T>>());
        } else if constexpr (std::is_void_v<T>) {
            b_.SetStatic(true);
        } else if constexpr (std::is_class_v<T>) {
            if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T> && std::is_default_constructible_v<T>) {
                if (kind == TypeKind::Struct) {
                    b_.SetCreateDefault([] { return BoxAs<T>(T{}); });
                    b_.SetCopy([](const reflect::Value& v) { return BoxAs<T>(detail::Self<T>(v)); },
                               [](const reflect::Value& src, const reflect::Value& dest) { detail::Self<T>(dest) = detail::Self<T>(src); });
                }
            }
        }
    }

    const Type* Get() const { return b_.Get(); }
    TypeBuilder& Builder() { return b_; }

    template <class B>
    Register& Base() {
        static_assert(std::is_base_of_v<B, T>);
        b_.SetBase(TypeOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

    template <class I>
    Register& Interface() {
        static_assert(std::is_base_of_v<I, T>);
        b_.AddInterface(TypeOf<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
        return *this;
    }

    // An instance field (member pointer) or a static field (pointer to a variable).
    template <class M, class C>
    Register& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.fieldType = TypeRefOf<std::remove_const_t<M>>();
        f.isReadOnly = std::is_const_v<M>;
        f.get = [member](const Value& self) { return BoxAs<const M&>(detail::Self<T>(self).*member); };
        if constexpr (!std::is_const_v<M>)
            f.set = [member](const Value& self, const Value& v) { detail::Self<T>(self).*member = Unbox<M>(v); };
        b_.AddField(std::move(f));
        return *this;
    }
    template <class V>
    Register& Field(std::string name, V* variable) {
        FieldInfo f;
        f.name = std::move(name);
        f.fieldType = TypeRefOf<std::remove_const_t<V>>();
        f.isStatic = true;
        f.isReadOnly = std::is_const_v<V>;
        f.get = [variable](const Value&) { return BoxAs<const V&>(*variable); };
        if constexpr (!std::is_const_v<V>)
            f.set = [variable](const Value&, const Value& v) { *variable = Unbox<V>(v); };
        b_.AddField(std::move(f));
        return *this;
    }

    // A property: the getter decides whether it is static (no instance
    // parameter) or an instance property; the setter is optional.
    template <class G>
    Register& Property(std::string name, G getter) {
        b_.AddProperty(MakeProperty(std::move(name), getter));
        return *this;
    }
    template <class G, class S>
    Register& Property(std::string name, G getter, S setter) {
        PropertyInfo p = MakeProperty(std::move(name), getter);
        p.set = MakeSetter(setter);
        b_.AddProperty(std::move(p));
        return *this;
    }
    // A write-only property.
    template <class S>
    Register& SetterOnly(std::string name, TypeRef type, bool isStatic, S setter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.propertyType = type;
        p.isStatic = isStatic;
        p.set = MakeSetter(setter);
        b_.AddProperty(std::move(p));
        return *this;
    }

    // An indexer ("Item"): getter(T& self, Index...) and optional setter(T& self, Index..., V).
    template <class G>
    Register& Indexer(G getter) {
        b_.AddProperty(MakeIndexer(getter));
        return *this;
    }
    template <class G, class S>
    Register& Indexer(G getter, S setter) {
        PropertyInfo p = MakeIndexer(getter);
        using ST = detail::CallTraits<S>;
        p.set = [setter](const reflect::Value& self, Args index, const reflect::Value& v) {
            std::vector<reflect::Value> all;
            all.push_back(self);
            all.insert(all.end(), index.begin(), index.end());
            all.push_back(v);
            CallFree<ST>(setter, all);
        };
        b_.AddProperty(std::move(p));
        return *this;
    }

    template <class F>
    Register& Method(std::string name, F fn, std::vector<reflect::Value> trailingDefaults = {}) {
        b_.AddMethod(MakeMethod(std::move(name), fn, false, trailingDefaults));
        return *this;
    }
    template <class F>
    Register& StaticMethod(std::string name, F fn, std::vector<reflect::Value> trailingDefaults = {}) {
        b_.AddMethod(MakeMethod(std::move(name), fn, true, trailingDefaults));
        return *this;
    }
    // A generic method definition with `arity` type parameters; `maker`
    // closes it over the type arguments of a call (Members.h, GenericMaker).
    Register& GenericMethod(std::string name, int arity, GenericMaker maker, bool isStatic = false) {
        MethodInfo m;
        m.name = std::move(name);
        m.genericArity = arity;
        m.isStatic = isStatic;
        m.makeGeneric = std::move(maker);
        b_.AddMethod(std::move(m));
        return *this;
    }
    // Marks the static number functions registered so far (MethodInfo::direct)
    // as pure: they have no effect but their result or failure.
    Register& PureNumberFunctions() {
        b_.MarkPureNumberFunctions();
        return *this;
    }
    // A prepared method (hand-written glue).
    Register& AddMethod(MethodInfo m) {
        b_.AddMethod(std::move(m));
        return *this;
    }

    // A public constructor taking A...: a new owned object for a class, a new box for a struct.
    template <class... A>
    Register& Ctor(std::vector<reflect::Value> trailingDefaults = {}) {
        ConstructorInfo c;
        c.params = detail::ParamsOf(detail::Pack<A...>{}, trailingDefaults);
        bool isStruct = b_.Get()->Kind() == TypeKind::Struct;
        c.invoke = [isStruct](Args args) {
            return detail::CallBoxed<reflect::Value, A...>(
                [isStruct](auto&&... a) -> reflect::Value {
                    if constexpr (std::is_copy_constructible_v<T>) {
                        if (isStruct) return BoxAs<T>(T(std::forward<decltype(a)>(a)...));
                    }
                    return Box(std::make_shared<T>(std::forward<decltype(a)>(a)...));
                },
                args, 0, std::index_sequence_for<A...>{});
        };
        b_.AddConstructor(std::move(c));
        return *this;
    }
    // A constructor made by a factory function (returning T, T* or shared_ptr<T>).
    template <class F>
    Register& CtorFn(F factory, std::vector<reflect::Value> trailingDefaults = {}) {
        using FT = detail::CallTraits<F>;
        ConstructorInfo c;
        c.params = detail::ParamsOf(typename FT::Params{}, trailingDefaults);
        c.invoke = [factory](Args args) { return CallFree<FT>(factory, args); };
        b_.AddConstructor(std::move(c));
        return *this;
    }

    // Enumerations.
    template <class E = T>
    Register& EnumValue(std::string name, E v) {
        b_.AddEnumEntry(std::move(name), static_cast<int64_t>(v));
        return *this;
    }

    // Tracked liveness for objects kept in an id table: `tagOf(instance)` gives
    // an object's identity, `isAlive(tag)` whether it still lives. Applies to
    // this type and every registered subclass.
    // `tagOf` is a function taking `const T&` and returning uint64_t.
    template <auto tagOf>
    Register& Tracked(bool (*isAlive)(uint64_t)) {
        b_.SetTracker(isAlive, [](const void* p) { return tagOf(*static_cast<const T*>(p)); });
        return *this;
    }

    // The text form of an instance.
    template <class F>
    Register& ToText(F fn) {
        b_.SetToText([fn](const reflect::Value& v) -> std::string { return fn(detail::Self<T>(v)); });
        return *this;
    }

private:
    static const std::type_info* CppInfo() {
        if constexpr (std::is_void_v<T>) return nullptr;
        else return &typeid(T);
    }

    template <class FT, class F>
    static reflect::Value CallFree(const F& fn, Args args) {
        return Apply<typename FT::Ret>(fn, args, typename FT::Params{});
    }
    template <class R, class F, class... A>
    static reflect::Value Apply(const F& fn, Args args, detail::Pack<A...>) {
        return detail::CallBoxed<R, A...>(fn, args, 0, std::index_sequence_for<A...>{});
    }

    template <class F>
    MethodInfo MakeMethod(std::string name, F fn, bool forceStatic, const std::vector<reflect::Value>& defaults) {
        using FT = detail::CallTraits<F>;
        MethodInfo m;
        m.name = std::move(name);
        m.returnType = TypeRefOf<typename FT::Ret>();
        if constexpr (FT::member) {
            static_assert(!std::is_void_v<T>, "member functions need an instance type");
            m.params = detail::ParamsOf(typename FT::Params{}, defaults);
            m.invoke = [fn](const reflect::Value& self, Args args) {
                T* obj = &detail::Self<T>(self);
                return ApplyMember<typename FT::Ret>(fn, obj, args, typename FT::Params{});
            };
        } else if constexpr (std::is_class_v<F> && detail::TakesSelf<T, typename FT::Params>()) {
            if (!forceStatic) {
                using Rest = typename detail::First<typename FT::Params>::Rest;
                using A0 = typename detail::First<typename FT::Params>::type;
                m.params = detail::ParamsOf(Rest{}, defaults);
                m.invoke = [fn](const reflect::Value& self, Args args) {
                    return ApplySelf<typename FT::Ret, A0>(fn, self, args, Rest{});
                };
                return m;
            }
            m.isStatic = true;
            m.params = detail::ParamsOf(typename FT::Params{}, defaults);
            m.invoke = [fn](const reflect::Value&, Args args) { return CallFree<FT>(fn, args); };
        } else {
            m.isStatic = true;
            m.params = detail::ParamsOf(typename FT::Params{}, defaults);
            m.invoke = [fn](const reflect::Value&, Args args) { return CallFree<FT>(fn, args); };
            if constexpr (detail::DirectNumbers<F>::value) detail::SetDirect<F, typename FT::Ret>(m, fn, typename FT::Params{});
        }
        return m;
    }

    template <class R, class F, class C, class... A>
    static reflect::Value ApplyMember(F fn, C* obj, Args args, detail::Pack<A...>) {
        return detail::CallBoxed<R, A...>([fn, obj](auto&&... a) -> decltype(auto) { return (obj->*fn)(std::forward<decltype(a)>(a)...); },
                                          args, 0, std::index_sequence_for<A...>{});
    }
    template <class R, class A0, class F, class... A>
    static reflect::Value ApplySelf(const F& fn, const reflect::Value& self, Args args, detail::Pack<A...>) {
        return detail::CallBoxed<R, A...>(
            [&fn, &self](auto&&... a) -> decltype(auto) { return fn(detail::SelfAs<T, A0>(self), std::forward<decltype(a)>(a)...); },
            args, 0, std::index_sequence_for<A...>{});
    }

    template <class G>
    PropertyInfo MakeProperty(std::string name, G getter) {
        using GT = detail::CallTraits<G>;
        PropertyInfo p;
        p.name = std::move(name);
        p.propertyType = TypeRefOf<typename GT::Ret>();
        if constexpr (GT::member) {
            p.get = [getter](const reflect::Value& self, Args) { return BoxAs<typename GT::Ret>((detail::Self<T>(self).*getter)()); };
        } else if constexpr (GT::Params::size == 1) {
            using A0 = typename detail::First<typename GT::Params>::type;
            p.get = [getter](const reflect::Value& self, Args) { return BoxAs<typename GT::Ret>(getter(detail::SelfAs<T, A0>(self))); };
        } else {
            p.isStatic = true;
            p.get = [getter](const reflect::Value&, Args) { return BoxAs<typename GT::Ret>(getter()); };
        }
        return p;
    }

    template <class S>
    std::function<void(const reflect::Value&, Args, const reflect::Value&)> MakeSetter(S setter) {
        using ST = detail::CallTraits<S>;
        if constexpr (ST::member) {
            using V = typename detail::First<typename ST::Params>::type;
            return [setter](const reflect::Value& self, Args, const reflect::Value& v) { (detail::Self<T>(self).*setter)(Unbox<V>(v)); };
        } else if constexpr (ST::Params::size == 2) {
            using A0 = typename detail::First<typename ST::Params>::type;
            using V = typename detail::First<typename detail::First<typename ST::Params>::Rest>::type;
            return [setter](const reflect::Value& self, Args, const reflect::Value& v) { setter(detail::SelfAs<T, A0>(self), Unbox<V>(v)); };
        } else {
            using V = typename detail::First<typename ST::Params>::type;
            return [setter](const reflect::Value&, Args, const reflect::Value& v) { setter(Unbox<V>(v)); };
        }
    }

    template <class G>
    PropertyInfo MakeIndexer(G getter) {
        using GT = detail::CallTraits<G>;
        using Rest = typename detail::First<typename GT::Params>::Rest;
        PropertyInfo p;
        p.name = "Item";
        p.propertyType = TypeRefOf<typename GT::Ret>();
        p.indexParams = detail::ParamsOf(Rest{}, {});
        p.get = [getter](const reflect::Value& self, Args index) {
            std::vector<reflect::Value> all;
            all.push_back(self);
            all.insert(all.end(), index.begin(), index.end());
            return CallFree<GT>(getter, all);
        };
        return p;
    }

    TypeBuilder b_;
};

template <class T>
Register<T> RegisterStruct(std::string fullName) {
    return Register<T>(std::move(fullName), TypeKind::Struct);
}

template <class E>
Register<E> RegisterEnum(std::string fullName) {
    return Register<E>(std::move(fullName), TypeKind::Enum);
}

inline Register<void> RegisterStatic(std::string fullName) { return Register<void>(std::move(fullName), TypeKind::Class); }

}  // namespace engine::reflect
