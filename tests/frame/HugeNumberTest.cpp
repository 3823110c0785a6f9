/*
 * Checks HugeNumber, a floating-point mantissa paired with an unsigned 64-bit count of powers of
 * 1000. Construction brings a value to a reduced form, and arithmetic, comparison, rounding and
 * text all work on that form, so the reduction is tested first. Most tests are tables of inputs
 * with the expected mantissa and exponent, written in failure messages as mantissa#exponent. Two
 * rules recur: a refused operation leaves the value unchanged, and extreme exponents must take
 * bounded work.
 */
#include "frame/HugeNumber.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

using Nivra::HugeNumber;

namespace {

// The highest exponent that can be stored. One more power of 1000 has nowhere to go and must be
// reported instead of wrapping round to 0.
constexpr uint64_t kMaxExp = std::numeric_limits<uint64_t>::max();

// The mantissa may differ by a few units in the last place, as EXPECT_DOUBLE_EQ allows, but the
// exponent must match exactly.
void ExpectHuge(const HugeNumber& h, double mantis, uint64_t exponent, const std::string& what) {
    EXPECT_DOUBLE_EQ(h.mantis, mantis) << what;
    EXPECT_EQ(h.exponent, exponent) << what;
}

}  // namespace

TEST(HugeNumberReduce, Table) {
    struct Case { double mantis; uint64_t exponent; double wantMantis; uint64_t wantExponent; };
    // In reduced form a nonzero mantissa has a size from 1 up to but not including 1000. 1234567
    // is divided twice to 1.234567 at exponent 2, and 0.5 at exponent 1 becomes 500 at 0. A small
    // mantissa stays as it is once the exponent is 0, since exponents cannot be negative. Zero has
    // exponent 0.
    const Case cases[] = {
        {1500, 0, 1.5, 1},
        {0.5, 0, 0.5, 0},
        {0, 7, 0, 0},
        {0, kMaxExp, 0, 0},  // zero must not walk a huge exponent down step by step
        {-0.0, 3, 0, 0},
        {999.99, 0, 999.99, 0},
        {1000, 0, 1, 1},
        {1234567, 0, 1.234567, 2},
        {0.5, 1, 500, 0},
        {0.002, 2, 2, 1},
        {-1995, 0, -1.995, 1},
        {-0.5, 2, -500, 1},
    };
    for (const auto& c : cases) {
        HugeNumber h(c.mantis, c.exponent);
        ExpectHuge(h, c.wantMantis, c.wantExponent,
                   "Set(" + std::to_string(c.mantis) + ", " + std::to_string(c.exponent) + ")");
    }
}

TEST(HugeNumberReduce, ExtremeMantissasTakeBoundedSteps) {
    HugeNumber big(1e308);
    // 1e308 is 100 times 10^306, and 306 is 102 groups of three digits.
    EXPECT_EQ(big.exponent, 102u);
    EXPECT_NEAR(big.mantis, 100.0, 1e-9);
    // A subnormal at a high exponent climbs 108 steps to 1 <= m < 1000.
    HugeNumber tiny(5e-324, 200);
    // The smallest subnormal is about 4.94e-324, so 108 multiplications by 1000 bring it to about
    // 4.94 and the exponent from 200 down to 92.
    EXPECT_EQ(tiny.exponent, 92u);
    EXPECT_GE(tiny.mantis, 1.0);
    EXPECT_LT(tiny.mantis, 1000.0);
    HugeNumber tinyAtZero(5e-324, 0);
    // With the exponent already at 0 there is nothing to take from, so the tiny mantissa is kept
    // as it stands.
    EXPECT_EQ(tinyAtZero.mantis, 5e-324);
    EXPECT_EQ(tinyAtZero.exponent, 0u);
}

TEST(HugeNumberReduce, NonFiniteMantissaIsRejected) {
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double m : bad) {
        EXPECT_THROW(HugeNumber{m}, std::domain_error);
        HugeNumber h(5);
        EXPECT_THROW(h.Set(m, 3), std::domain_error);
        EXPECT_EQ(h, HugeNumber(5));  // refused, not half-changed
    }
    // Division by zero makes an infinite mantissa: an error, not a hang.
    EXPECT_THROW(HugeNumber(1) / HugeNumber(0), std::domain_error);
    // Zero over zero gives NaN and not infinity, so it covers the other kind of non-finite
    // mantissa.
    EXPECT_THROW(HugeNumber(0) / HugeNumber(0), std::domain_error);
}

