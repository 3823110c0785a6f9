// Conversions of a value to a wanted type, and conversion operators.
#include <utility>
#include <vector>

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::Builtins;
using engine::reflect::Convert;
using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;
using engine::reflect::TypeCode;

namespace {

// The integral value of a value an enumeration may take: integers,
// characters, booleans and enumeration values; nothing else.
bool IntegralValue(const Value& v, __int128& out) {
    const Type* t = v.GetType();
    TypeCode c = t->Code();
    if (t->IsEnum()) c = t->EnumUnderlyingType() ? t->EnumUnderlyingType()->Code() : TypeCode::Int32;
    else if (!t->IsPrimitive()) return false;
    if (c == TypeCode::Boolean || c == TypeCode::Char || engine::reflect::IsIntegerCode(c)) {
        out = c == TypeCode::UInt64 ? static_cast<__int128>(v.AsUInt64()) : static_cast<__int128>(v.AsInt64());
        return true;
    }
    return false;
}

Value ToEnum(const Value& obj, const Type* enumType) {
    __int128 x;
    if (!IntegralValue(obj, x))
        throw ReflectError(ErrorKind::Argument,
                           "The value passed in must be an enum base or an underlying type for an enum, such as an Int32. (Parameter 'value')");
    const Type* under = enumType->EnumUnderlyingType() ? enumType->EnumUnderlyingType() : Builtins().Int32;
    // Range-checked through the underlying type: an out-of-range value fails rather than wraps.
    Value u = Convert::ChangeType(x < 0 ? Value::Int64(static_cast<int64_t>(x)) : Value::UInt64(static_cast<uint64_t>(x)), under);
    return Value::Enum(enumType, u.AsInt64());
}

// A public static method `name` of `owner` with one parameter that accepts
// `start`: the exact parameter type first, else the first assignable one.
std::shared_ptr<const MethodInfo> FindByParameter(const Type* owner, const char* name, const Type* start) {
    const MethodInfo* assignable = nullptr;
    for (const MethodInfo& m : owner->DeclaredMethods()) {
        if (m.name != name || !m.isStatic || m.params.size() != 1 || m.IsGenericDefinition()) continue;
        const Type* p = m.params[0].type.Get();
        if (p == start) return std::shared_ptr<const MethodInfo>(std::shared_ptr<void>(), &m);
        if (!assignable && p && p->IsAssignableFrom(start)) assignable = &m;
    }
    return assignable ? std::shared_ptr<const MethodInfo>(std::shared_ptr<void>(), assignable) : nullptr;
}

}  // namespace

Value TypeConversions::ConvertType(const Value& obj, const Type* wantedType) {
    if (obj.IsNull() || !wantedType || obj.GetType() == wantedType) return obj;
    const Type* from = obj.GetType();
    // Stores of arithmetic results (always Int64 or Double) into the common
    // variable types, as the general conversion below gives them.
    const auto& hot = engine::reflect::detail::gHotTypes;
    if (from == hot.Int64 || from == hot.Int32) {
        const int64_t x = obj.AsInt64();
        if (wantedType == hot.Int32 && x >= INT32_MIN && x <= INT32_MAX) return Value::Int32(static_cast<int32_t>(x));
        if (wantedType == hot.Int64) return Value::Int64(x);
        if (wantedType == hot.Double) return Value::Double(static_cast<double>(x));
        if (wantedType == hot.Single) return Value::Single(static_cast<float>(x));
    }
    if (wantedType->IsString()) return Value::String(ToText(obj));
    if (wantedType->IsEnum()) return ToEnum(obj, wantedType);
    if (Convert::HasGeneralConversion(from) && engine::reflect::IsConvertibleCode(wantedType->Code()))
        return Convert::ChangeType(obj, wantedType);
    if (wantedType->IsAssignableFrom(from)) return obj;
    if (std::shared_ptr<const MethodInfo> cast = GetCast(from, wantedType)) {
        Value arg[] = {obj};
        return cast->invoke(Value(), arg);
    }
    throw ScriptException("Cannot convert " + TypeName(from) + " to " + TypeName(wantedType));
}

std::shared_ptr<const MethodInfo> TypeConversions::GetCast(const Type* startType, const Type* endType) {
    if (!startType || !endType) return nullptr;
    if (auto m = FindByParameter(endType, "op_Explicit", startType)) return m;
    if (auto m = FindByParameter(endType, "op_Implicit", startType)) return m;
    // Scoring the implicit operators asks for casts again (a parameter or
    // return type that is itself only reachable by a cast); the same question
    // asked again while it is being answered has no answer, instead of
    // recursing without end.
    static std::vector<std::pair<const Type*, const Type*>> asking;
    for (const auto& q : asking)
        if (q.first == startType && q.second == endType) return nullptr;
    asking.emplace_back(startType, endType);
    struct Pop {
        ~Pop() { asking.pop_back(); }
    } pop;
    const Type* args[] = {startType};
    return ResolveMethod(startType, "op_Implicit")->resolveMethod(args, {}, endType);
}

bool TypeConversions::CanConvertCast(const Type* startType, const Type* endType) {
    return GetCast(startType, endType) != nullptr;
}

Value TypeConversions::ConvertCast(const Value& startObject, const Type* endType) {
    std::shared_ptr<const MethodInfo> cast = GetCast(startObject.GetType(), endType);
    if (!cast) return Value();
    Value arg[] = {startObject};
    return cast->invoke(Value(), arg);
}

}  // namespace WexScript
