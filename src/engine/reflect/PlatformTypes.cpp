// The platform types every script sees: object, the primitive numbers, text,
// decimal, type values, arrays' base, Math and Console (whose output goes to
// the engine log). Nothing here touches files, processes or the network.
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/reflect/Collections.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Install.h"
#include "engine/reflect/Register.h"
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

namespace {

// Every status other than DivideByZero comes out as an overflow, so a caller that can get another
// failure, as Parse can with Format, must test for it before coming here.
[[noreturn]] void DecimalFailure(DecimalStatus st) {
    if (st == DecimalStatus::DivideByZero) throw ReflectError(ErrorKind::DivideByZero, "Attempted to divide by zero.");
    throw ReflectError(ErrorKind::Overflow, "Value was either too large or too small for a Decimal.");
}

// Takes d by reference on purpose: callers write Checked(op(a, b, r), r), and the reference lets d
// be read after op has filled r, whatever order the arguments are evaluated in.
engine::Decimal Checked(DecimalStatus st, const engine::Decimal& d) {
    if (st != DecimalStatus::Ok) DecimalFailure(st);
    return d;
}

using DecOp = DecimalStatus (*)(const engine::Decimal&, const engine::Decimal&, engine::Decimal&);
// The operation is a template argument, so each use, such as Arith<&D::Add>, is a separate plain
// function whose address can be registered as a static method. A status other than Ok becomes a
// ReflectError instead of a result.
template <DecOp op>
engine::Decimal Arith(engine::Decimal a, engine::Decimal b) {
    engine::Decimal r;
    return Checked(op(a, b, r), r);
}

// The field's type is read from the value at registration. The getter holds its own copy of v, and
// no setter is assigned, so there is nothing to write through.
void AddStaticConstant(TypeBuilder& b, const char* name, Value v) {
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeRef(v.GetType());
    f.isStatic = true;
    f.isReadOnly = true;
    f.get = [v](const Value&) { return v; };
    b.AddField(std::move(f));
}

template <class T>
T CheckedAbs(T v) {
    // The lowest value has no positive counterpart: for int32_t, -2147483648 would need
    // 2147483648, one more than the maximum, and negating it is undefined in C++. Every other
    // value can be negated.
    if (v == std::numeric_limits<T>::min())
        throw ReflectError(ErrorKind::Overflow, "Negating the minimum value of a twos complement number is invalid.");
    return v < 0 ? -v : v;
}

// Scales, rounds to a whole number and scales back, with ties going to the even neighbour in the
// default rounding mode: 1.25 with 1 digit becomes 12.5, then 12, then 1.2.
double RoundDigits(double v, int32_t digits) {
    if (digits < 0 || digits > 15) throw ReflectError(ErrorKind::Argument, "Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    double p = std::pow(10.0, digits);
    double r = std::nearbyint(v * p) / p;
    // Scaling a huge value can overflow: 1e300 with 15 digits becomes infinite. Such a number has
    // no fractional digits to round, so v is returned as it came; NaN and infinities also take
    // this way out.
    return std::isfinite(r) ? r : v;
}

// Registers the decimal type with its constructors, constants, operators and parsing. Integers
// convert through calls that report no status, while double, float and text can fail and so pass
// through Checked.
void InstallDecimal(BuiltinTypes& b) {
    using D = engine::Decimal;
    auto r = RegisterStruct<D>("System.Decimal");
    r.Builder().SetCode(TypeCode::Decimal);
    r.Builder().SetToText([](const Value& v) { return v.AsDecimal().ToString(); });
    r.Builder().SetCreateDefault([] { return Value::Decimal(D()); });
    // A copy is the same value again, in place of the generic copy into a new box that a struct
    // registration sets up. No function for assigning into an existing box is given.
    r.Builder().SetCopy([](const Value& v) { return v; }, nullptr);
    b.Decimal = r.Get();
    r.CtorFn([](int32_t v) { return D::FromInt64(v); })
        .CtorFn([](int64_t v) { return D::FromInt64(v); })
        .CtorFn([](double v) {
            D d;
            return Checked(D::FromDouble(v, d), d);
        });
    AddStaticConstant(r.Builder(), "Zero", Value::Decimal(D()));
    AddStaticConstant(r.Builder(), "One", Value::Decimal(D::FromInt64(1)));
    // The operators must be function pointers, hence the + before each lambda: a plain lambda
    // whose first parameter is the registered type would become an instance method and lose its
    // left operand from the parameter list. Increment and decrement go through Arith too, so
    // stepping past the range raises an overflow.
    r.Method("op_Addition", &Arith<&D::Add>)
        .Method("op_Subtraction", &Arith<&D::Subtract>)
        .Method("op_Multiply", &Arith<&D::Multiply>)
        .Method("op_Division", &Arith<&D::Divide>)
        .Method("op_Modulus", &Arith<&D::Remainder>)
        .Method("op_Equality", +[](D a, D b) { return a == b; })
        .Method("op_Inequality", +[](D a, D b) { return a != b; })
        .Method("op_LessThan", +[](D a, D b) { return D::Compare(a, b) < 0; })
        .Method("op_GreaterThan", +[](D a, D b) { return D::Compare(a, b) > 0; })
        .Method("op_LessThanOrEqual", +[](D a, D b) { return D::Compare(a, b) <= 0; })
        .Method("op_GreaterThanOrEqual", +[](D a, D b) { return D::Compare(a, b) >= 0; })
        .Method("op_UnaryNegation", +[](D a) { return a.Negated(); })
        .Method("op_Increment", +[](D a) { return Arith<&D::Add>(a, D::FromInt64(1)); })
        .Method("op_Decrement", +[](D a) { return Arith<&D::Subtract>(a, D::FromInt64(1)); })
        .Method("op_Implicit", +[](int32_t v) { return D::FromInt64(v); })
        .Method("op_Implicit", +[](int64_t v) { return D::FromInt64(v); })
        .Method("op_Implicit", +[](uint64_t v) { return D::FromUInt64(v); })
        .Method("op_Explicit", +[](double v) {
            D d;
            return Checked(D::FromDouble(v, d), d);
        })
        .Method("op_Explicit", +[](float v) {
            D d;
            return Checked(D::FromFloat(v, d), d);
        })
        .Method("Round", +[](D a) { return a.RoundHalfEven(); })
        .Method("Truncate", +[](D a) { return a.Truncated(); })
        .Method("Parse", +[](std::string s) {
            D d;
            DecimalStatus st = D::Parse(s, d, false);
            // Told apart here because DecimalFailure would report badly formed text as an
            // overflow.
            if (st == DecimalStatus::Format) throw ReflectError(ErrorKind::Format, "Input string was not in a correct format.");
            return Checked(st, d);
        });
}

// The + turns each lambda into a function pointer. Only function pointers over plain numbers get
// the direct call path of MethodInfo; the Decimal overloads are reached through invoke alone.
// Registration order matters as well, since it breaks ties between overloads of equal cost.
void InstallMath() {
    using D = engine::Decimal;
    auto r = RegisterStatic("System.Math");
    AddStaticConstant(r.Builder(), "PI", Value::Double(3.14159265358979323846));
    AddStaticConstant(r.Builder(), "E", Value::Double(2.7182818284590452354));
    // Overloads in the platform's listing order: Decimal, Double, Int32, Int64, Single.
    r.Method("Abs", +[](D v) { return v.IsNegative() ? v.Negated() : v; })
        .Method("Abs", +[](double v) { return std::fabs(v); })
        .Method("Abs", &CheckedAbs<int32_t>)
        .Method("Abs", &CheckedAbs<int64_t>)
        .Method("Abs", +[](float v) { return std::fabs(v); });
    // For floating point, a NaN on either side wins: a NaN in a is tested for, and a NaN in b
    // makes a > b false, which selects b. Plain a > b would lose a NaN in a.
    r.Method("Max", +[](D a, D b) { return D::Compare(a, b) >= 0 ? a : b; })
        .Method("Max", +[](double a, double b) { return (a > b || std::isnan(a)) ? a : b; })
        .Method("Max", +[](int32_t a, int32_t b) { return a > b ? a : b; })
        .Method("Max", +[](int64_t a, int64_t b) { return a > b ? a : b; })
        .Method("Max", +[](float a, float b) { return (a > b || std::isnan(a)) ? a : b; });
    // Mirrors Max, including the NaN handling. Equal decimals give a in both.
    r.Method("Min", +[](D a, D b) { return D::Compare(a, b) <= 0 ? a : b; })
        .Method("Min", +[](double a, double b) { return (a < b || std::isnan(a)) ? a : b; })
        .Method("Min", +[](int32_t a, int32_t b) { return a < b ? a : b; })
        .Method("Min", +[](int64_t a, int64_t b) { return a < b ? a : b; })
        .Method("Min", +[](float a, float b) { return (a < b || std::isnan(a)) ? a : b; });
    r.Method("Sign", +[](double v) -> int32_t {
         // Both comparisons below are false for NaN, so without this test it would come out as 0.
         if (std::isnan(v)) throw ReflectError(ErrorKind::InvalidOperation, "Function does not accept floating point Not-a-Number values.");
         return v > 0 ? 1 : (v < 0 ? -1 : 0);
     })
        .Method("Sign", +[](int32_t v) -> int32_t { return v > 0 ? 1 : (v < 0 ? -1 : 0); })
        .Method("Sign", +[](int64_t v) -> int32_t { return v > 0 ? 1 : (v < 0 ? -1 : 0); });
    // Tests the lower bound first, then the upper: Clamp(7, 0, 5) gives 5. A NaN v fails both
    // comparisons and is returned unchanged.
    r.Method("Clamp", +[](double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); })
        .Method("Clamp", +[](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); })
        .Method("Clamp", +[](int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); })
        .Method("Clamp", +[](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); });
    // In the default rounding mode nearbyint sends ties to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4. std::round would give 3 for the first.
    r.Method("Round", +[](double v) { return std::nearbyint(v); })
        .Method("Round", &RoundDigits)
        .Method("Floor", +[](double v) { return std::floor(v); })
        .Method("Ceiling", +[](double v) { return std::ceil(v); })
        .Method("Truncate", +[](double v) { return std::trunc(v); })
        .Method("Sqrt", +[](double v) { return std::sqrt(v); })
        .Method("Pow", +[](double a, double b) { return std::pow(a, b); })
        .Method("Exp", +[](double v) { return std::exp(v); })
        .Method("Log", +[](double v) { return std::log(v); })
        .Method("Log", +[](double v, double base) { return std::log(v) / std::log(base); })
        .Method("Log10", +[](double v) { return std::log10(v); })
        .Method("Sin", +[](double v) { return std::sin(v); })
        .Method("Cos", +[](double v) { return std::cos(v); })
        .Method("Tan", +[](double v) { return std::tan(v); })
        .Method("Asin", +[](double v) { return std::asin(v); })
        .Method("Acos", +[](double v) { return std::acos(v); })
        .Method("Atan", +[](double v) { return std::atan(v); })
        .Method("Atan2", +[](double y, double x) { return std::atan2(y, x); });
    // Has to stay after the last row, because it marks just the number functions registered so
    // far. A function added above it must have no effect but its result or failure, since callers
    // may run it again.
    r.PureNumberFunctions();
}

