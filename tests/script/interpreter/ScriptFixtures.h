/*
 * Exposes small C++ types to scripts through the reflection registry, with members whose results
 * show which path a script took. RegisterAll fills the registry once per process, so a test calls
 * it before running a script that names these types. Holder is registered first, then extended
 * with a generic method, and the using entries come last. Invoke goes the other way, from C++ back
 * into a callable the script passes in.
 */
#pragma once
// Registered types that interpreter tests reach from scripts: a structure,
// a class with fields, properties, statics and overloads, a derived class,
// and a method that calls back into a script callable.
#include <stdexcept>
#include <string>

#include "engine/reflect/Register.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace scriptfixtures {

using engine::reflect::Value;

struct Point {
    float x = 0;
    float y = 0;
    Point() = default;
    Point(float ax, float ay) : x(ax), y(ay) {}
};

class Holder {
public:
    virtual ~Holder() = default;
    int32_t count = 0;
    Point pos;
    std::string name = "holder";
    // One value for the whole process: what one script stores here stays for later tests, as
    // RegisterAll does not reset it.
    static inline int32_t Total = 0;

    Point GetPos() const { return pos; }
    void SetPos(Point p) { pos = p; }
    static int32_t Twice(int32_t v) { return v * 2; }
    static std::string FromBase() { return "base static"; }
};

class Derived : public Holder {
public:
    int32_t extra = 7;
};

inline void RegisterAll() {
    // Lets every test's SetUp call this freely: from the second call on, nothing is registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    using namespace engine::reflect;
    // The text drops fractions toward zero, so Point(1.9f, -2.5f) reads "(1, -2)".
    RegisterStruct<Point>("ScriptFixture.Point")
        .Field("x", &Point::x)
        .Field("y", &Point::y)
        .Ctor<float, float>()
        .ToText([](const Point& p) { return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")"; });
    // The Pick overloads differ only in their second parameter, and each returns a word naming it,
    // so the result tells which one was chosen. Add changes the holder as well as returning the
    // sum: with count 1, Add(2, 3) leaves and returns 6. Pos hands out a copy, so changing that
    // copy leaves pos alone until it is set back.
    Register<Holder>("ScriptFixture.Holder")
        .Field("count", &Holder::count)
        .Field("pos", &Holder::pos)
        .Field("name", &Holder::name)
        .Field("Total", &Holder::Total)
        .Property("Pos", &Holder::GetPos, &Holder::SetPos)
        .Property("Double", [](Holder& h) { return h.count * 2; })
        .Method("Twice", &Holder::Twice)
        .Method("FromBase", &Holder::FromBase)
        .Method("Pick", [](Holder&, int32_t) { return std::string("int"); })
        .Method("Pick", [](Holder&, float) { return std::string("float"); })
        .Method("Pick", [](Holder&, std::string) { return std::string("text"); })
        .Method("Add", [](Holder& h, int32_t a, int32_t b) { return h.count += a + b; }, {Value::Int32(10)})
        .Method("Fail", [](Holder&, std::string s) -> int32_t { throw std::invalid_argument("bad number " + s); })
        .Method("Invoke", [](Holder&, WexScript::ICallable* f, int32_t x) {
            // The array lives in this frame, so the arguments are valid only until Call returns.
            Value args[] = {Value::Int32(x)};
            return f->Call(nullptr, args);
        })
        .Ctor<>()
        .ToText([](const Holder& h) { return "Holder " + h.name; });
    // A generic method: Describe<T>() names its type argument.
    MethodInfo generic;
    generic.name = "Describe";
    generic.genericArity = 1;
    // Reads args[0] unchecked, relying on the arity of 1 set above. The name is copied into the
    // closure because the closed method can outlive the type list.
    generic.makeGeneric = [](TypeList args) {
        auto closed = std::make_shared<MethodInfo>();
        closed->name = "Describe";
        closed->returnType = TypeRef(Builtins().String);
        std::string text = args[0]->FullName();
        closed->invoke = [text](const Value&, Args) { return Value::String(text); };
        return std::shared_ptr<const MethodInfo>(closed);
    };
    TypeBuilder(const_cast<Type*>(TypeOf<Holder>())).AddMethod(generic);
    Register<Derived>("ScriptFixture.Derived").Base<Holder>().Field("extra", &Derived::extra).Ctor<>();
    // Short names for the scripts, as a "using" directive would add them.
    for (const char* path : {"ScriptFixture.Point", "ScriptFixture.Holder", "ScriptFixture.Derived"})
        WexScript::ScriptContext::AddUsing(path);
}

}  // namespace scriptfixtures