TEST(HugeNumberReduce, ExponentOverflowIsAnError) {
    // 5000 would have to become 5 with the exponent raised by one, past the maximum.
    EXPECT_THROW(HugeNumber(5000, kMaxExp), std::overflow_error);
    // Multiplying adds the exponents. The maximum plus 1 would wrap to 0 in unsigned arithmetic
    // and turn a huge product into a tiny one.
    EXPECT_THROW(HugeNumber(2, kMaxExp) * HugeNumber(2, 1), std::overflow_error);
    HugeNumber top(999.96, kMaxExp);
    EXPECT_EQ(top.exponent, kMaxExp);
    EXPECT_THROW(top.Round(), std::overflow_error);  // 1000 at the top exponent
    // The failed rounding must not leave the mantissa at 1000, which would no longer be in reduced
    // form.
    EXPECT_EQ(top.mantis, 999.96);
    EXPECT_EQ(top.exponent, kMaxExp);
}

TEST(HugeNumberArithmetic, Table) {
    struct Case { const char* name; HugeNumber result; double mantis; uint64_t exponent; };
    // Sums bring the smaller exponent up to the larger: 5 is 0.005 at exponent 1, so 2000 + 5
    // gives 2.005. With 100 exponents between them the smaller one vanishes. Quotients subtract
    // exponents: 1.5#2 / 3#1 is 0.5 at exponent 1, reduced to 500 at 0. When the difference would
    // be negative, as in 1 / 2000, the mantissa shrinks to 0.0005 instead.
    const Case cases[] = {
        {"2000 + 5", HugeNumber(2000) + HugeNumber(5), 2.005, 1},
        {"5 + 2000", HugeNumber(5) + HugeNumber(2000), 2.005, 1},
        {"999 + 1", HugeNumber(999) + 1.0, 1, 1},
        {"1#100 + 1#0", HugeNumber(1, 100) + HugeNumber(1), 1, 100},
        {"1#0 + 1#kMax", HugeNumber(1) + HugeNumber(1, kMaxExp), 1, kMaxExp},
        {"5 - 2000", HugeNumber(5) - HugeNumber(2000), -1.995, 1},
        {"2000 - 5", HugeNumber(2000) - HugeNumber(5), 1.995, 1},
        {"1500 - 1500", HugeNumber(1500) - HugeNumber(1500), 0, 0},
        {"1#kMax - 1#0", HugeNumber(1, kMaxExp) - HugeNumber(1), 1, kMaxExp},
        {"1.5k * 2k", HugeNumber(1500) * HugeNumber(2000), 3, 2},
        {"500 * 500", HugeNumber(500) * HugeNumber(500), 250, 1},
        {"0.5 * 1#3", HugeNumber(0.5) * HugeNumber(1, 3), 500, 2},
        {"1 / 2000", HugeNumber(1) / HugeNumber(2000), 0.0005, 0},
        {"3#2 / 1.5#1", HugeNumber(3, 2) / HugeNumber(1.5, 1), 2, 1},
        {"1.5#2 / 3#1", HugeNumber(1.5, 2) / HugeNumber(3, 1), 500, 0},
        {"6 / 3", HugeNumber(6) / HugeNumber(3), 2, 0},
        {"1 / 1#200", HugeNumber(1) / HugeNumber(1, 200), 0, 0},  // underflows to zero, bounded
    };
    for (const auto& c : cases) ExpectHuge(c.result, c.mantis, c.exponent, c.name);

    // The named forms are the operators.
    HugeNumber a(1234), b(56);
    EXPECT_EQ(a.Add(b), a + b);
    EXPECT_EQ(a.Sub(b), a - b);
    EXPECT_EQ(a.Multiply(b), a * b);
    EXPECT_EQ(a.Divivde(b), a / b);
}

// The result is a plain double and not a HugeNumber. 2#5 over 1#4 is 2 times one factor of 1000,
// and an exponent difference of 500 in the other direction is far below the smallest double and
// ends at 0.
TEST(HugeNumberArithmetic, Ratio) {
    EXPECT_DOUBLE_EQ(HugeNumber(3000).Ratio(HugeNumber(1500)), 2.0);
    EXPECT_DOUBLE_EQ(HugeNumber(1.5).Ratio(HugeNumber(3, 1)), 0.0005);
    EXPECT_DOUBLE_EQ(HugeNumber(2, 5).Ratio(HugeNumber(1, 4)), 2000.0);
    EXPECT_EQ(HugeNumber(1).Ratio(HugeNumber(1, 500)), 0.0);
}

