// The engine's math types, Mathf and the log as `Debug`, registered for
// scripts. Only value types and pure functions: nothing that writes files,
// preferences or leaves the process.
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/EngineTypeNames.h"
#include "engine/reflect/Install.h"
#include "engine/reflect/Register.h"
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

namespace {

// Vector texts show two decimals, "(1.00, 2.50, 0.00)", whatever the process locale.
std::string Fixed2(float v) {
    // 64 bytes hold any finite float in this form: the largest, about 3.4e38, has 39 digits before
    // the point, so with a sign, the point and two decimals it takes 43 characters. Infinities and
    // NaN print as short words.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the end of the text is res.ptr. 2.5f gives "2.50",
    // and -0.001f gives "-0.00", as the sign survives the rounding.
    return std::string(buf, res.ptr);
}

// Joins the parts in the order given: {1, 2.5f} becomes "(1.00, 2.50)". The flag puts the
// separator before every part but the first, so nothing has to be cut off at the end.
std::string Tuple(std::initializer_list<float> parts) {
    std::string s = "(";
    bool first = true;
    for (float p : parts) {
        if (!first) s += ", ";
        s += Fixed2(p);
        first = false;
    }
    return s + ")";
}

// Shared by the indexers below. Being noreturn, it lets them test the index and go straight on,
// with no else branch.
[[noreturn]] void BadIndex() { throw ReflectError(ErrorKind::IndexOutOfRange, "Invalid vector index!"); }

// A real to int after rounding: outside the int range (or NaN) the cast would
// be undefined, so it fails instead.
int32_t ToIntChecked(float rounded) {
    // The range test is negated as a whole because NaN fails every comparison: written as two "out
    // of range" tests, it would let NaN through. The bounds differ on purpose: -2147483648 is
    // itself an int, while 2147483648.0f is one past the largest int. 2147483647 has no float of
    // its own and rounds up to that bound; the largest float accepted is 2147483520.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        throw ReflectError(ErrorKind::Overflow, "Value was either too large or too small for an Int32.");
    // The fraction is gone before the cast, which would otherwise cut toward zero. RoundToInt uses
    // nearbyint, which in the default rounding mode takes ties to even (2.5 gives 2, 3.5 gives 4);
    // FloorToInt turns -0.5 into -1 and CeilToInt turns it into 0.
    return static_cast<int32_t>(rounded);
}

// Registers each vector type as one chain of calls on its builder. Members with a single meaning
// are passed by address; operators and conversions are wrapped in lambdas, where the unary plus
// turns a captureless lambda into a plain function pointer with a fixed signature. The op_ names
// are the ones .NET gives to overloaded operators, so they must be spelled exactly. Entries that
// share a name, such as the two op_Multiply, differ by their parameter types: one takes vector *
// float, the other float * vector.
void InstallVectors() {
    RegisterStruct<Vector2>(names::kVector2)
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Ctor<float, float>()
        .Property("zero", &Vector2::zero)
        .Property("one", &Vector2::one)
        .Property("up", &Vector2::up)
        .Property("down", &Vector2::down)
        .Property("left", &Vector2::left)
        .Property("right", &Vector2::right)
        .Property("magnitude", &Vector2::Magnitude)
        .Property("sqrMagnitude", &Vector2::SqrMagnitude)
        .Property("normalized", &Vector2::Normalized)
        .Indexer([](const Vector2& v, int32_t i) {
            // Needed because the line below treats any index but 0 as y: without the check, index
            // 5 would quietly read y.
            if (i < 0 || i > 1) BadIndex();
            return i == 0 ? v.x : v.y;
        }, [](Vector2& v, int32_t i, float f) {
            // The setter takes the vector by reference, and the conditional below yields the
            // chosen field itself, so the assignment changes the caller's vector. The check comes
            // first, so a bad index changes nothing.
            if (i < 0 || i > 1) BadIndex();
            (i == 0 ? v.x : v.y) = f;
        })
        .Method("Normalize", &Vector2::Normalize)
        .Method("Dot", &Vector2::Dot)
        .Method("Distance", &Vector2::Distance)
        .Method("Lerp", &Vector2::Lerp)
        .Method("op_Addition", +[](Vector2 a, Vector2 b) { return a + b; })
        .Method("op_Subtraction", +[](Vector2 a, Vector2 b) { return a - b; })
        .Method("op_Multiply", +[](Vector2 a, float s) { return a * s; })
        .Method("op_Multiply", +[](float s, Vector2 a) { return a * s; })
        .Method("op_Division", +[](Vector2 a, float s) { return a / s; })
        .Method("op_UnaryNegation", +[](Vector2 a) { return -a; })
        .Method("op_Equality", +[](Vector2 a, Vector2 b) { return a == b; })
        .Method("op_Inequality", +[](Vector2 a, Vector2 b) { return a != b; })
        .ToText([](const Vector2& v) { return Tuple({v.x, v.y}); });

    // Both conversions between Vector2 and Vector3 are registered here, on the larger type, and
    // are told apart by their parameter. Going to Vector2 has no place for z. The two-float
    // constructor stands beside the three-float one, so scripts may leave z out.
    RegisterStruct<Vector3>(names::kVector3)
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Ctor<float, float, float>()
        .Ctor<float, float>()
        .Property("zero", &Vector3::zero)
        .Property("one", &Vector3::one)
        .Property("up", &Vector3::up)
        .Property("down", &Vector3::down)
        .Property("left", &Vector3::left)
        .Property("right", &Vector3::right)
        .Property("forward", &Vector3::forward)
        .Property("back", &Vector3::back)
        .Property("magnitude", &Vector3::Magnitude)
        .Property("sqrMagnitude", &Vector3::SqrMagnitude)
        .Property("normalized", &Vector3::Normalized)
        .Indexer([](const Vector3& v, int32_t i) {
            // Checked before operator[] is reached, so that only 0, 1 and 2 are passed to it and a
            // script gets an index error for anything else.
            if (i < 0 || i > 2) BadIndex();
            return v[i];
        }, [](Vector3& v, int32_t i, float f) {
            // The same limits as for reading, tested before the write so that a bad index leaves
            // the vector as it was.
            if (i < 0 || i > 2) BadIndex();
            v[i] = f;
        })
        .Method("Normalize", &Vector3::Normalize)
        .Method("Dot", &Vector3::Dot)
        .Method("Cross", &Vector3::Cross)
        .Method("Distance", &Vector3::Distance)
        .Method("Lerp", &Vector3::Lerp)
        .Method("LerpUnclamped", &Vector3::LerpUnclamped)
        .Method("Scale", &Vector3::Scale)
        .Method("Min", &Vector3::Min)
        .Method("Max", &Vector3::Max)
        .Method("MoveTowards", &Vector3::MoveTowards)
        .Method("Angle", &Vector3::Angle)
        .Method("Project", &Vector3::Project)
        .Method("Reflect", &Vector3::Reflect)
        .Method("op_Addition", +[](Vector3 a, Vector3 b) { return a + b; })
        .Method("op_Subtraction", +[](Vector3 a, Vector3 b) { return a - b; })
        .Method("op_Multiply", +[](Vector3 a, float s) { return a * s; })
        .Method("op_Multiply", +[](float s, Vector3 a) { return a * s; })
        .Method("op_Division", +[](Vector3 a, float s) { return a / s; })
        .Method("op_UnaryNegation", +[](Vector3 a) { return -a; })
        .Method("op_Equality", +[](Vector3 a, Vector3 b) { return a == b; })
        .Method("op_Inequality", +[](Vector3 a, Vector3 b) { return a != b; })
        .Method("op_Implicit", +[](Vector2 v) { return Vector3(v); })
        .Method("op_Implicit", +[](Vector3 v) { return Vector2(v); })
        .ToText([](const Vector3& v) { return Tuple({v.x, v.y, v.z}); });

    // Follows the pattern of Vector3: the conversions to and from the next smaller vector are both
    // registered on this type. Scaling is registered with the float on the right only.
    RegisterStruct<Vector4>(names::kVector4)
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Ctor<float, float, float, float>()
        .Property("zero", &Vector4::zero)
        .Property("one", &Vector4::one)
        .Property("magnitude", &Vector4::Magnitude)
        .Property("sqrMagnitude", &Vector4::SqrMagnitude)
        .Property("normalized", &Vector4::Normalized)
        .Method("Dot", &Vector4::Dot)
        .Method("Lerp", &Vector4::Lerp)
        .Method("op_Addition", +[](Vector4 a, Vector4 b) { return a + b; })
        .Method("op_Subtraction", +[](Vector4 a, Vector4 b) { return a - b; })
        .Method("op_Multiply", +[](Vector4 a, float s) { return a * s; })
        .Method("op_Equality", +[](Vector4 a, Vector4 b) { return a == b; })
        .Method("op_Inequality", +[](Vector4 a, Vector4 b) { return a != b; })
        .Method("op_Implicit", +[](Vector3 v) { return Vector4(v); })
        .Method("op_Implicit", +[](Vector4 v) { return Vector3(v); })
        .ToText([](const Vector4& v) { return Tuple({v.x, v.y, v.z, v.w}); });

    // Converts implicitly to Vector2, with no implicit conversion registered for the way back. Its
    // text uses std::to_string on the integers and so has no decimals: "(3, -1)", where a Vector2
    // prints "(3.00, -1.00)".
    RegisterStruct<Vector2Int>("Engine.Vector2Int")
        .Field("x", &Vector2Int::x)
        .Field("y", &Vector2Int::y)
        .Ctor<int32_t, int32_t>()
        .Method("op_Addition", +[](Vector2Int a, Vector2Int b) { return a + b; })
        .Method("op_Subtraction", +[](Vector2Int a, Vector2Int b) { return a - b; })
        .Method("op_Equality", +[](Vector2Int a, Vector2Int b) { return a == b; })
        .Method("op_Inequality", +[](Vector2Int a, Vector2Int b) { return a != b; })
        .Method("op_Implicit", +[](Vector2Int v) { return static_cast<Vector2>(v); })
        .ToText([](const Vector2Int& v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; });
}

void InstallOthers() {
    // Euler is overloaded, so each form gets a lambda that picks one: three separate angles or a
    // Vector3 of them. op_Multiply likewise has two forms, chosen by the right operand: another
    // quaternion or a vector. The text lists x, y, z, w in that order.
    RegisterStruct<Quaternion>("Engine.Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Ctor<float, float, float, float>()
        .Property("identity", &Quaternion::identity)
        .Property("eulerAngles", &Quaternion::EulerAngles)
        .Property("normalized", &Quaternion::Normalized)
        .Method("Euler", +[](float x, float y, float z) { return Quaternion::Euler(x, y, z); })
        .Method("Euler", +[](Vector3 v) { return Quaternion::Euler(v); })
        .Method("AngleAxis", &Quaternion::AngleAxis)
        .Method("LookRotation", &Quaternion::LookRotation, {Box(Vector3::up())})
        .Method("FromToRotation", &Quaternion::FromToRotation)
        .Method("Inverse", &Quaternion::Inverse)
        .Method("Slerp", &Quaternion::Slerp)
        .Method("Lerp", &Quaternion::Lerp)
        .Method("RotateTowards", &Quaternion::RotateTowards)
        .Method("Dot", &Quaternion::Dot)
        .Method("Angle", &Quaternion::Angle)
        .Method("op_Multiply", +[](Quaternion a, Quaternion b) { return a * b; })
        .Method("op_Multiply", +[](Quaternion a, Vector3 v) { return a * v; })
        .Method("op_Equality", +[](Quaternion a, Quaternion b) { return a == b; })
        .Method("op_Inequality", +[](Quaternion a, Quaternion b) { return a != b; })
        .ToText([](const Quaternion& q) { return Tuple({q.x, q.y, q.z, q.w}); });

    // Multiplication takes either another color or a float on the right, as two overloads. The
    // text is the usual tuple behind a prefix: components 1, 0, 0, 1 print as "RGBA(1.00, 0.00,
    // 0.00, 1.00)".
    RegisterStruct<Color>("Engine.Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Ctor<float, float, float, float>()
        .Ctor<float, float, float>()
        .Property("white", &Color::white)
        .Property("black", &Color::black)
        .Property("clear", &Color::clear)
        .Property("red", &Color::red)
        .Property("green", &Color::green)
        .Property("blue", &Color::blue)
        .Property("yellow", &Color::yellow)
        .Property("gray", &Color::gray)
        .Method("Lerp", &Color::Lerp)
        .Method("LerpUnclamped", &Color::LerpUnclamped)
        .Method("HSVToRGB", &Color::HSVToRGB)
        .Method("op_Addition", +[](Color a, Color b) { return a + b; })
        .Method("op_Subtraction", +[](Color a, Color b) { return a - b; })
        .Method("op_Multiply", +[](Color a, Color b) { return a * b; })
        .Method("op_Multiply", +[](Color a, float s) { return a * s; })
        .Method("op_Equality", +[](Color a, Color b) { return a == b; })
        .Method("op_Inequality", +[](Color a, Color b) { return a != b; })
        .ToText([](const Color& c) { return "RGBA" + Tuple({c.r, c.g, c.b, c.a}); });

    // The fields are a position and a size, while MinMaxRect takes two corners, x before y and the
    // minimum first: MinMaxRect(1, 2, 4, 6) passes the corners (1, 2) and (4, 6). Swapping the
    // middle two arguments would still compile, as all four are floats.
    RegisterStruct<Rect>("Engine.Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Ctor<float, float, float, float>()
        .Property("xMin", &Rect::xMin)
        .Property("yMin", &Rect::yMin)
        .Property("xMax", &Rect::xMax)
        .Property("yMax", &Rect::yMax)
        .Property("min", &Rect::min)
        .Property("max", &Rect::max)
        .Property("size", &Rect::size)
        .Property("center", &Rect::center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps)
        .Method("MinMaxRect", +[](float x0, float y0, float x1, float y1) { return Rect::MinMax({x0, y0}, {x1, y1}); })
        .ToText([](const Rect& r) {
            // The parts are labelled, so Tuple does not fit; Fixed2 is used directly to keep the
            // same two decimals: "(x:1.00, y:2.00, width:3.00, height:4.00)".
            return "(x:" + Fixed2(r.x) + ", y:" + Fixed2(r.y) + ", width:" + Fixed2(r.width) + ", height:" + Fixed2(r.height) + ")";
        });

    auto mathf = RegisterStatic(names::kMathf);
    // Clamp, Abs, Min and Max are registered for float and for int. The int forms keep integers
    // exact: a float carries 24 significant bits, so 16777217 sent through the float form would
    // come back as 16777216. The three ToInt methods go through ToIntChecked, so a result that no
    // int can hold raises an overflow error.
    mathf.Field("PI", &Mathf::PI)
        .Field("Deg2Rad", &Mathf::Deg2Rad)
        .Field("Rad2Deg", &Mathf::Rad2Deg)
        .Field("Epsilon", &Mathf::Epsilon)
        .Field("Infinity", &Mathf::Infinity)
        .Method("Clamp", +[](float v, float lo, float hi) { return Mathf::Clamp(v, lo, hi); })
        .Method("Clamp", +[](int32_t v, int32_t lo, int32_t hi) { return Mathf::Clamp(v, lo, hi); })
        .Method("Clamp01", &Mathf::Clamp01)
        .Method("Lerp", &Mathf::Lerp)
        .Method("LerpUnclamped", &Mathf::LerpUnclamped)
        .Method("InverseLerp", &Mathf::InverseLerp)
        .Method("MoveTowards", &Mathf::MoveTowards)
        .Method("Repeat", &Mathf::Repeat)
        .Method("PingPong", &Mathf::PingPong)
        .Method("DeltaAngle", &Mathf::DeltaAngle)
        .Method("LerpAngle", &Mathf::LerpAngle)
        .Method("SmoothStep", &Mathf::SmoothStep)
        .Method("Sign", &Mathf::Sign)
        .Method("Approximately", &Mathf::Approximately)
        .Method("Round", &Mathf::Round)
        .Method("RoundToInt", +[](float f) { return ToIntChecked(std::nearbyint(f)); })
        .Method("FloorToInt", +[](float f) { return ToIntChecked(std::floor(f)); })
        .Method("CeilToInt", +[](float f) { return ToIntChecked(std::ceil(f)); })
        .Method("Abs", +[](float v) { return Mathf::Abs(v); })
        .Method("Abs", +[](int32_t v) {
            // The smallest int has no positive counterpart: negating -2147483648 would need
            // 2147483648, one more than an int holds, and signed overflow is undefined in C++.
            if (v == INT32_MIN)
                throw ReflectError(ErrorKind::Overflow, "Negating the minimum value of a twos complement number is invalid.");
            return v < 0 ? -v : v;
        })
        .Method("Min", +[](float a, float b) { return Mathf::Min(a, b); })
        .Method("Min", +[](int32_t a, int32_t b) { return a < b ? a : b; })
        .Method("Max", +[](float a, float b) { return Mathf::Max(a, b); })
        .Method("Max", +[](int32_t a, int32_t b) { return a > b ? a : b; })
        .Method("Sqrt", &Mathf::Sqrt)
        .Method("Pow", &Mathf::Pow)
        .Method("Sin", &Mathf::Sin)
        .Method("Cos", &Mathf::Cos)
        .Method("Tan", &Mathf::Tan)
        .Method("Atan2", &Mathf::Atan2)
        .Method("Asin", &Mathf::Asin)
        .Method("Acos", &Mathf::Acos)
        .Method("Exp", &Mathf::Exp)
        .Method("Log", &Mathf::Log)
        .Method("Log10", &Mathf::Log10)
        .Method("Floor", &Mathf::Floor)
        .Method("Ceil", &Mathf::Ceil)
        .PureNumberFunctions();

    // The log: a null message prints as "Null".
    // The message is charged as bulk work: a long text logged in a loop costs its length.
    auto text = [](const Value& v) {
        // Returns before the conversion and the charge, so a null message costs no bulk work.
        if (v.IsNull()) return std::string("Null");
        std::string t = Convert::ToText(v);
        // The length is known only once the text is made, so the charge follows the conversion. It
        // still precedes the Log call, whose argument this is: if charging throws, nothing is
        // logged. The unit is bytes of the string.
        ChargeWork(static_cast<int64_t>(t.size()));
        return t;
    };
    // Each lambda captures text by value because the registered functions outlive this one, and a
    // reference to the local would dangle. Having a capture, they cannot become plain function
    // pointers, hence no unary plus here.
    RegisterStatic(names::kDebug)
        .Method("Log", [text](const Value& v) { Log::Info(text(v)); })
        .Method("LogWarning", [text](const Value& v) { Log::Warning(text(v)); })
        .Method("LogError", [text](const Value& v) { Log::Error(text(v)); });
}

}  // namespace

void InstallEngineTypes(TypeRegistry&) {
    // The vectors go first: the types registered after them use vectors in their signatures, and
    // LookRotation is registered with a boxed Vector3.
    InstallVectors();
    InstallOthers();
}

}  // namespace engine::reflect