// Write and WriteLine do the same: each call is one log entry, and text from several Write calls
// is not joined into a line.
void InstallConsole() {
    // Scripts' console output goes to the engine log; nothing is written elsewhere.
    RegisterStatic("System.Console")
        .Method("WriteLine", +[](std::string s) { Log::Info(s); })
        .Method("WriteLine", +[]() { Log::Info(""); })
        .Method("Write", +[](std::string s) { Log::Info(s); });
}

// Text is stored as UTF-8, but scripts count and index it in UTF-16 units. Members that take or
// return a position convert first; those that only search, compare or rebuild text work on the
// bytes.
void InstallString(BuiltinTypes& b) {
    auto r = Register<std::string>("System.String", TypeKind::String);
    b.String = r.Get();
    r.Builder().SetToText([](const Value& v) { return v.AsString(); });
    AddStaticConstant(r.Builder(), "Empty", Value::String(""));
    // Converts the whole text on each call and charges its byte count beforehand. A script loop
    // that reads Length and every character therefore converts, and pays for, the full text at
    // each step.
    auto u16 = [](const std::string& s) {
        ChargeWork(static_cast<int64_t>(s.size()));
        return Utf8ToUtf16(s);
    };
    // Members that walk the text charge it as bulk work first.
    auto walk = [](const std::string& s) { ChargeWork(static_cast<int64_t>(s.size())); };
    // The arguments are 64-bit so that start + len cannot wrap: 2147483647 + 1 stays positive and
    // is refused, where 32-bit arithmetic would overflow.
    auto range = [](int64_t start, int64_t len, size_t size) {
        if (start < 0 || len < 0 || start + len > static_cast<int64_t>(size))
            throw ReflectError(ErrorKind::IndexOutOfRange, "Index and length must refer to a location within the string.");
    };
    // Counts UTF-16 units, not bytes: "é" takes two bytes but has length 1, and a character
    // outside the basic plane has length 2.
    r.Property("Length", [u16](const std::string& s) { return static_cast<int32_t>(u16(s).size()); })
        .Indexer([u16](const std::string& s, int32_t i) {
            std::u16string u = u16(s);
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (i < 0 || static_cast<size_t>(i) >= u.size()) throw ReflectError(ErrorKind::IndexOutOfRange, "Index was outside the bounds of the array.");
            return u[static_cast<size_t>(i)];
        })
        .Method("Substring", [u16, range](const std::string& s, int32_t start) {
            std::u16string u = u16(s);
            // The length is what remains after start. With three units, start 3 leaves 0 and gives
            // empty text, while start 5 leaves -2 and is refused.
            range(start, static_cast<int64_t>(u.size()) - start, u.size());
            return Utf16ToUtf8(u.substr(static_cast<size_t>(start)));
        })
        .Method("Substring", [u16, range](const std::string& s, int32_t start, int32_t len) {
            std::u16string u = u16(s);
            range(start, len, u.size());
            return Utf16ToUtf8(u.substr(static_cast<size_t>(start), static_cast<size_t>(len)));
        })
        .Method("Contains", [walk](const std::string& s, std::string part) {
            // The answer is yes or no, so no position has to be translated and a search over the
            // bytes is enough.
            walk(s);
            return s.find(part) != std::string::npos;
        })
        .Method("StartsWith", [](const std::string& s, std::string part) { return s.rfind(part, 0) == 0; })
        .Method("EndsWith", [](const std::string& s, std::string part) {
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // part longer than the text.
            return s.size() >= part.size() && s.compare(s.size() - part.size(), part.size(), part) == 0;
        })
        .Method("IndexOf", [u16](const std::string& s, std::string part) {
            // Both texts are converted so that the result counts units: "a" in "éa" is found at 1,
            // where a byte search would say 2. An empty part is found at 0.
            std::u16string u = u16(s);
            size_t at = u.find(u16(part));
            return at == std::u16string::npos ? int32_t{-1} : static_cast<int32_t>(at);
        })
        .Method("Replace", [walk](const std::string& s, std::string from, std::string to) {
            walk(s);
            // An empty pattern matches everywhere and has no length to step over, so pos would
            // stand still and the loop below would not end.
            if (from.empty()) throw ReflectError(ErrorKind::Argument, "String cannot be of zero length. (Parameter 'oldValue')");
            std::string out;
            size_t pos = 0, at;
            // Searches the original text and not the output, so inserted text is never matched
            // again. Replacing "X" by "--" in "aXbX" builds "a--" with pos at 2, then "a--b--"
            // with pos at 4.
            while ((at = s.find(from, pos)) != std::string::npos) {
                out.append(s, pos, at - pos);
                out += to;
                // Checked at each insertion, because many matches with a long replacement multiply
                // the size: 1,000 matches of 1,000 bytes already add 1 MB.
                CheckTextLength(out.size());
                pos = at + from.size();
            }
            out.append(s, pos, std::string::npos);
            return out;
        })
        .Method("ToUpper", [walk](const std::string& s) {
            walk(s);
            std::string o = s;
            // Changes only the letters a to z. Bytes of multi-byte UTF-8 characters lie outside
            // that range, so "é" stays as it is and the byte length never changes.
            for (char& c : o) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return o;
        })
        .Method("ToLower", [walk](const std::string& s) {
            walk(s);
            std::string o = s;
            for (char& c : o) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            return o;
        })
        .Method("Trim", [walk](const std::string& s) {
            walk(s);
            size_t a = s.find_first_not_of(" \t\r\n");
            // Empty or all-blank text has no first position to keep, and substr would throw if it
            // were given npos.
            if (a == std::string::npos) return std::string();
            // For "  ab " the first kept byte is 2 and the last is 3, so 3 - 2 + 1 = 2 bytes are
            // taken.
            return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
        })
        .StaticMethod("IsNullOrEmpty", [](const Value& v) { return v.IsNull() || v.AsString().empty(); })
        .StaticMethod("Concat", [](std::string a, std::string b2) {
            // Checked before joining, so the combined text is not built first. StaticMethod is
            // needed because Method would take the first string parameter as the instance.
            CheckTextLength(a.size() + b2.size());
            return a + b2;
        });
}

}  // namespace

