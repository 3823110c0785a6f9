// The two-operand operation on dynamic values, and structure equality and copy.
//
// Integer arithmetic is done on signed 64-bit values and wraps, computed on
// unsigned bits so that it never has undefined behaviour; division and
// remainder by zero, and the smallest value divided by -1, fail instead.
#include <cmath>
#include <unordered_map>

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/WorkMeter.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::Builtins;
using engine::reflect::Convert;
using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;
using engine::reflect::TypeCode;
using engine::reflect::TypeKind;

namespace {

using Op = OperatorCode;

// Built on the first call. The keys are views of string literals, which live as long as the
// program, so they stay valid.
const std::unordered_map<std::string_view, std::string>& OperatorNames() {
    // _operatorNames
    static const std::unordered_map<std::string_view, std::string> names = {
        {"++", "op_Increment"},        {"--", "op_Decrement"},      {"!", "op_LogicalNot"},
        {"+", "op_Addition"},          {"-", "op_Subtraction"},     {"*", "op_Multiply"},
        {"/", "op_Division"},          {"&", "op_BitwiseAnd"},      {"|", "op_BitwiseOr"},
        {"^", "op_ExclusiveOr"},       {"~", "op_OnesComplement"},  {"==", "op_Equality"},
        {"!=", "op_Inequality"},       {"<", "op_LessThan"},        {">", "op_GreaterThan"},
        {"<=", "op_LessThanOrEqual"},  {">=", "op_GreaterThanOrEqual"}, {"<<", "op_LeftShift"},
        {">>", "op_RightShift"},       {"%", "op_Modulus"},
    };
    return names;
}

// _intTypes: uint, int, long, char, byte, short, ushort, ulong, sbyte.
bool IsIntType(const Type* t) { return t && t->IsPrimitive() && engine::reflect::IsIntegerCode(t->Code()); }
// _floatTypes: float, double, decimal.
bool IsFloatType(const Type* t) {
    // Decimal belongs here, so a primitive left operand combined with a decimal is computed in
    // double precision and gives a Double.
    return t && (t->Code() == TypeCode::Single || t->Code() == TypeCode::Double || t->Code() == TypeCode::Decimal);
}

// Being noreturn, it can end the default cases of the operation switches without a value to
// return.
[[noreturn]] void Invalid(std::string_view op, const Value& a, const Value& b) {
    throw ScriptException("Invalid " + std::string(op) + " operation between " + TypeConversions::TypeName(a.GetType()) +
                          " and " + TypeConversions::TypeName(b.GetType()));
}

// A signed 64-bit integer of an integer or enumeration value, as the general
// conversion gives it (a UInt64 above the Int64 range overflows).
int64_t AsInt64(const Value& v) {
    // An enumeration is judged by its underlying type, so one based on UInt64 gets the same range
    // check as a plain UInt64.
    const Type* t = v.GetType();
    TypeCode c = t->IsEnum() && t->EnumUnderlyingType() ? t->EnumUnderlyingType()->Code() : t->Code();
    if (c == TypeCode::UInt64 && v.AsUInt64() > static_cast<uint64_t>(INT64_MAX))
        throw ReflectError(ErrorKind::Overflow, "Value was either too large or too small for an Int64.");
    return v.AsInt64();
}

// The usual number types are read directly, Int32 and Int64 through the same accessor; every other
// type goes through the general conversion, whose errors pass on to the caller.
double AsDouble(const Value& v) {
    const Type* t = v.GetType();
    switch (t->Code()) {
        case TypeCode::Double: return v.AsDouble();
        case TypeCode::Single: return static_cast<double>(v.AsSingle());
        case TypeCode::Int64:
        case TypeCode::Int32: return static_cast<double>(v.AsInt64());
        default: return Convert::ToDouble(v);
    }
}

// `a` and `b` serve only the error message; the work is done on `x` and `y`. Arithmetic gives an
// Int64 however narrow the operands were, and comparisons give a Boolean.
Value IntegerOperation(int64_t x, int64_t y, Op op, std::string_view opText, const Value& a, const Value& b) {
    uint64_t ux = static_cast<uint64_t>(x), uy = static_cast<uint64_t>(y);
    switch (op) {
        // Unsigned addition wraps by definition: 9223372036854775807 + 1 gives
        // -9223372036854775808.
        case Op::Add: return Value::Int64(static_cast<int64_t>(ux + uy));
        case Op::Sub: return Value::Int64(static_cast<int64_t>(ux - uy));
        case Op::Mul: return Value::Int64(static_cast<int64_t>(ux * uy));
        case Op::Div:
        case Op::Mod:
            if (y == 0) throw ReflectError(ErrorKind::DivideByZero, "Attempted to divide by zero.");
            // The quotient, 2^63, does not fit in an Int64. The remainder must be refused as well,
            // since C++ leaves both undefined for this pair.
            if (x == INT64_MIN && y == -1)
                throw ReflectError(ErrorKind::Overflow, "Arithmetic operation resulted in an overflow.");
            // Division truncates toward zero and the remainder takes the sign of the dividend: -7
            // / 2 is -3 and -7 % 2 is -1.
            return Value::Int64(op == Op::Div ? x / y : x % y);
        case Op::And: return Value::Int64(x & y);
        case Op::Or: return Value::Int64(x | y);
        case Op::Xor: return Value::Int64(x ^ y);
        // Only the low six bits of the count are used, since C++ leaves a shift by 64 or more
        // undefined: 1 << 65 is 2, and a count of -1 shifts by 63.
        case Op::Shl: return Value::Int64(static_cast<int64_t>(ux << (y & 63)));
        case Op::Shr: {
            unsigned n = static_cast<unsigned>(y & 63);
            // Arithmetic shift without relying on implementation-defined behaviour.
            uint64_t r = ux >> n;
            // Fills the vacated top bits with the sign. For x = -8 and n = 1 the mask is just the
            // top bit, and the result is -4.
            if (x < 0 && n) r |= ~(~uint64_t{0} >> n);
            return Value::Int64(static_cast<int64_t>(r));
        }
        case Op::Lt: return Value::Boolean(x < y);
        case Op::Gt: return Value::Boolean(x > y);
        case Op::Le: return Value::Boolean(x <= y);
        case Op::Ge: return Value::Boolean(x >= y);
        case Op::Eq: return Value::Boolean(x == y);
        case Op::Ne: return Value::Boolean(x != y);
        default: Invalid(opText, a, b);
    }
}

Value FloatOperation(double x, double y, Op op, std::string_view opText, const Value& a, const Value& b) {
    // Unlike the integer case, division by zero does not throw: it gives an infinity, or NaN for 0
    // / 0. NaN compares unequal to everything, itself included. Bitwise and shift operators end in
    // the default case.
    switch (op) {
        case Op::Add: return Value::Double(x + y);
        case Op::Sub: return Value::Double(x - y);
        case Op::Mul: return Value::Double(x * y);
        case Op::Div: return Value::Double(x / y);
        case Op::Mod: return Value::Double(std::fmod(x, y));
        case Op::Lt: return Value::Boolean(x < y);
        case Op::Gt: return Value::Boolean(x > y);
        case Op::Le: return Value::Boolean(x <= y);
        case Op::Ge: return Value::Boolean(x >= y);
        case Op::Eq: return Value::Boolean(x == y);
        case Op::Ne: return Value::Boolean(x != y);
        default: Invalid(opText, a, b);
    }
}

}  // namespace

