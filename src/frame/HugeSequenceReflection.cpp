// Script view of the large-number progressions and the power cache: value
// types copied like any structure, and a static helper class.
#include "engine/reflect/Register.h"
#include "frame/HugePowerCache.h"
#include "frame/HugeSequence.h"
#include "frame/HugeSequencePolynomial.h"

namespace Nivra {

// Runs once per registration pass and binds three types by name; the quoted strings are what
// scripts see, so they must stay stable even when the C++ members are renamed.
void RegisterHugeSequenceType() {
    using S = HugeSequence;
    // Fields and methods are bound by pointer to member, so renaming one in C++ breaks the build
    // here. The type list of Ctor has to match a four-argument constructor of HugeSequence.
    engine::reflect::RegisterStruct<S>("Nivra.HugeSequence")
        .Field("CurrentValue", &S::CurrentValue)
        .Field("level", &S::level)
        .Field("state", &S::state)
        .Field("start", &S::start)
        .Field("mul", &S::mul)
        .Field("add", &S::add)
        .Field("offset", &S::offset)
        .Ctor<HugeNumber, HugeNumber, HugeNumber, HugeNumber>()
        .Method("Init", &S::Init)
        .Method("Next", &S::Next)
        .Method("SetLevel", &S::SetLevel);

    using P = HugeSequencePolynomial;
    // GetSum is registered twice under one name, once without an argument and once with an
    // int32_t. Each lambda fixes which call is made, and takes P by reference so that the call
    // works on the given object, not on a copy.
    engine::reflect::RegisterStruct<P>("Nivra.HugeSequencePolynomial")
        .Field("CurrentValue", &P::CurrentValue)
        .Field("level", &P::level)
        .Field("a", &P::a)
        .Field("b", &P::b)
        .Field("c", &P::c)
        .Ctor<HugeNumber, HugeNumber, HugeNumber>()
        .Method("Init", &P::Init)
        .Method("Next", &P::Next)
        .Method("SetLevel", &P::SetLevel)
        .Method("GetValue", &P::GetValue)
        .Method("GetSum", [](P& p) { return p.GetSum(); })
        .Method("GetSum", [](P& p, int32_t v) { return p.GetSum(v); });

    // The unary plus turns a lambda without captures into a plain function pointer.
    engine::reflect::RegisterStatic("Nivra.HugePowerCache")
        .Method("Power", +[](double val, int32_t power) { return HugePowerCache::Power(val, power); })
        .Method("Integral",
                +[](double val, int32_t from, int32_t to) { return HugePowerCache::Integral(val, from, to); })
        .Method("ClearCache", +[] { HugePowerCache::ClearCache(); });
}

}  // namespace Nivra