// Fills the slots of b step by step, and later steps read earlier ones: ValueType before Enum and
// the primitives, Boolean before Equals, String before anything that returns or takes text, and
// the primitives before their constants and Parse methods. Keep that order when adding a type.
void InstallPlatformTypes(TypeRegistry& reg, BuiltinTypes& b) {
    // Tied to the C++ type Value, so the registry can find System.Object for it.
    b.Object = reg.Create("System.Object", TypeKind::Class, &typeid(Value)).Get();
    // The object type has no base; the others take theirs from NewType.
    b.ValueType = reg.Create("System.ValueType", TypeKind::Class, nullptr).Get();
    b.Enum = reg.Create("System.Enum", TypeKind::Class, nullptr).SetBase(b.ValueType, nullptr).Get();
    b.Void = reg.Create("System.Void", TypeKind::Struct, nullptr).Get();
    b.TypeType = reg.Create("System.Type", TypeKind::Class, &typeid(const Type*)).Get();
    b.Array = reg.Create("System.Array", TypeKind::Class, nullptr).Get();

    // One row for each primitive; slot is the member of b that receives the finished type.
    struct Prim {
        const char* name;
        TypeCode code;
        const std::type_info* cpp;
        const Type** slot;
    };
    // The C++ types must differ from row to row, as lookups go by them. char16_t is a type
    // distinct from uint16_t, which keeps Char and UInt16 apart.
    const Prim prims[] = {
        {"System.Boolean", TypeCode::Boolean, &typeid(bool), &b.Boolean},
        {"System.Char", TypeCode::Char, &typeid(char16_t), &b.Char},
        {"System.SByte", TypeCode::SByte, &typeid(int8_t), &b.SByte},
        {"System.Byte", TypeCode::Byte, &typeid(uint8_t), &b.Byte},
        {"System.Int16", TypeCode::Int16, &typeid(int16_t), &b.Int16},
        {"System.UInt16", TypeCode::UInt16, &typeid(uint16_t), &b.UInt16},
        {"System.Int32", TypeCode::Int32, &typeid(int32_t), &b.Int32},
        {"System.UInt32", TypeCode::UInt32, &typeid(uint32_t), &b.UInt32},
        {"System.Int64", TypeCode::Int64, &typeid(int64_t), &b.Int64},
        {"System.UInt64", TypeCode::UInt64, &typeid(uint64_t), &b.UInt64},
        {"System.Single", TypeCode::Single, &typeid(float), &b.Single},
        {"System.Double", TypeCode::Double, &typeid(double), &b.Double},
    };
    for (const Prim& p : prims) {
        TypeBuilder tb = reg.Create(p.name, TypeKind::Primitive, p.cpp);
        tb.SetCode(p.code);
        tb.SetBase(b.ValueType, nullptr);
        const Type* t = tb.Get();
        // Floating-point defaults are made by their own factories; the others, booleans and
        // characters included, are an integer 0 labelled with type t. The lambda captures t by
        // value because the table of rows is gone once this function returns.
        if (p.code == TypeCode::Single) tb.SetCreateDefault([] { return Value::Single(0); });
        else if (p.code == TypeCode::Double) tb.SetCreateDefault([] { return Value::Double(0); });
        else tb.SetCreateDefault([t] { return Value::Integer(t, 0); });
        *p.slot = t;
    }

    // Members every object has.
    TypeBuilder object(const_cast<Type*>(b.Object));
    // Its return type is still open here, since System.String does not exist until InstallString
    // has run.
    MethodInfo toString;
    toString.name = "ToString";
    toString.invoke = [](const Value& self, Args) { return Value::String(Convert::ToText(self)); };
    MethodInfo getType;
    getType.name = "GetType";
    getType.returnType = TypeRef(b.TypeType);
    getType.invoke = [](const Value& self, Args) { return Value::TypeValue(self.GetType()); };
    MethodInfo equals;
    equals.name = "Equals";
    equals.returnType = TypeRef(b.Boolean);
    equals.params = {ParamInfo{"obj", TypeRef(b.Object), false, Value()}};
    equals.invoke = [](const Value& self, Args a) {
        return Value::Boolean(ValueEquals(self, a[0]));
    };

    // Sets b.String, which the return type just below, the properties of System.Type and the Parse
    // parameters all use.
    InstallString(b);
    toString.returnType = TypeRef(b.String);
    object.AddMethod(std::move(toString));
    object.AddMethod(std::move(equals));
    object.AddMethod(std::move(getType));

    // Get() hands out const pointers, so adding members to a type that already exists means
    // casting the const away for a new builder.
    TypeBuilder typeType(const_cast<Type*>(b.TypeType));
    typeType.SetToText([](const Value& v) { return v.AsType()->FullName(); });
    PropertyInfo fullName;
    fullName.name = "FullName";
    fullName.propertyType = TypeRef(b.String);
    fullName.get = [](const Value& self, Args) { return Value::String(self.AsType()->FullName()); };
    // Passed as a copy, not moved, because the same descriptor is reused for Name with only its
    // name and getter replaced.
    typeType.AddProperty(fullName);
    fullName.name = "Name";
    fullName.get = [](const Value& self, Args) { return Value::String(self.AsType()->Name()); };
    typeType.AddProperty(fullName);

    InstallDecimal(b);

    // Static members of the numbers, on their existing types.
    auto numbers = [&](const Type* t, Value mn, Value mx) {
        // Adds both limits and a static Parse to a type from the table above. The invoker keeps t
        // by value, so a single lambda body serves every numeric type.
        TypeBuilder tb(const_cast<Type*>(t));
        AddStaticConstant(tb, "MinValue", mn);
        AddStaticConstant(tb, "MaxValue", mx);
        MethodInfo parse;
        parse.name = "Parse";
        parse.returnType = TypeRef(t);
        parse.isStatic = true;
        parse.params = {ParamInfo{"s", TypeRef(b.String), false, Value()}};
        parse.invoke = [t](const Value&, Args a) {
            // Null is refused here with the parameter's name, before the conversion sees it.
            if (a[0].IsNull()) throw ReflectError(ErrorKind::Argument, "Value cannot be null. (Parameter 's')");
            return Convert::ChangeType(a[0], t);
        };
        tb.AddMethod(std::move(parse));
    };
    numbers(b.Byte, Value::Byte(0), Value::Byte(UINT8_MAX));
    numbers(b.SByte, Value::SByte(INT8_MIN), Value::SByte(INT8_MAX));
    numbers(b.Int16, Value::Int16(INT16_MIN), Value::Int16(INT16_MAX));
    numbers(b.UInt16, Value::UInt16(0), Value::UInt16(UINT16_MAX));
    numbers(b.Int32, Value::Int32(INT32_MIN), Value::Int32(INT32_MAX));
    numbers(b.UInt32, Value::UInt32(0), Value::UInt32(UINT32_MAX));
    numbers(b.Int64, Value::Int64(INT64_MIN), Value::Int64(INT64_MAX));
    numbers(b.UInt64, Value::UInt64(0), Value::UInt64(UINT64_MAX));
    // MinValue is the most negative finite number. std::numeric_limits<float>::min() would be
    // wrong here, as it is the smallest positive normal value.
    numbers(b.Single, Value::Single(-3.40282347e+38f), Value::Single(3.40282347e+38f));
    numbers(b.Double, Value::Double(-1.7976931348623157e+308), Value::Double(1.7976931348623157e+308));
    numbers(b.Char, Value::Char(0), Value::Char(0xFFFF));
    // Boolean has no smallest or largest value, so its Parse is added by hand instead of through
    // numbers.
    TypeBuilder boolean(const_cast<Type*>(b.Boolean));
    MethodInfo parseBool;
    parseBool.name = "Parse";
    parseBool.returnType = TypeRef(b.Boolean);
    parseBool.isStatic = true;
    parseBool.params = {ParamInfo{"value", TypeRef(b.String), false, Value()}};
    parseBool.invoke = [](const Value&, Args a) { return Convert::ChangeType(a[0], Builtins().Boolean); };
    boolean.AddMethod(std::move(parseBool));

    InstallMath();
    InstallConsole();
}

}  // namespace engine::reflect
