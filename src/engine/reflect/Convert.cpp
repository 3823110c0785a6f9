#include "engine/reflect/Convert.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

namespace {

const char* ShortName(TypeCode c) {
    switch (c) {
        case TypeCode::Boolean: return "Boolean";
        case TypeCode::Char: return "Char";
        case TypeCode::SByte: return "SByte";
        case TypeCode::Byte: return "Byte";
        case TypeCode::Int16: return "Int16";
        case TypeCode::UInt16: return "UInt16";
        case TypeCode::Int32: return "Int32";
        case TypeCode::UInt32: return "UInt32";
        case TypeCode::Int64: return "Int64";
        case TypeCode::UInt64: return "UInt64";
        case TypeCode::Single: return "Single";
        case TypeCode::Double: return "Double";
        case TypeCode::Decimal: return "Decimal";
        case TypeCode::String: return "String";
        default: return "Object";
    }
}

[[noreturn]] void Overflow(TypeCode to) {
    const char* what = "";
    switch (to) {
        case TypeCode::Char: what = "a character"; break;
        case TypeCode::SByte: what = "a signed byte"; break;
        case TypeCode::Byte: what = "an unsigned byte"; break;
        case TypeCode::Int16: what = "an Int16"; break;
        case TypeCode::UInt16: what = "a UInt16"; break;
        case TypeCode::Int32: what = "an Int32"; break;
        case TypeCode::UInt32: what = "a UInt32"; break;
        case TypeCode::Int64: what = "an Int64"; break;
        case TypeCode::UInt64: what = "a UInt64"; break;
        case TypeCode::Decimal: what = "a Decimal"; break;
        default: what = "the target type"; break;
    }
    throw ReflectError(ErrorKind::Overflow, std::string("Value was either too large or too small for ") + what + ".");
}

[[noreturn]] void InvalidCast(TypeCode from, TypeCode to) {
    throw ReflectError(ErrorKind::InvalidCast,
                       std::string("Invalid cast from '") + ShortName(from) + "' to '" + ShortName(to) + "'.");
}

[[noreturn]] void BadFormat() {
    throw ReflectError(ErrorKind::Format, "Input string was not in a correct format.");
}

// The effective code of a value: an enumeration counts as its underlying integer.
TypeCode CodeOf(const Value& v) {
    const Type* t = v.GetType();
    if (!t) return TypeCode::Empty;
    if (t->IsEnum()) return t->EnumUnderlyingType() ? t->EnumUnderlyingType()->Code() : TypeCode::Int32;
    return t->Code();
}

// Integer range of each integral code, as a signed 128-bit interval.
void RangeOf(TypeCode c, __int128& lo, __int128& hi) {
    switch (c) {
        case TypeCode::Boolean: lo = 0; hi = 1; return;
        case TypeCode::Char: lo = 0; hi = 0xFFFF; return;
        case TypeCode::SByte: lo = INT8_MIN; hi = INT8_MAX; return;
        case TypeCode::Byte: lo = 0; hi = UINT8_MAX; return;
        case TypeCode::Int16: lo = INT16_MIN; hi = INT16_MAX; return;
        case TypeCode::UInt16: lo = 0; hi = UINT16_MAX; return;
        case TypeCode::Int32: lo = INT32_MIN; hi = INT32_MAX; return;
        case TypeCode::UInt32: lo = 0; hi = UINT32_MAX; return;
        case TypeCode::Int64: lo = INT64_MIN; hi = INT64_MAX; return;
        default: lo = 0; hi = static_cast<__int128>(UINT64_MAX); return;
    }
}

// An exact integer as a value of integral type `to`, range-checked.
Value FromInteger(__int128 x, const Type* to) {
    TypeCode c = to->Code();
    __int128 lo, hi;
    RangeOf(c, lo, hi);
    if (x < lo || x > hi) Overflow(c);
    return Value::Integer(to, static_cast<int64_t>(static_cast<uint64_t>(x)));
}

__int128 IntegerOf(const Value& v, TypeCode c) {
    if (c == TypeCode::UInt64) return static_cast<__int128>(v.AsUInt64());
    return static_cast<__int128>(v.AsInt64());
}

// A real rounded to the nearest integer, ties to even, into integral `to`.
Value FromReal(double d, const Type* to) {
    TypeCode c = to->Code();
    if (std::isnan(d)) Overflow(c);
    double r = std::nearbyint(d);
    // Outside [-2^63, 2^64) no 64-bit type can hold it; check before casting.
    if (!(r >= -9223372036854775808.0 && r < 18446744073709551616.0)) Overflow(c);
    __int128 x = r < 0 ? static_cast<__int128>(static_cast<int64_t>(r)) : static_cast<__int128>(static_cast<unsigned __int128>(r));
    return FromInteger(x, to);
}

Value FromDecimalToIntegral(const engine::Decimal& d, const Type* to) {
    engine::Decimal r = d.RoundHalfEven();
    if (r.IsNegative()) {
        int64_t i;
        if (r.ToInt64(i) != DecimalStatus::Ok) Overflow(to->Code());
        return FromInteger(i, to);
    }
    uint64_t u;
    if (r.ToUInt64(u) != DecimalStatus::Ok) Overflow(to->Code());
    return FromInteger(static_cast<__int128>(u), to);
}

// A double narrowed to float: beyond the float range the result is an
// infinity of the same sign (the cast itself would be undefined there).
float ToSingle(double d) {
    if (d > 3.4028234663852886e38) return HUGE_VALF;
    if (d < -3.4028234663852886e38) return -HUGE_VALF;
    return static_cast<float>(d);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n\v\f");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(a, b - a + 1);
}

Value FromText(const std::string& text, const Type* to) {
    TypeCode c = to->Code();
    std::string s = Trim(text);
    switch (c) {
        case TypeCode::Boolean: {
            std::string low;
            for (char ch : s) low += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
            if (low == "true") return Value::Boolean(true);
            if (low == "false") return Value::Boolean(false);
            throw ReflectError(ErrorKind::Format, "String '" + text + "' was not recognized as a valid Boolean.");
        }
        case TypeCode::Char: {
            std::u16string u = Utf8ToUtf16(text);
            if (u.size() != 1) throw ReflectError(ErrorKind::Format, "String must be exactly one character long.");
            return Value::Char(u[0]);
        }
        case TypeCode::Single: {
            float f;
            if (!NumberText::TryParseFloat(s, f)) BadFormat();
            return Value::Single(f);
        }
        case TypeCode::Double: {
            double d;
            if (!NumberText::TryParseDouble(s, d)) BadFormat();
            return Value::Double(d);
        }
        case TypeCode::Decimal: {
            engine::Decimal d;
            DecimalStatus st = engine::Decimal::Parse(s, d, false);
            if (st == DecimalStatus::Format) BadFormat();
            if (st != DecimalStatus::Ok) Overflow(c);
            return Value::Decimal(d);
        }
        default: break;
    }
    // Integers: optional sign, decimal digits.
    bool neg = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= s.size()) BadFormat();
    unsigned __int128 mag = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') BadFormat();
        mag = mag * 10 + static_cast<unsigned>(s[i] - '0');
        if (mag > (static_cast<unsigned __int128>(1) << 65)) Overflow(c);
    }
    __int128 x = neg ? -static_cast<__int128>(mag) : static_cast<__int128>(mag);
    return FromInteger(x, to);
}

}  // namespace