TEST(HugeNumberCompare, OrderByExponentThenMantissa) {
    // 999 has the larger mantissa but the lower exponent, so it must come out smaller than 1#1.
    // big and big2 are equal but separate objects, which exercises both sides of the equal case.
    HugeNumber small(999), big(1, 1), big2(1, 1), bigger(1.5, 1);
    EXPECT_TRUE(big > small);
    EXPECT_TRUE(small < big);
    EXPECT_TRUE(big >= big2);
    EXPECT_TRUE(big <= big2);
    EXPECT_FALSE(big > big2);
    EXPECT_FALSE(big < big2);
    EXPECT_TRUE(bigger > big);
    EXPECT_TRUE(big == big2);
    EXPECT_TRUE(big != bigger);
    EXPECT_EQ(small.CompareTo(big), -1);
    EXPECT_EQ(big.CompareTo(small), 1);
    EXPECT_EQ(big.CompareTo(big2), 0);
    EXPECT_EQ(bigger.CompareTo(big), 1);
    EXPECT_EQ(big.CompareTo(bigger), -1);
    // Exponent first: a negative mantissa at a higher exponent still compares larger.
    EXPECT_TRUE(HugeNumber(-1.995, 1) > HugeNumber(5));
    // A plain double on the right is converted first, so it takes part in comparisons without
    // being wrapped.
    EXPECT_TRUE(HugeNumber(5) == 5.0);
}

TEST(HugeNumberRound, HalfToEven) {
    struct Case { double mantis; uint64_t exponent; double rounded; double noDecimal; };
    // Rounded works to whole numbers at exponent 0 and to one decimal above it, while
    // RoundNoDecimal goes to whole numbers at both. Ties go to the even neighbour: 3.25 at
    // exponent 1 is 32.5 tenths and becomes 3.2, 3.35 is 33.5 tenths and becomes 3.4.
    const Case cases[] = {
        {2.5, 0, 2, 2},     {3.5, 0, 4, 4},     {-2.5, 0, -2, -2},  {0.5, 0, 0, 0},
        {1.5, 0, 2, 2},     {2.4999, 0, 2, 2},  {2.6, 0, 3, 3},     {3.25, 1, 3.2, 3},
        {3.35, 1, 3.4, 3},  {999.96, 1, 1000, 1000}, {1.05, 2, 1.0, 1},
    };
    for (const auto& c : cases) {
        HugeNumber h;
        h.mantis = c.mantis;  // set raw so the case is exactly the listed mantissa
        h.exponent = c.exponent;
        HugeNumber r = h.Rounded();
        // The expected value goes through the constructor, so the listed 1000 at exponent 1 is
        // compared as 1#2.
        EXPECT_EQ(r, HugeNumber(c.rounded, c.exponent)) << c.mantis << "#" << c.exponent;
        HugeNumber n = h;
        n.RoundNoDecimal();
        EXPECT_EQ(n, HugeNumber(c.noDecimal, c.exponent)) << c.mantis << "#" << c.exponent;
        EXPECT_EQ(h.mantis, c.mantis);  // Rounded works on a copy
    }
    HugeNumber h(2.5);
    h.Round();
    ExpectHuge(h, 2, 0, "Round changes the value");
    // 999.96 at exponent 1 rounds to 1000 and reduces to 1#2.
    ExpectHuge(HugeNumber(999.96, 1).Rounded(), 1, 2, "reduced after rounding");
}

