/*
 * Evaluates a quadratic at integer levels, either by stepping the stored level or directly for a
 * given one. The value is worked out afresh from the level, so stepping gathers no rounding error.
 */
#include "frame/HugeSequencePolynomial.h"

#include <limits>

#include "engine/core/Log.h"

namespace Nivra {

namespace {

// n² in 64 bits: a 32-bit product overflows from level 46341 on.
double Square(int32_t n) { return static_cast<double>(static_cast<int64_t>(n) * n); }

}  // namespace

HugeSequencePolynomial::HugeSequencePolynomial(const HugeNumber& a_, const HugeNumber& b_,
                                               const HugeNumber& c_)
    : a(a_), b(b_), c(c_) {
    Init();
}

void HugeSequencePolynomial::Init() {
    CurrentValue = c.Rounded();
    level = 0;
}

void HugeSequencePolynomial::Next() {
    if (level == std::numeric_limits<int32_t>::max()) {
        engine::Log::Error("HugeSequencePolynomial.Next: already at the largest level");
        return;
    }
    level += 1;
    CurrentValue = (a * HugeNumber(Square(level)) + b * HugeNumber(static_cast<double>(level))) + c;
}

void HugeSequencePolynomial::SetLevel(int32_t lvl) {
    // There is no step down, so a lower target restarts from level 0.
    if (lvl < level) Init();
    while (level < lvl) Next();
}

HugeNumber HugeSequencePolynomial::GetValue(int32_t v) const {
    return a * HugeNumber(Square(v)) + b * HugeNumber(static_cast<double>(v)) + c;
}

HugeNumber HugeSequencePolynomial::GetSum(int32_t v) const {
    HugeNumber sum;
    // Evaluates every term, so the cost grows with v; coefficients 1, 2, 3 and v = 2 give 3 + 6 +
    // 11 = 20.
    for (int64_t i = 0; i <= v; ++i) sum = sum + GetValue(static_cast<int32_t>(i));
    return sum;
}

}  // namespace Nivra
