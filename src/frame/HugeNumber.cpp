/*
 * Implements arithmetic, comparison and text forms for numbers held as a mantissa and a power of
 * 1000. Results are built through the constructors and Set, which end in Reduce, and the
 * comparisons rely on that reduced form because they look at the exponent first. Operands of
 * different size are aligned with PowBase, whose infinity makes a far smaller operand vanish.
 * Refused values throw before the target is assigned. The fields are public, so code that writes
 * them directly must restore the reduced form itself.
 */
#include "frame/HugeNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/NumberText.h"

namespace Nivra {

namespace {

constexpr double kBase = 1000.0;

// 1000^k for every k whose power is finite; looked up, since additions call it.
constexpr size_t kFinitePowers = 103;  // 1000^102 = 1e306; 1000^103 overflows

struct PowerTable {
    double values[kFinitePowers];
    PowerTable() {
        // Each entry comes from its own pow call rather than from the previous entry, so rounding
        // errors do not build up along the table.
        for (size_t k = 0; k < kFinitePowers; ++k) values[k] = std::pow(kBase, static_cast<double>(k));
    }
};

// 1000^k; infinity past the double range, so callers that divide by it get 0
// instead of looping over the exponent difference.
double PowBase(uint64_t k) {
    // Built on the first call and kept for the life of the process.
    static const PowerTable table;
    return k < kFinitePowers ? table.values[k] : std::numeric_limits<double>::infinity();
}

uint64_t AddExponents(uint64_t a, uint64_t b) {
    // Tested before adding, because unsigned addition would wrap silently to a small exponent.
    if (a > std::numeric_limits<uint64_t>::max() - b)
        throw std::overflow_error("HugeNumber exponent overflow");
    return a + b;
}

// Half to even, independent of the floating-point rounding mode.
double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double lower = std::floor(x);
    double diff = x - lower;  // exact for every finite double
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    // An exact tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. It holds below zero
    // too: -2.5 has lower -3, whose remainder is -1, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

HugeNumber::HugeNumber(double value) { Set(value); }

HugeNumber::HugeNumber(double mantissa, uint64_t exp) { Set(mantissa, exp); }

void HugeNumber::Set(double value) { Set(value, 0); }

// Reduces a temporary and assigns it last, so an exception from Reduce leaves this object
// untouched.
void HugeNumber::Set(double mantissa, uint64_t exp) {
    HugeNumber reduced;
    reduced.mantis = mantissa;
    reduced.exponent = exp;
    reduced.Reduce();
    *this = reduced;
}

// Brings the pair to its single reduced form: 1234567#0 becomes 1.234567#2, and 0.5#1 becomes
// 500#0.
void HugeNumber::Reduce() {
    // Works on copies so that a refused value leaves this one as it was.
    if (!std::isfinite(mantis)) throw std::domain_error("HugeNumber mantissa must be finite");
    double m = mantis;
    uint64_t e = exponent;
    if (m == 0.0) {
        e = 0;  // zero would otherwise walk the exponent down one step at a time
    } else {
        // Each loop runs at most ~110 times: the mantissa is finite and non-zero.
        while (std::fabs(m) >= kBase) {
            m /= kBase;
            e = AddExponents(e, 1);
        }
        // Stops at exponent 0, where a fraction such as 0.0025 stays as it is, since the unsigned
        // exponent cannot go lower.
        while (std::fabs(m) < 1.0 && e > 0) {
            m *= kBase;
            --e;
        }
    }
    mantis = m;
    exponent = e;
}

void HugeNumber::Set(std::string_view text) {
    HugeNumber parsed;
    if (!TryParse(text, parsed))
        throw std::invalid_argument("HugeNumber text must be <mantissa>#<exponent>: \"" +
                                    std::string(text) + "\"");
    *this = parsed;
}

HugeNumber HugeNumber::FromString(std::string_view text) {
    HugeNumber h;
    h.Set(text);
    return h;
}

// Splits at the first "#" and parses both sides strictly, so "1.5#1" is accepted while "1.5" is
// refused. `out` is assigned only once the whole value has been built.
bool HugeNumber::TryParse(std::string_view text, HugeNumber& out) {
    size_t hash = text.find('#');
    if (hash == std::string_view::npos) return false;
    std::string_view mantissaText = text.substr(0, hash);
    std::string_view exponentText = text.substr(hash + 1);
    double m = 0;
    uint64_t e = 0;
    if (!engine::NumberText::TryParseDouble(mantissaText, m) || !std::isfinite(m)) return false;
    if (!engine::NumberText::TryParseUInt64(exponentText, e)) return false;  // also refuses a second "#"
    try {
        // The mantissa is known to be finite here, so Reduce can only fail by overflowing the
        // exponent, the one exception caught below.
        out = HugeNumber(m, e);
    } catch (const std::overflow_error&) {
        return false;  // e.g. "5000#18446744073709551615"
    }
    return true;
}

HugeNumber HugeNumber::Add(const HugeNumber& b) const {
    // The larger exponent is the base; on a tie the second operand.
    const HugeNumber& base = exponent > b.exponent ? *this : b;
    const HugeNumber& other = exponent > b.exponent ? b : *this;
    // The smaller operand is scaled down to the larger exponent: 2#1 + 500#0 is 2 + 500/1000 =
    // 2.5#1. When the exponents differ by 103 or more the divisor is infinite and the base comes
    // back unchanged.
    return HugeNumber(base.mantis + other.mantis / PowBase(base.exponent - other.exponent), base.exponent);
}

HugeNumber HugeNumber::Sub(const HugeNumber& b) const {
    uint64_t top = exponent > b.exponent ? exponent : b.exponent;
    double left = mantis / PowBase(top - exponent);
    double right = b.mantis / PowBase(top - b.exponent);
    // Cancellation can leave a mantissa below 1, which the constructor reduces again: 2#1 - 1.5#1
    // is 0.5#1, stored as 500#0.
    return HugeNumber(left - right, top);
}

HugeNumber HugeNumber::Multiply(const HugeNumber& b) const {
    return HugeNumber(mantis * b.mantis, AddExponents(exponent, b.exponent));
}

// Divides the mantissas first, then takes b's exponent off the reduced result. Reducing can
// already lower the exponent, so the comparison must use r.exponent: 1#1 / 2#1 gives 0.5#1,
// reduced to 500#0, which is then below b's exponent 1 and ends as 500/1000 = 0.5#0.
HugeNumber HugeNumber::Divivde(const HugeNumber& b) const {
    HugeNumber r(mantis / b.mantis, exponent);  // b == 0 gives a non-finite mantissa: domain_error
    if (r.exponent >= b.exponent) {
        // Lowering the exponent alone keeps the form reduced, as the mantissa is already in range.
        r.exponent -= b.exponent;
    } else {
        r.mantis /= PowBase(b.exponent - r.exponent);
        r.exponent = 0;
        r.Reduce();
    }
    return r;
}

double HugeNumber::Ratio(const HugeNumber& b) const {
    uint64_t low = exponent < b.exponent ? exponent : b.exponent;
    // One of the two factors is 1000^0 = 1, so only the operand with the larger exponent is
    // scaled. A gap of 103 or more makes that side infinite, giving an infinite ratio or 0.
    return (mantis * PowBase(exponent - low)) / (b.mantis * PowBase(b.exponent - low));
}

int HugeNumber::CompareTo(const HugeNumber& other) const {
    if (exponent < other.exponent) return -1;
    if (exponent > other.exponent) return 1;
    if (mantis < other.mantis) return -1;
    if (mantis > other.mantis) return 1;
    return 0;
}

void HugeNumber::Round() {
    // Goes through Set because rounding can reach 1000: 999.97#1 rounds to 1000#1 and is stored as
    // 1#2.
    Set(exponent == 0 ? RoundHalfEven(mantis) : RoundHalfEven(mantis * 10.0) / 10.0, exponent);
}

HugeNumber HugeNumber::Rounded() const {
    HugeNumber r = *this;
    r.Round();
    return r;
}

// Rounds the mantissa whatever the exponent, so above exponent 0 it is coarser than Round: 1.5#1
// (1500) becomes 2#1 (2000).
void HugeNumber::RoundNoDecimal() { Set(RoundHalfEven(mantis), exponent); }

double HugeNumber::ToLossyDouble() const {
    double v = mantis;
    // Once infinite (or zero) the value no longer changes: stop there.
    for (uint64_t i = 0; i < exponent && std::isfinite(v) && v != 0.0; ++i) v *= kBase;
    return v;
}

int64_t HugeNumber::ToLossyLong() const {
    double v = RoundHalfEven(ToLossyDouble());
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

std::string HugeNumber::ToPreciseString() const {
    return engine::NumberText::Format(mantis) + "#" + std::to_string(exponent);
}

std::string HugeNumber::ToString() const {
    // Floors instead of rounding, so the text does not show more than the value: 1.29#1 prints as
    // "1.2k".
    return engine::NumberText::Format(std::floor(mantis * 10.0) / 10.0) + ExponentString(exponent);
}

std::string HugeNumber::ToLongString(int powers) const {
    double m = mantis;
    uint64_t e = exponent;
    // A negative count moves nothing, and the cap keeps e from wrapping below zero.
    uint64_t moves = powers > 0 ? static_cast<uint64_t>(powers) : 0;
    if (moves > e) moves = e;
    e -= moves;
    for (uint64_t i = 0; i < moves && std::isfinite(m); ++i) m *= kBase;

    std::string digits = engine::NumberText::Format(std::floor(m));
    // Group the digits after a leading sign: "-1995" gives "-1,995", not "-,995".
    // Exponent forms and infinity have no digit groups and stay as written.
    size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    if (digits.find_first_not_of("0123456789", start) != std::string::npos) return digits + ExponentString(e);
    std::string grouped = digits.substr(0, start);
    size_t length = digits.size() - start;
    for (size_t i = 0; i < length; ++i) {
        // A comma goes in wherever a multiple of three digits remains; with "1234" that is before
        // index 1, giving "1,234".
        if (i > 0 && (length - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[start + i]);
    }
    return grouped + ExponentString(e);
}

std::string HugeNumber::ExponentString(uint64_t exp) {
    if (exp == 0) return "";
    if (exp <= powerSymbols.size()) return std::string(1, powerSymbols[exp - 1]);
    // The letters start at exponent 6 and each run of 26 adds one repeat. Exponent 6 gives 59 + 6
    // = 65, "A"; 31 gives "Z"; 32 has count 1, so 59 + 6 is "A" again, written twice as "AA".
    uint64_t count = (exp - 6) / 26;
    char letter = static_cast<char>(59 + (exp - 26 * count));
    uint64_t repeat = count + 1;
    if (repeat > kMaxRepeatedLetters) return std::string(1, letter) + "^" + std::to_string(repeat);
    return std::string(static_cast<size_t>(repeat), letter);
}

HugeNumber operator+(const HugeNumber& a, const HugeNumber& b) { return a.Add(b); }
HugeNumber operator-(const HugeNumber& a, const HugeNumber& b) { return a.Sub(b); }
HugeNumber operator*(const HugeNumber& a, const HugeNumber& b) { return a.Multiply(b); }
HugeNumber operator/(const HugeNumber& a, const HugeNumber& b) { return a.Divivde(b); }

bool operator==(const HugeNumber& a, const HugeNumber& b) {
    // Exact comparison of both fields, with no tolerance; two results that differ only in the last
    // bits are unequal.
    return a.exponent == b.exponent && a.mantis == b.mantis;
}
bool operator!=(const HugeNumber& a, const HugeNumber& b) { return !(a == b); }

bool operator>(const HugeNumber& a, const HugeNumber& b) {
    if (a.exponent != b.exponent) return a.exponent > b.exponent;
    return a.mantis > b.mantis;
}
bool operator<(const HugeNumber& a, const HugeNumber& b) {
    if (a.exponent != b.exponent) return a.exponent < b.exponent;
    return a.mantis < b.mantis;
}
bool operator>=(const HugeNumber& a, const HugeNumber& b) {
    if (a.exponent != b.exponent) return a.exponent > b.exponent;
    return a.mantis >= b.mantis;
}
bool operator<=(const HugeNumber& a, const HugeNumber& b) {
    if (a.exponent != b.exponent) return a.exponent < b.exponent;
    return a.mantis <= b.mantis;
}

}  // namespace Nivra