void CheckTextLength(size_t bytes) {
    if (bytes > kMaxTextBytes) throw ReflectError(ErrorKind::Overflow, "Text is too long.");
}

bool Convert::HasGeneralConversion(const Type* t) { return t && (IsConvertibleCode(t->Code()) || t->IsEnum()); }

Value Convert::ChangeType(const Value& v, const Type* to) {
    const BuiltinTypes& b = Builtins();
    if (v.IsNull()) {
        if (to->IsValueType()) throw ReflectError(ErrorKind::InvalidCast, "Null object cannot be converted to a value type.");
        return v;
    }
    if (v.GetType() == to) return v;
    TypeCode from = CodeOf(v), dst = to->Code();
    if (to->IsEnum() || !IsConvertibleCode(dst) || !HasGeneralConversion(v.GetType()))
        throw ReflectError(ErrorKind::InvalidCast,
                           "Invalid cast from '" + v.GetType()->FullName() + "' to '" + to->FullName() + "'.");
    if (dst == TypeCode::String) return Value::String(ToText(v));
    switch (from) {
        case TypeCode::String:
            ChargeWork(static_cast<int64_t>(v.AsString().size()));
            return FromText(v.AsString(), to);
        case TypeCode::Boolean:
            if (dst == TypeCode::Char) InvalidCast(from, dst);
            if (dst == TypeCode::Single) return Value::Single(v.AsBool() ? 1.0f : 0.0f);
            if (dst == TypeCode::Double) return Value::Double(v.AsBool() ? 1.0 : 0.0);
            if (dst == TypeCode::Decimal) return Value::Decimal(engine::Decimal::FromInt64(v.AsBool() ? 1 : 0));
            return Value::Integer(to, v.AsBool() ? 1 : 0);
        case TypeCode::Single:
        case TypeCode::Double: {
            double d = from == TypeCode::Single ? static_cast<double>(v.AsSingle()) : v.AsDouble();
            if (dst == TypeCode::Boolean) return Value::Boolean(d != 0);
            if (dst == TypeCode::Char) InvalidCast(from, dst);
            if (dst == TypeCode::Single) return Value::Single(ToSingle(d));
            if (dst == TypeCode::Double) return Value::Double(d);
            if (dst == TypeCode::Decimal) {
                engine::Decimal m;
                DecimalStatus st = from == TypeCode::Single ? engine::Decimal::FromFloat(v.AsSingle(), m)
                                                             : engine::Decimal::FromDouble(d, m);
                if (st != DecimalStatus::Ok) Overflow(dst);
                return Value::Decimal(m);
            }
            return FromReal(d, to);
        }
        case TypeCode::Decimal: {
            const engine::Decimal& m = v.AsDecimal();
            if (dst == TypeCode::Boolean) return Value::Boolean(!m.IsZero());
            if (dst == TypeCode::Char) InvalidCast(from, dst);
            if (dst == TypeCode::Single) return Value::Single(ToSingle(m.ToDouble()));
            if (dst == TypeCode::Double) return Value::Double(m.ToDouble());
            return FromDecimalToIntegral(m, to);
        }
        default:
            break;
    }
    // Integers, characters and enumeration values.
    __int128 x = IntegerOf(v, from);
    if (from == TypeCode::Char && (dst == TypeCode::Boolean || dst == TypeCode::Single || dst == TypeCode::Double || dst == TypeCode::Decimal))
        InvalidCast(from, dst);
    switch (dst) {
        case TypeCode::Boolean: return Value::Boolean(x != 0);
        case TypeCode::Single: return Value::Single(static_cast<float>(x));
        case TypeCode::Double: return Value::Double(static_cast<double>(x));
        case TypeCode::Decimal:
            return Value::Decimal(x < 0 ? engine::Decimal::FromInt64(static_cast<int64_t>(x))
                                        : engine::Decimal::FromUInt64(static_cast<uint64_t>(x)));
        default: break;
    }
    (void)b;
    return FromInteger(x, to);
}

