#pragma once
// Member descriptors of a registered type. Invokers receive values already of
// the declared types (the caller converts); they unbox, call the C++ code and
// box the result. Instance members receive the instance as `self`.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/TypeRef.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

using Args = std::span<const Value>;
using TypeList = std::span<const Type* const>;

struct ParamInfo {
    std::string name;
    TypeRef type;
    bool hasDefault = false;
    Value defaultValue;
};

struct FieldInfo {
    std::string name;
    const Type* declaringType = nullptr;
    TypeRef fieldType;
    bool isStatic = false;
    bool isReadOnly = false;
    std::function<Value(const Value& self)> get;
    std::function<void(const Value& self, const Value& v)> set;
};

struct PropertyInfo {
    std::string name;
    const Type* declaringType = nullptr;
    TypeRef propertyType;
    bool isStatic = false;
    std::vector<ParamInfo> indexParams;  // non-empty for an indexer
    std::function<Value(const Value& self, Args index)> get;            // empty: write-only
    std::function<void(const Value& self, Args index, const Value& v)> set;  // empty: read-only
    bool CanRead() const { return static_cast<bool>(get); }
    bool CanWrite() const { return static_cast<bool>(set); }
};

struct MethodInfo;
// Closes a generic method definition over its type arguments.
using GenericMaker = std::function<std::shared_ptr<const MethodInfo>(TypeList typeArgs)>;

struct MethodInfo {
    std::string name;
    const Type* declaringType = nullptr;
    TypeRef returnType;  // empty: no result (void)
    std::vector<ParamInfo> params;
    bool isStatic = false;
    int genericArity = 0;  // > 0: a generic definition, not callable until closed
    std::function<Value(const Value& self, Args args)> invoke;
    GenericMaker makeGeneric;
    // A static function over plain numbers (booleans, characters, integers,
    // float, double; a number or no result) is also reachable without the
    // std::function or boxed arguments: `direct(directFn, words)` gives what
    // `invoke(Value(), args)` gives when args are of the parameter types and
    // words[i] is the payload of args[i] (DirectWord). Null for every other
    // method, and for hand-written glue.
    using DirectCall = Value (*)(void (*fn)(), const uint64_t* words);
    DirectCall direct = nullptr;
    void (*directFn)() = nullptr;
    // A direct function with no effect but its result or its failure, the
    // same for the same arguments (math): a caller may run it again.
    bool pure = false;

    bool IsGenericDefinition() const { return genericArity > 0; }
    // The return type, or System.Void for none (and for a result type that was never registered).
    const Type* ReturnType() const;
    // "System.Int32 Add(System.Int32, System.Int64)".
    std::string ToString() const;
};

// The payload of a number, boolean or character value as a direct call reads it.
inline uint64_t DirectWord(const Value& v) { return static_cast<uint64_t>(v.AsInt64()); }

struct ConstructorInfo {
    const Type* declaringType = nullptr;
    std::vector<ParamInfo> params;
    std::function<Value(Args args)> invoke;
};

struct EnumEntry {
    std::string name;
    int64_t value = 0;
};

}  // namespace engine::reflect
