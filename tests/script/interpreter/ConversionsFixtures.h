/*
 * Supplies enums, a plain struct and a few classes, and enters them in the type registry under
 * Fixture names so that the conversion code can find them. RegisterFixtures does this at run time,
 * and the tests call it from SetUp before they resolve a name. It uses the typed builders first
 * and then reopens Fixture.Calc by name to add the Get methods by hand, so that step must follow
 * Register<Calc>. Many of the registered bodies return a fixed marker string, so a result reveals
 * which overload ran.
 */
#pragma once
// Small registered types for the conversion and overload tests.
#include <string>

#include "engine/reflect/Register.h"
#include "script/interpreter/values/TypeConversions.h"

namespace fixtures {

using engine::reflect::Value;

// Stored in 16 bits, unlike Shape, which has the default int, so range errors for this enum speak
// of Int16.
enum class Color3 : int16_t { Red = 0, Green = 1, Blue = 2 };
enum class Shape { Circle = 0, Square = 1 };

struct Pair {
    int32_t a = 0;
    float b = 0;
};

// A class with its own operators and conversions.
class Money {
public:
    Money() = default;
    explicit Money(int64_t c) : cents(c) {}
    int64_t cents = 0;
};

class Base {
public:
    virtual ~Base() = default;
    std::string Hello() const { return "base hello"; }
    static std::string StaticOnBase() { return "static"; }
};

class Calc : public Base {
public:
    Calc() = default;
    Calc(int32_t v) : value(v) {}
    Calc(std::string) : value(-1) {}
    int32_t value = 0;
};

inline void RegisterFixtures() {
    static bool done = false;
    // The registry is shared by all tests in the process, so a second call must not add the same
    // types and overloads again.
    if (done) return;
    done = true;
    using namespace engine::reflect;
    RegisterEnum<Color3>("Fixture.Color3").EnumValue("Red", Color3::Red).EnumValue("Green", Color3::Green).EnumValue("Blue", Color3::Blue);
    RegisterEnum<Shape>("Fixture.Shape").EnumValue("Circle", Shape::Circle).EnumValue("Square", Shape::Square);
    RegisterStruct<Pair>("Fixture.Pair").Field("a", &Pair::a).Field("b", &Pair::b);
    // op_Implicit is registered twice: the int32_t overload makes a Money and is found by its
    // parameter, the other yields a double and is found by its return type. op_Addition also takes
    // int32_t, so an Int64 operand has to be converted first.
    Register<Money>("Fixture.Money")
        .Field("cents", &Money::cents)
        .Ctor<int64_t>()
        .Method("op_Addition", +[](std::shared_ptr<Money> m, int32_t add) { return std::make_shared<Money>(m->cents + add); })
        .Method("op_Implicit", +[](int32_t c) { return std::make_shared<Money>(c); })
        .Method("op_Implicit", +[](std::shared_ptr<Money> m) { return static_cast<double>(m->cents); })
        .ToText([](const Money& m) { return std::to_string(m.cents) + "c"; });
    Register<Base>("Fixture.Base")
        .Method("Hello", &Base::Hello)
        .Method("StaticOnBase", &Base::StaticOnBase);
    Register<Calc>("Fixture.Calc")
        .Base<Base>()
        .Field("value", &Calc::value)
        .Ctor<>()
        .Ctor<int32_t>()
        .Ctor<std::string>()
        .Method("Pick", [](Calc&, int32_t) { return std::string("int"); })
        .Method("Pick", [](Calc&, float) { return std::string("float"); })
        .Method("Tie", [](Calc&, int32_t) { return std::string("first"); })
        .Method("Tie", [](Calc&, double) { return std::string("second"); })
        .Method("Text", [](Calc&, std::string) { return std::string("text"); })
        .Method("Text", [](Calc&, int32_t) { return std::string("int"); })
        .Method("Opt", [](Calc&, int32_t a, int32_t b) { return a + b; }, {Value::Int32(5)})
        .Method("Exact", [](Calc&, int64_t) { return std::string("long"); })
        .Method("Exact", [](Calc&, int64_t) { return std::string("long again"); })
        .Method("Ret", [](Calc&) { return Value::Int32(1); })
        .Method("Ret", [](Calc&) { return std::string("text"); })
        .Indexer([](Calc& c, int32_t i) { return c.value + i; })
        .Indexer([](Calc&, std::string k) { return k + "!"; });
    // Generic definitions: Get(Int32), Get<T>() and Get<T, U>().
    const Type* calc = TypeRegistry::Instance().FindType("Fixture.Calc");
    // FindType hands out a const Type, while the builder needs a mutable one to add methods to the
    // type registered above.
    TypeBuilder b(const_cast<Type*>(calc));
    MethodInfo plain;
    plain.name = "Get";
    plain.returnType = TypeRef(Builtins().String);
    plain.params = {ParamInfo{"i", TypeRef(Builtins().Int32), false, Value()}};
    plain.invoke = [](const Value&, Args) { return Value::String("plain"); };
    b.AddMethod(plain);
    for (int arity = 1; arity <= 2; ++arity) {
        MethodInfo g;
        g.name = "Get";
        g.genericArity = arity;
        // Closing a definition builds a new MethodInfo whose text is fixed at that moment: arity 2
        // with types named Int32 and String gives generic2:Int32String. Both lambdas capture by
        // value because they outlive the loop pass and this call.
        g.makeGeneric = [arity](TypeList args) {
            auto closed = std::make_shared<MethodInfo>();
            closed->name = "Get";
            closed->returnType = TypeRef(Builtins().String);
            std::string text = "generic" + std::to_string(arity) + ":";
            for (const Type* t : args) text += t->Name();
            closed->invoke = [text](const Value&, Args) { return Value::String(text); };
            return std::shared_ptr<const MethodInfo>(closed);
        };
        b.AddMethod(g);
    }
}

}  // namespace fixtures
