// Script view of HugeNumber: a value type, copied like any structure.
#include <string>

#include "engine/reflect/Register.h"
#include "frame/HugeNumber.h"

namespace Nivra {

// Publishes HugeNumber under the names scripts use. Those names are strings, so renaming a C++
// member leaves scripts working, while changing a string here breaks the ones that use it. The
// operators are listed under op_ names and forward to the C++ operators, so op_Division by zero
// raises the same domain_error as Divivde.
void RegisterHugeNumberType() {
    using H = HugeNumber;
    // The casts on Set are needed because a bare &H::Set names three overloads and cannot be
    // deduced. FromString and powerSymbols go through small functions that deal in std::string, so
    // the script side handles owned text and not a view. mantis and exponent are bound as plain
    // fields, so access through them passes neither Set nor Reduce.
    engine::reflect::RegisterStruct<H>("Nivra.HugeNumber")
        .Field("mantis", &H::mantis)
        .Field("exponent", &H::exponent)
        .Property("powerSymbols", +[] { return std::string(H::powerSymbols); })
        .Ctor<double>()
        .Ctor<double, uint64_t>()
        .Method("Set", static_cast<void (H::*)(double)>(&H::Set))
        .Method("Set", static_cast<void (H::*)(double, uint64_t)>(&H::Set))
        .Method("Set", static_cast<void (H::*)(std::string_view)>(&H::Set))
        .StaticMethod("FromString", +[](std::string text) { return H::FromString(text); })
        .Method("Add", &H::Add)
        .Method("Sub", &H::Sub)
        .Method("Multiply", &H::Multiply)
        .Method("Divivde", &H::Divivde)
        .Method("Ratio", &H::Ratio)
        .Method("CompareTo", &H::CompareTo)
        .Method("Round", &H::Round)
        .Property("Rounded", [](const H& h) { return h.Rounded(); })  // a property, as scripts read it
        .Method("RoundNoDecimal", &H::RoundNoDecimal)
        .Method("ToLossyDouble", &H::ToLossyDouble)
        .Method("ToLossyLong", &H::ToLossyLong)
        .Method("ToPreciseString", &H::ToPreciseString)
        .Method("ToString", &H::ToString)
        .Method("ToLongString", &H::ToLongString)
        .StaticMethod("ExponentString", +[](uint64_t exp) { return H::ExponentString(exp); })
        .Method("op_Addition", +[](H a, H b) { return a + b; })
        .Method("op_Subtraction", +[](H a, H b) { return a - b; })
        .Method("op_Multiply", +[](H a, H b) { return a * b; })
        .Method("op_Division", +[](H a, H b) { return a / b; })
        .Method("op_Equality", +[](H a, H b) { return a == b; })
        .Method("op_Inequality", +[](H a, H b) { return a != b; })
        .Method("op_LessThan", +[](H a, H b) { return a < b; })
        .Method("op_GreaterThan", +[](H a, H b) { return a > b; })
        .Method("op_LessThanOrEqual", +[](H a, H b) { return a <= b; })
        .Method("op_GreaterThanOrEqual", +[](H a, H b) { return a >= b; })
        .Method("op_Implicit", +[](double v) { return H(v); })
        .ToText([](const H& h) { return h.ToString(); });
}

}  // namespace Nivra
