/*
 * Pins the exact text that numbers are written as and the exact set of texts that are read back.
 * Two tables of value and text pairs are used in both directions: the format tests compare the
 * text, and the read-back test parses the same text and expects the same value. Random bit
 * patterns extend that round trip beyond the tables. The parse tests also hold the rule that a
 * refused text leaves the caller's variable as it was.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using engine::NumberText;

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

// Plain digits are used from 0.0001 up to just below 1e15; outside that span the text has an
// exponent with a sign and at least two digits, so 0.0001 stays "0.0001" but 0.00001 becomes
// "1E-05". The literal 9007199254740993.0 has no exact double and rounds to the neighbour ending
// in 2, which is what the text shows.
const DoubleCase kDoubleCases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-1.0, "-1"},
    {1.5, "1.5"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.30000000000000004"},
    {123.45, "123.45"},
    {1000000.0, "1000000"},  // to_chars' own shortest form would be "1e+06"
    {1234567.0, "1234567"},
    {100.0, "100"},
    {0.0001, "0.0001"},
    {0.00012, "0.00012"},
    {0.00001, "1E-05"},
    {0.000012, "1.2E-05"},
    {1.2e-7, "1.2E-07"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E+15"},
    {1.5e20, "1.5E+20"},
    {-2.5e100, "-2.5E+100"},
    {9007199254740993.0, "9.007199254740992E+15"},
    {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
    {std::numeric_limits<double>::denorm_min(), "5E-324"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

struct FloatCase {
    float value;
    const char* text;
};

const FloatCase kFloatCases[] = {
    {0.0f, "0"},
    {-0.0f, "-0"},
    {0.1f, "0.1"},  // its own shortest digits, not the double's 0.10000000149011612
    {1.0f / 3.0f, "0.33333334"},
    {16777216.0f, "16777216"},
    {1e15f, "1E+15"},
    {3.4028235e38f, "3.4028235E+38"},
    {1e-5f, "1E-05"},
    {-2.75f, "-2.75"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
};

}  // namespace

TEST(NumberTextFormat, DoubleTable) {
    for (const auto& c : kDoubleCases) {
        EXPECT_EQ(NumberText::Format(c.value), c.text) << "value " << c.value;
    }
    // NaN stays out of the table because it compares unequal to itself, so the equality check on
    // reading back would fail.
    EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberTextFormat, FloatTable) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(NumberText::Format(c.value), c.text) << "value " << c.value;
    }
    EXPECT_EQ(NumberText::Format(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(NumberTextFormat, TableReadsBackExactly) {
    for (const auto& c : kDoubleCases) {
        // The start value is in neither table, so a parse that returned true without writing its
        // result would be noticed.
        double back = 12345;
        ASSERT_TRUE(NumberText::TryParseDouble(c.text, back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
        // Equality treats -0.0 and 0.0 as the same number; only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
    for (const auto& c : kFloatCases) {
        float back = 12345;
        ASSERT_TRUE(NumberText::TryParseFloat(c.text, back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
    double nan = 0;
    ASSERT_TRUE(NumberText::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

// Raw bits reach subnormal numbers, infinities and every size of exponent, which evenly spread
// values would hardly touch. The fixed seed repeats the same patterns on each run, so a failure
// can be reproduced.
TEST(NumberTextFormat, RandomBitPatternsRoundTrip) {
    std::mt19937_64 gen(42);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = gen();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // The text "NaN" cannot carry the payload bits of a particular NaN, so the byte comparison
        // would fail. This also skips the float half of the round.
        if (std::isnan(d)) continue;
        std::string text = NumberText::Format(d);
        double back = 0;
        ASSERT_TRUE(NumberText::TryParseDouble(text, back)) << text;
        // Comparing bytes is stricter than ==, which would let a lost minus sign on zero pass.
        ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << text;

        // Takes bits 17 to 48 of the same draw as the float pattern.
        uint32_t fbits = static_cast<uint32_t>(bits >> 17);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isnan(f)) continue;
        std::string ftext = NumberText::Format(f);
        float fback = 0;
        ASSERT_TRUE(NumberText::TryParseFloat(ftext, fback)) << ftext;
        ASSERT_EQ(std::memcmp(&fback, &f, sizeof f), 0) << ftext;
    }
}

TEST(NumberTextFormat, IgnoresProcessLocale) {
    // A locale with "," as decimal point, when the machine has one.
    const char* found = nullptr;
    // setlocale returns null for a locale that is not installed, so the first name that works is
    // used.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) { found = name; break; }
    }
    EXPECT_EQ(NumberText::Format(1.5), "1.5");
    double back = 0;
    EXPECT_TRUE(NumberText::TryParseDouble("2.25", back));
    EXPECT_EQ(back, 2.25);
    // A parser that followed the locale would accept this text under a comma locale and stop at
    // the point in "2.25".
    EXPECT_FALSE(NumberText::TryParseDouble("2,25", back));
    // The locale belongs to the whole process, so later tests would inherit it without this reset.
    std::setlocale(LC_ALL, "C");
    if (!found) GTEST_LOG_(INFO) << "no comma-decimal locale installed; checked under C only";
}

TEST(NumberTextParse, AcceptedForms) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"0", 0.0},       {"-0", -0.0},   {"+3", 3.0},        {"1.", 1.0},
        {".5", 0.5},      {"-.5", -0.5},  {"1e3", 1000.0},    {"1E+3", 1000.0},
        {"2.5e-3", 0.0025}, {"007", 7.0}, {"1E+15", 1e15},    {"Infinity", HUGE_VAL},
        {"+Infinity", HUGE_VAL}, {"-Infinity", -HUGE_VAL},
    };
    for (const auto& c : cases) {
        double v = 99;
        ASSERT_TRUE(NumberText::TryParseDouble(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
}

TEST(NumberTextParse, RejectedFormsLeaveOutputUntouched) {
    // Names are case-sensitive: "Infinity" is read but "infinity" and "inf" are not. Numbers too
    // large or too small for a double are refused too, rather than turned into infinity or zero.
    const char* cases[] = {
        "",      " 1",   "1 ",   "1.5abc", "abc",   "1,5",   "--1",  "+-1",  "1e",    "1e+",
        ".",     "-",    "+",    "e5",     "0x10",  "1.2.3", "inf",  "nan",  "NAN",   "infinity",
        "1e400", "-1e400", "1e-400", "1_000", "١", "1\n",
    };
    for (const char* text : cases) {
        double v = 42;
        EXPECT_FALSE(NumberText::TryParseDouble(text, v)) << '"' << text << '"';
        EXPECT_EQ(v, 42) << text;
        float f = 42;
        EXPECT_FALSE(NumberText::TryParseFloat(text, f)) << '"' << text << '"';
        EXPECT_EQ(f, 42) << text;
    }
    float f = 0;
    // As a double this is an ordinary value, but the largest float is about 3.4e38.
    EXPECT_FALSE(NumberText::TryParseFloat("1e39", f));  // beyond float range
}

TEST(NumberTextParse, Integers) {
    uint64_t u = 7;
    EXPECT_TRUE(NumberText::TryParseUInt64("0", u));
    EXPECT_EQ(u, 0u);
    EXPECT_TRUE(NumberText::TryParseUInt64("18446744073709551615", u));
    EXPECT_EQ(u, UINT64_MAX);
    // The unsigned form takes no sign at all, not even "+", while the signed form below accepts
    // "+12". The value ending in 616 is one past the maximum.
    for (const char* bad : {"", "-1", "+1", " 1", "1 ", "18446744073709551616", "1.0", "1e3", "x"}) {
        u = 7;
        EXPECT_FALSE(NumberText::TryParseUInt64(bad, u)) << bad;
        EXPECT_EQ(u, 7u);
    }

    int64_t s = 7;
    // The magnitude here is one more than INT64_MAX, so reading the digits as a positive int64_t
    // and negating afterwards would overflow.
    EXPECT_TRUE(NumberText::TryParseInt64("-9223372036854775808", s));
    EXPECT_EQ(s, INT64_MIN);
    EXPECT_TRUE(NumberText::TryParseInt64("+12", s));
    EXPECT_EQ(s, 12);
    for (const char* bad : {"", "-", "+", "+-1", "-+1", "9223372036854775808", "1.5", " 3"}) {
        s = 7;
        EXPECT_FALSE(NumberText::TryParseInt64(bad, s)) << bad;
        EXPECT_EQ(s, 7);
    }
}
