#pragma once
// The process-wide registry of every type scripts can reach. Only what is
// registered here exists for a script: this is the sandbox of remote code.
// It starts with the platform types (numbers, text, object, decimal, the
// collections, Math, Console) and the engine's math types and log; game code
// registers its own classes with the templates of Register.h.
//
// Main thread only; types are never removed.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine::reflect {

struct BuiltinTypes {
    const Type* Object = nullptr;
    const Type* ValueType = nullptr;
    const Type* Enum = nullptr;
    const Type* Void = nullptr;
    const Type* Boolean = nullptr;
    const Type* Char = nullptr;
    const Type* SByte = nullptr;
    const Type* Byte = nullptr;
    const Type* Int16 = nullptr;
    const Type* UInt16 = nullptr;
    const Type* Int32 = nullptr;
    const Type* UInt32 = nullptr;
    const Type* Int64 = nullptr;
    const Type* UInt64 = nullptr;
    const Type* Single = nullptr;
    const Type* Double = nullptr;
    const Type* Decimal = nullptr;
    const Type* String = nullptr;
    const Type* TypeType = nullptr;  // System.Type, the type of a type value
    const Type* Array = nullptr;     // System.Array, base of every array type
    const Type* ListDef = nullptr;   // System.Collections.Generic.List`1
    const Type* DictionaryDef = nullptr;
    const Type* KeyValuePairDef = nullptr;

    // The type of a general-conversion code (Boolean..String), else nullptr.
    const Type* ForCode(TypeCode c) const;
};

class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Exact full name, letter case counting. Closed generic names
    // ("List`1[System.Int32]", "Dictionary`2[System.String,System.Int32]") and
    // array names ("System.Int32[]", "Nivra.Ramp[,]") are made on demand from
    // registered parts; nullptr when a part is unknown or the closing fails.
    const Type* FindType(std::string_view fullName);
    // The type registered for a C++ type, or nullptr.
    const Type* FindCpp(const std::type_info& cpp) const;
    // The array type of `element` with `rank` dimensions (rank >= 1).
    const Type* MakeArrayType(const Type* element, int rank);
    const Type* MakeGenericType(const Type* definition, TypeList args);

    // A new, empty type to be filled by the builder. Registering a taken name
    // or C++ type is a programming error: it is logged and the old type kept,
    // the builder then fills a detached type that no lookup returns.
    TypeBuilder Create(std::string fullName, TypeKind kind, const std::type_info* cpp);

    const BuiltinTypes& Builtins() const { return builtins_; }
    std::vector<const Type*> AllTypes() const;

private:
    TypeRegistry() = default;
    friend class TypeBuilder;
    friend void InstallPlatformTypes(TypeRegistry&, BuiltinTypes&);
    Type* NewType(std::string fullName, TypeKind kind, const std::type_info* cpp, bool listed);
    const Type* ParseName(std::string_view name, int depth);

    std::deque<std::unique_ptr<Type>> types_;
    std::unordered_map<std::string, Type*> byName_;
    std::unordered_map<std::type_index, Type*> byCpp_;
    BuiltinTypes builtins_;
    bool installed_ = false;
};

namespace detail {
// Set once the platform types are installed; read on every value made, so
// reaching it must not go through the registry's start-up check.
extern const BuiltinTypes* gBuiltins;
const BuiltinTypes& InstallAndGetBuiltins();
extern uint64_t gTypeGeneration;
}  // namespace detail

// Changes whenever a type is made or gains a base, an interface or a member:
// whatever was looked up by name stays valid while it does not change.
inline uint64_t TypeGeneration() { return detail::gTypeGeneration; }

// Shorthand for TypeRegistry::Instance().Builtins().
inline const BuiltinTypes& Builtins() {
    const BuiltinTypes* b = detail::gBuiltins;
    return b ? *b : detail::InstallAndGetBuiltins();
}

// The registered type of a C++ type; fails with a ReflectError when it was never registered.
const Type* TypeOfCpp(const std::type_info& cpp);

// Fills a type. Made by TypeRegistry::Create; the templates in Register.h wrap it.
class TypeBuilder {
public:
    explicit TypeBuilder(Type* t) : t_(t) {}
    Type* Get() const { return t_; }

    TypeBuilder& SetBase(const Type* base, void* (*toBase)(void*));
    TypeBuilder& AddInterface(const Type* iface, void* (*toInterface)(void*));
    TypeBuilder& SetStatic(bool isStatic);
    FieldInfo& AddField(FieldInfo f);
    PropertyInfo& AddProperty(PropertyInfo p);
    MethodInfo& AddMethod(MethodInfo m);
    // MethodInfo::pure for every direct method declared so far.
    void MarkPureNumberFunctions();
    ConstructorInfo& AddConstructor(ConstructorInfo c);
    TypeBuilder& AddEnumEntry(std::string name, int64_t value);
    TypeBuilder& SetEnumUnderlying(const Type* underlying);
    TypeBuilder& SetCode(TypeCode code);
    // A generic definition with `arity` type parameters; `closer` fills each closed type.
    TypeBuilder& SetGenericDefinition(int arity, std::function<void(TypeBuilder&, TypeList)> closer);
    TypeBuilder& SetCreateDefault(std::function<Value()> f);
    TypeBuilder& SetCopy(std::function<Value(const Value&)> copy, std::function<void(const Value&, const Value&)> assign);
    TypeBuilder& SetToText(std::function<std::string(const Value&)> f);
    // Objects of this type and its subclasses are tracked: `tagOf` gives an
    // instance's identity (the instance as this type), `isAlive` whether an
    // identity is still alive.
    TypeBuilder& SetTracker(bool (*isAlive)(uint64_t tag), uint64_t (*tagOf)(const void* instance));

private:
    friend class TypeRegistry;
    Type* t_;
};

}  // namespace engine::reflect