// The operator text is passed along with its decoded form, because operator methods are looked up
// by text.
Value TypeConversions::Operation(const Value& a, const Value& b, std::string_view operatorStr) {
    return Operation(a, b, DecodeOperator(operatorStr), operatorStr);
}

// Reached when FastOperation gave no result. The order of the steps matters: null is settled
// first, so the later steps may use both types, and text comes before numbers, so that 1 + "a"
// joins to "1a".
Value TypeConversions::OperationSlow(const Value& a, const Value& b, OperatorCode op, std::string_view operatorStr) {
    // 1, 2: null operands.
    if (a.IsNull() || b.IsNull()) {
        // Only equality is defined for null: two nulls are equal, and null and anything else are
        // not. Null added to a text throws as well, since this test precedes the text step.
        if (op == Op::Eq) return Value::Boolean(a.IsNull() && b.IsNull());
        if (op == Op::Ne) return Value::Boolean(!(a.IsNull() && b.IsNull()));
        throw ScriptException("Unhandled null operation");
    }
    const Type* ta = a.GetType();
    const Type* tb = b.GetType();
    // 3: text.
    if (ta->IsString() || tb->IsString()) {
        if (op == Op::Add) {
            std::string left = ToText(a), right = ToText(b);
            // The length is checked and the work charged before the joined text is built, so a
            // refused operation never allocates it.
            engine::reflect::CheckTextLength(left.size() + right.size());
            engine::reflect::ChargeWork(static_cast<int64_t>(left.size() + right.size()));
            return Value::String(left + right);
        }
        bool eq = op == Op::Eq;
        if (eq || op == Op::Ne) {
            engine::reflect::ChargeWork(static_cast<int64_t>(ta->IsString() ? a.AsString().size() : b.AsString().size()));
            // With only one text operand, the other is compared by its text form, so 5 == "5" is
            // true.
            bool same = ta->IsString() && tb->IsString() ? a.AsString() == b.AsString() : ToText(a) == ToText(b);
            return Value::Boolean(eq ? same : !same);
        }
        throw ScriptException("Unhandled string operator");
    }
    // 4: primitive or enumeration on the left.
    if (ta->IsPrimitive() || ta->IsEnum()) {
        // Tested before the integer case, so a single floating operand makes the whole operation
        // floating: 1 + 0.5 is the Double 1.5.
        if (IsFloatType(ta) || IsFloatType(tb)) return FloatOperation(AsDouble(a), AsDouble(b), op, operatorStr, a, b);
        // Two enumeration values must be of the same type. Their arithmetic gives a plain Int64,
        // not an enumeration value.
        if ((IsIntType(ta) && IsIntType(tb)) || (ta->IsEnum() && ta == tb))
            return IntegerOperation(AsInt64(a), AsInt64(b), op, operatorStr, a, b);
        // Remaining pairs support only equality, and operands of different types are unequal here
        // without their values being looked at.
        if (op == Op::Eq || op == Op::Ne) {
            bool eq = ta == tb && engine::reflect::ValueEquals(a, b);
            return Value::Boolean(op == Op::Eq ? eq : !eq);
        }
        Invalid(operatorStr, a, b);
    }
    // 5: operator methods of the left operand's type.
    std::shared_ptr<MethodDesc> group = ResolveOperator(operatorStr, ta);
    // Only the left operand's type is searched for an operator method, but both types take part in
    // choosing the overload.
    const Type* types[] = {ta, tb};
    std::shared_ptr<const MethodInfo> method = group->resolveMethod(types, {}, nullptr);
    if (method) {
        std::vector<Value> args;
        // The call needs a value for each parameter: the first two are the operands, converted to
        // the declared types, and further ones take their defaults.
        for (size_t i = 0; i < method->params.size(); ++i) {
            const ParamInfo& p = method->params[i];
            args.push_back(i < 2 ? ConvertType(i == 0 ? a : b, p.type.Get()) : p.defaultValue);
        }
        return method->invoke(Value(), args);
    }
    // Without a matching method, equality still has a meaning through InstancesAreEqual; other
    // operators fail.
    if (op == Op::Eq) return Value::Boolean(InstancesAreEqual(a, b));
    if (op == Op::Ne) return Value::Boolean(!InstancesAreEqual(a, b));
    throw ScriptException("Invalid operator " + std::string(operatorStr) + " between " + TypeName(ta) + " and " + TypeName(tb));
}

