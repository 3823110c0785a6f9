#pragma once
// A quadratic progression of HugeNumbers: at level n, a × n² + b × n + c.
// Squares of levels are taken in 64 bits, so every 32-bit level is valid.
#include <cstdint>

#include "frame/HugeNumber.h"

namespace Nivra {

struct HugeSequencePolynomial {
    HugeNumber CurrentValue;
    int32_t level = 0;
    HugeNumber a;
    HugeNumber b;
    HugeNumber c;

    HugeSequencePolynomial() = default;
    HugeSequencePolynomial(const HugeNumber& a, const HugeNumber& b, const HugeNumber& c);

    // Level 0 with CurrentValue = rounded(c).
    void Init();
    // One level up (not rounded). At the largest 32-bit level it logs an error and changes nothing.
    void Next();
    void SetLevel(int32_t lvl);
    // a × v² + b × v + c, leaving the sequence as it is.
    HugeNumber GetValue(int32_t v) const;
    // Sum of GetValue(i) for i = 0 .. v (both included); zero for a negative v.
    HugeNumber GetSum(int32_t v) const;
    HugeNumber GetSum() const { return GetSum(level); }
};

}  // namespace Nivra
