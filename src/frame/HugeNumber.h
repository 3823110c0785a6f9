#pragma once
// A value type for very large non-negative quantities: `mantis` × 1000^`exponent`,
// kept reduced so that 1 <= |mantis| < 1000 whenever exponent > 0 (and a zero
// mantissa always has exponent 0). Reached from remote patch scripts; the game's
// own code does not use it.
//
// Errors are exceptions, for the script bridge to turn into script errors:
//   - a text that is not exactly "<mantissa>#<exponent>" (FromString, Set(text)):
//     std::invalid_argument;
//   - a mantissa that is not finite (a double conversion of an infinity or NaN,
//     a division by zero): std::domain_error, never a reduction that loops forever;
//   - an exponent beyond 2^64 - 1 (Multiply, reduction): std::overflow_error.
// A refused operation leaves the value it was called on unchanged.
// Native callers that cannot let an exception escape use TryParse.
//
// Text forms go through engine::NumberText (shortest round-trip digits, "." as
// decimal point, "1E+15" exponent form above 1e15), so they never depend on locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace Nivra {

struct HugeNumber {
    double mantis = 0.0;
    uint64_t exponent = 0;

    // Suffixes of exponents 1 to 5; above that capital letters (see ExponentString).
    static constexpr std::string_view powerSymbols = "kmbtq";

    HugeNumber() = default;
    HugeNumber(double value);  // implicit on purpose: doubles convert as the constructor
    HugeNumber(double mantissa, uint64_t exp);

    void Set(double value);
    void Set(double mantissa, uint64_t exp);
    // "<mantissa>#<exponent>": a strict locale-free double, one "#", decimal digits only.
    void Set(std::string_view text);
    static HugeNumber FromString(std::string_view text);
    // Non-throwing form of FromString: false (and `out` untouched) on any bad text.
    static bool TryParse(std::string_view text, HugeNumber& out);

    HugeNumber Add(const HugeNumber& b) const;
    HugeNumber Sub(const HugeNumber& b) const;
    HugeNumber Multiply(const HugeNumber& b) const;
    HugeNumber Divivde(const HugeNumber& b) const;
    // This value over b's, both scaled to the smaller of the two exponents.
    double Ratio(const HugeNumber& b) const;
    int CompareTo(const HugeNumber& other) const;

    // Exponent 0: to a whole number; above: to one decimal. Half to even.
    void Round();
    HugeNumber Rounded() const;
    void RoundNoDecimal();

    // The mantissa times 1000, `exponent` times (infinity once beyond the double range).
    double ToLossyDouble() const;
    // ToLossyDouble rounded half to even; saturates at the 64-bit limits.
    int64_t ToLossyLong() const;

    std::string ToPreciseString() const;  // "1.5#1"; FromString reads it back exactly
    std::string ToString() const;         // "1.5k": mantissa floored to one decimal
    // Moves up to `powers` factors of 1000 into the mantissa, floors it and groups
    // its digits by three with ",": 1234567 with powers 1 gives "1,234k". A whole
    // part of 1E+15 and above is written in exponent form, ungrouped.
    std::string ToLongString(int powers) const;
    // "" for 0, "k" "m" "b" "t" "q" for 1..5, then "A".."Z", "AA".."ZZ", "AAA"...
    // A letter repeated more than kMaxRepeatedLetters times is written once with
    // its count: "A^17".
    static std::string ExponentString(uint64_t exp);

    // Beyond this a repeated suffix letter no longer reads as a count at a glance,
    // and a huge exponent would otherwise make a text of exponent/26 characters.
    static constexpr uint64_t kMaxRepeatedLetters = 16;

private:
    void Reduce();
};

HugeNumber operator+(const HugeNumber& a, const HugeNumber& b);
HugeNumber operator-(const HugeNumber& a, const HugeNumber& b);
HugeNumber operator*(const HugeNumber& a, const HugeNumber& b);
HugeNumber operator/(const HugeNumber& a, const HugeNumber& b);
bool operator==(const HugeNumber& a, const HugeNumber& b);
bool operator!=(const HugeNumber& a, const HugeNumber& b);
bool operator<(const HugeNumber& a, const HugeNumber& b);
bool operator>(const HugeNumber& a, const HugeNumber& b);
bool operator<=(const HugeNumber& a, const HugeNumber& b);
bool operator>=(const HugeNumber& a, const HugeNumber& b);

}  // namespace Nivra
