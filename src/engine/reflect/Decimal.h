#pragma once
// An exact base-10 number for scripts' `decimal`: a 96-bit unsigned mantissa,
// a sign and a scale (digits after the point, 0..28), so 1.10 and 1.1 are
// equal but print differently. Arithmetic rounds half to even to fit 96 bits
// and 28 digits; a result whose integer part cannot fit is an overflow.
// Operations return a status instead of throwing; the type registry turns a
// failed status into the script failure.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DecimalStatus { Ok, Overflow, DivideByZero, Format };

class Decimal {
public:
    // 28 digits after the point is all a 96-bit mantissa can carry below 1.
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt64(int64_t v);
    static Decimal FromUInt64(uint64_t v);
    // Rounded to 15 significant digits (7 for a float), as a double's own
    // precision can promise; NaN, infinities and |v| >= 2^96 overflow.
    static DecimalStatus FromDouble(double v, Decimal& out);
    static DecimalStatus FromFloat(float v, Decimal& out);
    // [blanks][+|-]digits[.digits][blanks]; with allowExponent also (e|E)[+|-]digits.
    static DecimalStatus Parse(std::string_view text, Decimal& out, bool allowExponent = false);

    static DecimalStatus Add(const Decimal& a, const Decimal& b, Decimal& out);
    static DecimalStatus Subtract(const Decimal& a, const Decimal& b, Decimal& out);
    static DecimalStatus Multiply(const Decimal& a, const Decimal& b, Decimal& out);
    static DecimalStatus Divide(const Decimal& a, const Decimal& b, Decimal& out);
    // Sign of the dividend, like integer remainder.
    static DecimalStatus Remainder(const Decimal& a, const Decimal& b, Decimal& out);
    // -1, 0, 1; scale does not matter (1.10 == 1.1).
    static int Compare(const Decimal& a, const Decimal& b);

    Decimal Negated() const;
    // Nearest integer value, ties to even (what general conversions do).
    Decimal RoundHalfEven() const;
    // Integer part, toward zero.
    Decimal Truncated() const;
    // These round half to even first, then check the range.
    DecimalStatus ToInt64(int64_t& out) const;
    DecimalStatus ToUInt64(uint64_t& out) const;
    double ToDouble() const;
    // Digits with "." and the scale's trailing zeros: "1.50", "-3", "0.001".
    std::string ToString() const;

    bool IsZero() const { return lo_ == 0 && hi_ == 0; }
    bool IsNegative() const { return negative_; }
    int Scale() const { return scale_; }
    size_t Hash() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return Compare(a, b) != 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }

private:
    friend struct DecimalAccess;
    uint64_t lo_ = 0;     // mantissa bits 0..63
    uint32_t hi_ = 0;     // mantissa bits 64..95
    uint8_t scale_ = 0;   // 0..kMaxScale
    bool negative_ = false;
};

}  // namespace engine