bool Convert::ToBoolean(const Value& v) {
    if (v.IsNull()) return false;
    return ChangeType(v, Builtins().Boolean).AsBool();
}

int32_t Convert::ToInt32(const Value& v) {
    if (v.IsNull()) return 0;
    return static_cast<int32_t>(ChangeType(v, Builtins().Int32).AsInt64());
}

int64_t Convert::ToInt64(const Value& v) {
    if (v.IsNull()) return 0;
    return ChangeType(v, Builtins().Int64).AsInt64();
}

double Convert::ToDouble(const Value& v) {
    if (v.IsNull()) return 0;
    return ChangeType(v, Builtins().Double).AsDouble();
}

std::string Convert::ToText(const Value& v) {
    const Type* t = v.GetType();
    if (!t) return std::string();
    switch (t->Code()) {
        case TypeCode::Boolean: return v.AsBool() ? "True" : "False";
        case TypeCode::Char: return Utf16UnitToUtf8(v.AsChar());
        case TypeCode::SByte:
        case TypeCode::Int16:
        case TypeCode::Int32:
        case TypeCode::Int64: return std::to_string(v.AsInt64());
        case TypeCode::Byte:
        case TypeCode::UInt16:
        case TypeCode::UInt32:
        case TypeCode::UInt64: return std::to_string(v.AsUInt64());
        case TypeCode::Single: return NumberText::Format(v.AsSingle());
        case TypeCode::Double: return NumberText::Format(v.AsDouble());
        case TypeCode::Decimal: return v.AsDecimal().ToString();
        case TypeCode::String: return v.AsString();
        default: break;
    }
    if (t->IsEnum()) return t->EnumName(v.AsInt64());
    if (t == Builtins().TypeType) return v.AsType()->FullName();
    if (!v.IsAlive()) return "null";
    return t->ToText(v);
}

void AppendUtf8(std::string& out, uint32_t cp) { utf8::Append(out, cp); }

std::string Utf16UnitToUtf8(char16_t c) {
    std::string s;
    AppendUtf8(s, (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
    return s;
}

std::u16string Utf8ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const std::optional<char32_t> decoded = utf8::Next(s, i);
        if (!decoded) {
            out += u'\uFFFD';
            continue;
        }
        uint32_t cp = *decoded;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
        }
    }
    return out;
}

}  // namespace engine::reflect
