#pragma once
// The common cases of the two-operand operation, decided by comparing type
// pointers: Int32 and Int64 operands (integer arithmetic on 64 bits), and
// Double or Single with a number of those four types (64-bit floating
// arithmetic). The result is exactly what TypeConversions::Operation gives;
// every other case, and every case that fails (a zero divisor, an operator
// the types do not have), is left to it.
#include <cmath>
#include <cstdint>

#include "script/interpreter/values/OperatorCode.h"
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

// Null when the case is not one of these (every result here is non-null).
[[gnu::always_inline]] inline Value FastOperation(const Value& a, const Value& b, OperatorCode op) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    const Type* ta = a.GetType();
    const Type* tb = b.GetType();
    const bool intA = ta == hot.Int64 || ta == hot.Int32;
    const bool intB = tb == hot.Int64 || tb == hot.Int32;
    if (intA && intB && ta) {
        const int64_t x = a.AsInt64(), y = b.AsInt64();
        const uint64_t ux = static_cast<uint64_t>(x), uy = static_cast<uint64_t>(y);
        switch (op) {
            case OperatorCode::Add: return Value::Int64(static_cast<int64_t>(ux + uy));
            case OperatorCode::Sub: return Value::Int64(static_cast<int64_t>(ux - uy));
            case OperatorCode::Mul: return Value::Int64(static_cast<int64_t>(ux * uy));
            case OperatorCode::Div:
            case OperatorCode::Mod:
                if (y == 0 || (x == INT64_MIN && y == -1)) return Value();
                return Value::Int64(op == OperatorCode::Div ? x / y : x % y);
            case OperatorCode::And: return Value::Int64(x & y);
            case OperatorCode::Or: return Value::Int64(x | y);
            case OperatorCode::Xor: return Value::Int64(x ^ y);
            case OperatorCode::Lt: return Value::Boolean(x < y);
            case OperatorCode::Gt: return Value::Boolean(x > y);
            case OperatorCode::Le: return Value::Boolean(x <= y);
            case OperatorCode::Ge: return Value::Boolean(x >= y);
            case OperatorCode::Eq: return Value::Boolean(x == y);
            case OperatorCode::Ne: return Value::Boolean(x != y);
            default: return Value();
        }
    }
    const Type* tSingle = engine::reflect::Builtins().Single;
    const bool realA = ta == hot.Double || ta == tSingle;
    const bool realB = tb == hot.Double || tb == tSingle;
    if (!ta || !tb || !(realA || realB) || !(realA || intA) || !(realB || intB)) return Value();
    const double x = ta == hot.Double ? a.AsDouble() : ta == tSingle ? static_cast<double>(a.AsSingle()) : static_cast<double>(a.AsInt64());
    const double y = tb == hot.Double ? b.AsDouble() : tb == tSingle ? static_cast<double>(b.AsSingle()) : static_cast<double>(b.AsInt64());
    switch (op) {
        case OperatorCode::Add: return Value::Double(x + y);
        case OperatorCode::Sub: return Value::Double(x - y);
        case OperatorCode::Mul: return Value::Double(x * y);
        case OperatorCode::Div: return Value::Double(x / y);
        case OperatorCode::Mod: return Value::Double(std::fmod(x, y));
        case OperatorCode::Lt: return Value::Boolean(x < y);
        case OperatorCode::Gt: return Value::Boolean(x > y);
        case OperatorCode::Le: return Value::Boolean(x <= y);
        case OperatorCode::Ge: return Value::Boolean(x >= y);
        case OperatorCode::Eq: return Value::Boolean(x == y);
        case OperatorCode::Ne: return Value::Boolean(x != y);
        default: return Value();
    }
}

}  // namespace WexScript