// Throws KeyNotFound for an operator text outside the table. For a known one, the group comes from
// ResolveMethod's cache and may be empty, so callers must still check that a method was found.
std::shared_ptr<MethodDesc> TypeConversions::ResolveOperator(std::string_view operatorStr, const Type* type) {
    const auto& names = OperatorNames();
    auto it = names.find(operatorStr);
    if (it == names.end())
        throw ReflectError(ErrorKind::KeyNotFound,
                           "The given key '" + std::string(operatorStr) + "' was not present in the dictionary.");
    return ResolveMethod(type, it->second);
}

bool TypeConversions::InstancesAreEqual(const Value& a, const Value& b) {
    if (a.GetType() != b.GetType()) return false;
    // The types are equal at this point, so if `a` is null then `b` is too.
    if (a.IsNull()) return true;
    const Type* t = a.GetType();
    // Anything that is not a structure is equal only to the very same instance; its contents are
    // not compared.
    if (!isStruct(t)) return a.SameInstance(b);
    if (t->Code() == TypeCode::Decimal) return a.AsDecimal() == b.AsDecimal();
    if (a.SameInstance(b)) return true;
    // A pair's key and value are its (non-public) fields.
    if (auto* ka = engine::reflect::AsKeyValuePair(a)) {
        // `b` has the same type as `a`, so it is a pair as well.
        auto* kb = engine::reflect::AsKeyValuePair(b);
        return Convert::ToBoolean(Operation(ka->key, kb->key, "==")) &&
               Convert::ToBoolean(Operation(ka->value, kb->value, "=="));
    }
    // Each field goes through the script's own ==, so nested structures are compared recursively,
    // a field type's op_Equality is honoured and two null fields are equal. The first difference
    // ends the comparison.
    for (const FieldInfo* f : t->InstanceFields()) {
        Value r = Operation(f->get(a), f->get(b), "==");
        if (!Convert::ToBoolean(r)) return false;
    }
    return true;
}

bool TypeConversions::isStruct(const Type* t) { return t && t->Kind() == TypeKind::Struct; }

Value TypeConversions::ShallowCopyValues(const Value& obj, const Value& dest) {
    const Type* t = obj.GetType();
    if (!t) return obj;
    // Decimals are held inline and never shared: the value is its own copy.
    if (t->Code() == TypeCode::Decimal || !isStruct(t)) return obj;
    // Reuses the storage of `dest` when the type matches exactly, so whoever holds that instance
    // sees the new contents. Assigning an instance to itself is skipped.
    if (!dest.IsNull() && dest.GetType() == t && dest.Pointer()) {
        if (!dest.SameInstance(obj)) t->AssignValue(obj, dest);
        return dest;
    }
    // The caller gets a separate instance, so later writes to the copy's fields leave `obj`
    // unchanged. The copy is shallow: objects referred to by the fields are shared.
    return t->CopyValue(obj);
}

}  // namespace WexScript
