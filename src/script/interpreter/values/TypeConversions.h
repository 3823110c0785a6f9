#pragma once
// How script values are written, combined and converted: type lookup by name,
// literal parsing, the two-operand operations on dynamic values, conversions
// and conversion operators, and the conversion scores that drive overload
// choice and the "is"/"as" tests. Also the method-group lookup (with its
// cache), constructor and indexer choice of the reflection bridge.
//
// Failures are exceptions: ScriptException with the fixed messages below, or
// the reflection layer's ReflectError for a failed platform conversion
// (overflow, bad format, invalid cast), which passes on unchanged.
//
// Numbers follow one text rule everywhere (engine::NumberText: "." decimal
// point), where a device's culture would otherwise decide.
//
// Main thread only; the tables are made on first use and never change, the
// method cache only grows.
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter/values/FastOperation.h"
#include "script/interpreter/values/MethodDesc.h"
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class TypeConversions {
public:
    // The largest 32-bit value: a conversion that cannot happen.
    static constexpr int32_t kImpossible = 2147483647;

    TypeConversions() = default;

    // Keywords ("int", "string", ...), else the using map, then the registry by
    // full name (letter case counts). nullptr when unknown.
    static const Type* ResolveType(std::string_view typeName);
    // The array type of rank `v` (1 for T[]).
    static const Type* MakeArrayType(const Type* ta, int v);

    // A literal's value: texts (escaped and verbatim), characters, true,
    // false, null, hexadecimal and decimal integers (always Int64), reals
    // (always Double). Trailing F/f/D/d/M/m are dropped, so 5f is the
    // integer 5; 10L, 1e5 and 1u fail.
    static Value ParseLitteral(std::string_view litteral);

    // The two-operand operation of the script language.
    static Value Operation(const Value& a, const Value& b, std::string_view operatorStr);
    // The same with the operator decoded once (`operatorStr` still names it
    // in messages and operator-method lookups).
    [[gnu::always_inline]] static Value Operation(const Value& a, const Value& b, OperatorCode op, std::string_view operatorStr) {
        // One named result, so that it is built in the caller's place.
        Value out = FastOperation(a, b, op);
        if (out.IsNull()) out = OperationSlow(a, b, op, operatorStr);
        return out;
    }
    static std::shared_ptr<MethodDesc> ResolveOperator(std::string_view operatorStr, const Type* type);
    static bool InstancesAreEqual(const Value& a, const Value& b);
    // A value type that is neither primitive nor an enumeration (decimal included).
    static bool isStruct(const Type* t);
    // Copies obj's instance fields into `dest` when it is of exactly obj's
    // type, else into a new instance; returns the target.
    static Value ShallowCopyValues(const Value& obj, const Value& dest);

    static Value ConvertType(const Value& obj, const Type* wantedType);
    // ConvertType's result for an Int32 or Int64 value wanted as an Int32
    // (in range), Int64, Double or Single, as the payload word of that value
    // (engine::reflect::DirectWord), no value made; false for every other
    // case. `wanted` differs from the value's type.
    [[gnu::always_inline]] static bool ConvertWord(const Value& obj, const Type* wanted, uint64_t& word) {
        const auto& hot = engine::reflect::detail::gHotTypes;
        const Type* from = obj.GetType();
        if (from != hot.Int64 && from != hot.Int32) return false;
        const int64_t x = obj.AsInt64();
        if (wanted == hot.Single) word = std::bit_cast<uint32_t>(static_cast<float>(x));
        else if (wanted == hot.Double) word = std::bit_cast<uint64_t>(static_cast<double>(x));
        else if ((wanted == hot.Int32 && x >= INT32_MIN && x <= INT32_MAX) || wanted == hot.Int64) word = static_cast<uint64_t>(x);
        else return false;
        return true;
    }
    // The same for the value of a number read or computed in place (a
    // value of TypeOf(n.kind)): its own word when it is of the wanted type,
    // else ConvertWord's. False for every other case, and for a NaN Single
    // (whose bits the widened form may not keep).
    [[gnu::always_inline]] static bool NumberWord(FastNumber n, const Type* wanted, uint64_t& word) {
        const auto& hot = engine::reflect::detail::gHotTypes;
        switch (n.kind) {
            case NumberKind::Int32:
            case NumberKind::Int64: {
                const int64_t x = n.i;
                if (wanted == TypeOf(n.kind)) word = static_cast<uint64_t>(x);
                else if (wanted == hot.Single) word = std::bit_cast<uint32_t>(static_cast<float>(x));
                else if (wanted == hot.Double) word = std::bit_cast<uint64_t>(static_cast<double>(x));
                else if ((wanted == hot.Int32 && x >= INT32_MIN && x <= INT32_MAX) || wanted == hot.Int64) word = static_cast<uint64_t>(x);
                else return false;
                return true;
            }
            case NumberKind::Double:
                if (wanted != hot.Double) return false;
                word = std::bit_cast<uint64_t>(n.d);
                return true;
            case NumberKind::Single:
                if (wanted != hot.Single || n.d != n.d) return false;
                word = std::bit_cast<uint32_t>(static_cast<float>(n.d));
                return true;
            case NumberKind::Boolean:
                if (wanted != hot.Boolean) return false;
                word = static_cast<uint64_t>(n.i);
                return true;
            case NumberKind::None: break;
        }
        return false;
    }
    static bool CanConvertCast(const Type* startType, const Type* endType);
    static std::shared_ptr<const MethodInfo> GetCast(const Type* startType, const Type* endType);
    static Value ConvertCast(const Value& startObject, const Type* endType);

    // Cost of passing a value of `ta` (nullptr: the value was null) where `tb` is expected.
    static int32_t ConversionScore(const Type* ta, const Type* tb);
    static int32_t ParamsCompatibilityScore(std::span<const ParamInfo> parameters, TypeList types);

    static const Type* GetType(const Value& v) { return v.GetType(); }
    static std::vector<const Type*> GetTypes(std::span<const Value> v);

    // The cached method group of `parentType` named `name` (possibly empty).
    static std::shared_ptr<MethodDesc> ResolveMethod(const Type* parentType, std::string_view name);
    static const ConstructorInfo* ResolveConstructor(const Type* type, TypeList paramsTypes);
    static const PropertyInfo* ResolveIndexer(const Type* type, TypeList paramsTypes);

    // The text form of a value (numbers by the one number rule).
    static std::string ToText(const Value& v);
    // The full type name of a value's type, "null" for null.
    static std::string TypeName(const Type* t);

private:
    static Value OperationSlow(const Value& a, const Value& b, OperatorCode op, std::string_view operatorStr);
};

}  // namespace WexScript