TEST(HugeNumberConvert, LossyDoubleAndLong) {
    EXPECT_DOUBLE_EQ(HugeNumber(1.5, 1).ToLossyDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(HugeNumber(1.234567, 2).ToLossyDouble(), 1234567.0);
    // The conversion to an integer rounds to the nearest, with ties to even, and does not cut the
    // fraction off.
    EXPECT_EQ(HugeNumber(2.5).ToLossyLong(), 2);
    EXPECT_EQ(HugeNumber(3.5).ToLossyLong(), 4);
    EXPECT_EQ(HugeNumber(-2.5).ToLossyLong(), -2);
    EXPECT_EQ(HugeNumber(1234567).ToLossyLong(), 1234567);
    EXPECT_EQ(HugeNumber(4.5, 4).ToLossyLong(), 4500000000000);
    // Past the 64-bit range: saturated, not undefined.
    EXPECT_EQ(HugeNumber(9.3, 6).ToLossyLong(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(HugeNumber(-9.3, 6).ToLossyLong(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(HugeNumber(1, 200).ToLossyLong(), std::numeric_limits<int64_t>::max());

    // A huge exponent stops at infinity instead of looping 2^64 times.
    auto t0 = std::chrono::steady_clock::now();
    // A double ends near 1.8e308, so from exponent 103 on the result is already infinite and
    // further multiplications can change nothing.
    EXPECT_TRUE(std::isinf(HugeNumber(1, kMaxExp).ToLossyDouble()));
    EXPECT_EQ(HugeNumber(1, kMaxExp).ToLossyLong(), std::numeric_limits<int64_t>::max());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
}

TEST(HugeNumberText, Table) {
    struct Case { HugeNumber value; const char* shortText; const char* preciseText; };
    // The short text keeps one decimal, rounded down: 999.99 gives 999.9, and for a negative
    // number down means away from zero, so -1.995 becomes -2. The precise text writes as many
    // digits as it takes to tell the double apart, which is why 0.1 + 0.2 shows its full tail.
    const Case cases[] = {
        {HugeNumber(1500), "1.5k", "1.5#1"},
        {HugeNumber(999.99, 2), "999.9m", "999.99#2"},  // floor, not rounding
        {HugeNumber(0.5), "0.5", "0.5#0"},
        {HugeNumber(0), "0", "0#0"},
        {HugeNumber(1, 5), "1q", "1#5"},
        {HugeNumber(7, 6), "7A", "7#6"},
        {HugeNumber(7, 31), "7Z", "7#31"},
        {HugeNumber(2.25, 32), "2.2AA", "2.25#32"},
        {HugeNumber(1000000), "1m", "1#2"},
        {HugeNumber(123.456), "123.4", "123.456#0"},
        {HugeNumber(-1995), "-2k", "-1.995#1"},
        {HugeNumber(1e-7), "0", "1E-07#0"},
        {HugeNumber(0.1 + 0.2), "0.3", "0.30000000000000004#0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.shortText);
        EXPECT_EQ(c.value.ToPreciseString(), c.preciseText);
    }
}

TEST(HugeNumberText, ExponentString) {
    struct Case { uint64_t exp; const char* text; };
    // Exponents 1 to 5 have their own letters. From 6 on, the remainder of (exp - 6) / 26 picks
    // the letter and the quotient plus one tells how often it is repeated: 57 gives 51, remainder
    // 25 and quotient 1, so ZZ. Beyond 16 repeats the count is written as a number, which keeps
    // the text short even at the largest exponent.
    const Case cases[] = {
        {0, ""}, {1, "k"}, {2, "m"}, {3, "b"}, {4, "t"}, {5, "q"}, {6, "A"}, {7, "B"}, {31, "Z"},
        {32, "AA"}, {57, "ZZ"}, {58, "AAA"}, {6 + 26 * 15, "AAAAAAAAAAAAAAAA"},
        {6 + 26 * 16, "A^17"}, {kMaxExp, "J^709490156681136601"},
    };
    for (const auto& c : cases) EXPECT_EQ(HugeNumber::ExponentString(c.exp), c.text) << c.exp;
    EXPECT_EQ(HugeNumber::powerSymbols, "kmbtq");
}

TEST(HugeNumberText, LongString) {
    struct Case { HugeNumber value; int powers; const char* text; };
    // The second field says how many powers of 1000 to write out as digits. 1.234567#2 with 1
    // becomes 1234.567 at exponent 1, cut to 1,234 and followed by k. Zero and negative counts
    // write out none, and a count larger than the exponent stops at exponent 0.
    const Case cases[] = {
        {HugeNumber(1234567), 1, "1,234k"},
        {HugeNumber(1234567), 2, "1,234,567"},
        {HugeNumber(1234567), 9, "1,234,567"},  // never below exponent 0
        {HugeNumber(1234567), 0, "1m"},
        {HugeNumber(1234567), -3, "1m"},
        {HugeNumber(999), 1, "999"},
        {HugeNumber(12.9, 1), 1, "12,900"},
        {HugeNumber(1.5, 7), 2, "1,500,000q"},
        {HugeNumber(-1995), 1, "-1,995"},
        {HugeNumber(0), 3, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToLongString(c.powers), c.text) << c.value.ToPreciseString() << " powers " << c.powers;
    // A huge exponent and powers: bounded work.
    // A huge exponent and huge powers: bounded work; texts that are not plain
    // digits (infinity, exponent form) are left ungrouped.
    auto t0 = std::chrono::steady_clock::now();
    // The suffix is still lowered by the full count, although the mantissa has long since become
    // infinite.
    EXPECT_EQ(HugeNumber(1, kMaxExp).ToLongString(std::numeric_limits<int>::max()),
              "Infinity" + HugeNumber::ExponentString(kMaxExp - std::numeric_limits<int>::max()));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    // 1e15 is printed in exponent form by this point, and inserting commas into it would garble
    // it.
    EXPECT_EQ(HugeNumber(1, 5).ToLongString(5), "1E+15");
}

TEST(HugeNumberParse, AcceptedTexts) {
    struct Case { const char* text; double mantis; uint64_t exponent; };
    // The text need not be in reduced form: 1500#0 is read as 1.5#1, 2.5e3#2 as 2.5#3, and 0#99
    // loses its exponent. The largest 64-bit exponent is still accepted.
    const Case cases[] = {
        {"1.5#1", 1.5, 1},        {"1500#0", 1.5, 1},  {"0#99", 0, 0},
        {"-1.995#1", -1.995, 1},  {"1E-07#0", 1e-7, 0}, {"2.5e3#2", 2.5, 3},
        {"7#18446744073709551615", 7, kMaxExp},
    };
    for (const auto& c : cases) {
        ExpectHuge(HugeNumber::FromString(c.text), c.mantis, c.exponent, c.text);
        HugeNumber h;
        h.Set(std::string_view(c.text));
        ExpectHuge(h, c.mantis, c.exponent, c.text);
    }
}

TEST(HugeNumberParse, RejectedTexts) {
    // Missing parts, trailing characters, a sign on the exponent, a decimal comma, spaces, a
    // second separator and the words for non-finite numbers are all refused. The last row is well
    // formed but out of range: an exponent one past 64 bits, a mantissa that would push the top
    // exponent up on reduction, and a number too large for a double.
    const char* cases[] = {
        "",        "1.5",      "#",      "1.5#",   "#1",      "1.5abc#1", "1.5#1abc", "1.5#-1",
        "1.5#+1",  "1,5#1",    " 1.5#1", "1.5#1 ", "1.5#1#2", "inf#0",    "Infinity#0", "NaN#0",
        "1.5#18446744073709551616", "5000#18446744073709551615", "1e400#0",
    };
    for (const char* text : cases) {
        // Parsing reports each refusal as invalid_argument, even 5000 at the top exponent, for
        // which the numeric constructor throws overflow_error. Callers thus have a single type to
        // catch.
        EXPECT_THROW(HugeNumber::FromString(text), std::invalid_argument) << text;
        HugeNumber h(42);
        EXPECT_THROW(h.Set(std::string_view(text)), std::invalid_argument) << text;
        EXPECT_EQ(h, HugeNumber(42)) << "a failed Set leaves the value: " << text;
        HugeNumber out(7);
        // The variant that does not throw reports the refusal through its result and must leave
        // the output argument untouched.
        EXPECT_FALSE(HugeNumber::TryParse(text, out)) << text;
        EXPECT_EQ(out, HugeNumber(7));
    }
}

TEST(HugeNumberParse, ReadsBackWhatPreciseStringWrites) {
    // Values that are hard to write exactly: repeating fractions, a mantissa just below 1000, very
    // small and subnormal numbers, and the top exponent. The comparison below is exact, so a text
    // with one digit too few would fail.
    const HugeNumber values[] = {
        HugeNumber(0.1 + 0.2), HugeNumber(-0.0), HugeNumber(1.0 / 3.0, 7), HugeNumber(123456789.123456789),
        HugeNumber(999.9999999999999, 3), HugeNumber(1e-300), HugeNumber(5e-324), HugeNumber(2, kMaxExp),
        HugeNumber(1) / HugeNumber(3), HugeNumber(7) * HugeNumber(1.1, 40),
    };
    for (const auto& v : values) {
        HugeNumber back = HugeNumber::FromString(v.ToPreciseString());
        EXPECT_EQ(back, v) << v.ToPreciseString();
        // Negative zero compares equal to zero, so a lost sign would pass the check above and
        // needs its own.
        EXPECT_EQ(std::signbit(back.mantis), std::signbit(v.mantis)) << v.ToPreciseString();
    }
}
