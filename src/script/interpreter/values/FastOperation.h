#pragma once
// The common cases of the two-operand operation, decided by comparing type
// pointers: Int32 and Int64 operands (integer arithmetic on 64 bits), and
// Double or Single with a number of those four types (64-bit floating
// arithmetic). The result is exactly what TypeConversions::Operation gives;
// every other case, and every case that fails (a zero divisor, an operator
// the types do not have), is left to it.
//
// The cases work on FastNumber, a number's type and bits in 16 bytes that
// travel in registers: an operation tree computed in place makes no Value
// until its result is stored.
#include <cmath>
#include <cstdint>

#include "script/interpreter/values/OperatorCode.h"
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

// A Boolean, Int32, Int64, Double or Single, or nothing (kind None). An
// integer is sign-extended; a Single is held widened to double, the form
// the operations read it in. The kind is decided once, when the number is
// read from a value, so the operations compare no type pointers. The kind
// fills its 8 bytes: a number built in memory and returned in two registers
// is read back as two words, and a byte store before a word load stalls.
enum class NumberKind : uint64_t { None, Int32, Int64, Double, Single, Boolean };

struct FastNumber {
    union {
        int64_t i = 0;
        double d;
    };
    NumberKind kind = NumberKind::None;
    explicit operator bool() const { return kind != NumberKind::None; }
};

[[gnu::always_inline]] inline FastNumber NumberOf(const Value& v) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    const Type* t = v.GetType();
    FastNumber n;
    if (!t) return n;
    if (t == hot.Int32) {
        n.kind = NumberKind::Int32;
        n.i = v.AsInt64();
    } else if (t == hot.Int64) {
        n.kind = NumberKind::Int64;
        n.i = v.AsInt64();
    } else if (t == hot.Double) {
        n.kind = NumberKind::Double;
        n.d = v.AsDouble();
    } else if (t == hot.Boolean) {
        n.kind = NumberKind::Boolean;
        n.i = v.AsInt64();
    } else if (t == engine::reflect::Builtins().Single) {
        n.kind = NumberKind::Single;
        n.d = static_cast<double>(v.AsSingle());
    }
    return n;
}

// The type of a kind; null for None (and before the types are installed).
[[gnu::always_inline]] inline const Type* TypeOf(NumberKind k) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    switch (k) {
        case NumberKind::Int32: return hot.Int32;
        case NumberKind::Int64: return hot.Int64;
        case NumberKind::Double: return hot.Double;
        case NumberKind::Boolean: return hot.Boolean;
        case NumberKind::Single: return engine::reflect::Builtins().Single;
        case NumberKind::None: break;
    }
    return nullptr;
}

// The value of a result of FastCompute (Int64, Double or Boolean); null for none.
[[gnu::always_inline]] inline Value ValueOf(FastNumber n) {
    switch (n.kind) {
        case NumberKind::Int64: return Value::Int64(n.i);
        case NumberKind::Double: return Value::Double(n.d);
        case NumberKind::Boolean: return Value::Boolean(n.i != 0);
        default: return Value();
    }
}

// Kind None when the case is not one of these.
[[gnu::always_inline]] inline FastNumber FastCompute(FastNumber a, FastNumber b, OperatorCode op) {
    FastNumber r;
    auto integer = [&](int64_t v) {
        r.kind = NumberKind::Int64;
        r.i = v;
        return r;
    };
    auto real = [&](double v) {
        r.kind = NumberKind::Double;
        r.d = v;
        return r;
    };
    auto truth = [&](bool v) {
        r.kind = NumberKind::Boolean;
        r.i = v;
        return r;
    };
    const bool intA = a.kind == NumberKind::Int32 || a.kind == NumberKind::Int64;
    const bool intB = b.kind == NumberKind::Int32 || b.kind == NumberKind::Int64;
    if (intA && intB) {
        const int64_t x = a.i, y = b.i;
        const uint64_t ux = static_cast<uint64_t>(x), uy = static_cast<uint64_t>(y);
        switch (op) {
            case OperatorCode::Add: return integer(static_cast<int64_t>(ux + uy));
            case OperatorCode::Sub: return integer(static_cast<int64_t>(ux - uy));
            case OperatorCode::Mul: return integer(static_cast<int64_t>(ux * uy));
            case OperatorCode::Div:
            case OperatorCode::Mod:
                if (y == 0 || (x == INT64_MIN && y == -1)) return r;
                return integer(op == OperatorCode::Div ? x / y : x % y);
            case OperatorCode::And: return integer(x & y);
            case OperatorCode::Or: return integer(x | y);
            case OperatorCode::Xor: return integer(x ^ y);
            case OperatorCode::Lt: return truth(x < y);
            case OperatorCode::Gt: return truth(x > y);
            case OperatorCode::Le: return truth(x <= y);
            case OperatorCode::Ge: return truth(x >= y);
            case OperatorCode::Eq: return truth(x == y);
            case OperatorCode::Ne: return truth(x != y);
            default: return r;
        }
    }
    const bool realA = a.kind == NumberKind::Double || a.kind == NumberKind::Single;
    const bool realB = b.kind == NumberKind::Double || b.kind == NumberKind::Single;
    if (!(realA || realB) || !(realA || intA) || !(realB || intB)) return r;
    const double x = realA ? a.d : static_cast<double>(a.i);
    const double y = realB ? b.d : static_cast<double>(b.i);
    switch (op) {
        case OperatorCode::Add: return real(x + y);
        case OperatorCode::Sub: return real(x - y);
        case OperatorCode::Mul: return real(x * y);
        case OperatorCode::Div: return real(x / y);
        case OperatorCode::Mod: return real(std::fmod(x, y));
        case OperatorCode::Lt: return truth(x < y);
        case OperatorCode::Gt: return truth(x > y);
        case OperatorCode::Le: return truth(x <= y);
        case OperatorCode::Ge: return truth(x >= y);
        case OperatorCode::Eq: return truth(x == y);
        case OperatorCode::Ne: return truth(x != y);
        default: return r;
    }
}

// Null when the case is not one of these (every result here is non-null).
[[gnu::always_inline]] inline Value FastOperation(const Value& a, const Value& b, OperatorCode op) {
    return ValueOf(FastCompute(NumberOf(a), NumberOf(b), op));
}

}  // namespace WexScript
