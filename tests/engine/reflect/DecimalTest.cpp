#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/Decimal.h"

using engine::Decimal;
using engine::DecimalStatus;

namespace {

Decimal D(const char* text) {
    Decimal d;
    EXPECT_EQ(Decimal::Parse(text, d, true), DecimalStatus::Ok) << text;
    return d;
}

TEST(Decimal, ParseAndPrintKeepTheScale) {
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"0", "0"},       {"1.50", "1.50"},   {"-3", "-3"},         {"  7  ", "7"},
        {"0.001", "0.001"}, {"+2.5", "2.5"},  {"-0.0", "0.0"},      {"1e3", "1000"},
        {"1.5e-2", "0.015"}, {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.1234567890123456789012345678", "0.1234567890123456789012345678"},
        // Past 28 digits after the point the value is rounded, ties to even.
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
    };
    for (const Row& r : rows) EXPECT_EQ(D(r.in).ToString(), r.out) << r.in;
    Decimal d;
    EXPECT_EQ(Decimal::Parse("1e3", d, false), DecimalStatus::Format);
    EXPECT_EQ(Decimal::Parse("abc", d), DecimalStatus::Format);
    EXPECT_EQ(Decimal::Parse("", d), DecimalStatus::Format);
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950336", d), DecimalStatus::Overflow);
}

TEST(Decimal, ArithmeticIsExact) {
    struct Row {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const Row rows[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.10", '+', "2.205", "3.305"},
        {"5", '-', "7.5", "-2.5"},
        {"1.5", '*', "1.5", "2.25"},
        {"-2", '*', "0.5", "-1.0"},
        {"10", '/', "4", "2.5"},
        {"6", '/', "2", "3"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-7", '%', "3", "-1"},
        {"7", '%', "-3", "1"},
        {"5.5", '%', "2", "1.5"},
        {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
    };
    for (const Row& r : rows) {
        Decimal out;
        DecimalStatus st = DecimalStatus::Ok;
        switch (r.op) {
            case '+': st = Decimal::Add(D(r.a), D(r.b), out); break;
            case '-': st = Decimal::Subtract(D(r.a), D(r.b), out); break;
            case '*': st = Decimal::Multiply(D(r.a), D(r.b), out); break;
            case '/': st = Decimal::Divide(D(r.a), D(r.b), out); break;
            case '%': st = Decimal::Remainder(D(r.a), D(r.b), out); break;
        }
        ASSERT_EQ(st, DecimalStatus::Ok) << r.a << r.op << r.b;
        EXPECT_EQ(out.ToString(), r.result) << r.a << r.op << r.b;
    }
}

TEST(Decimal, FailuresAreStatuses) {
    Decimal out;
    EXPECT_EQ(Decimal::Divide(D("1"), D("0"), out), DecimalStatus::DivideByZero);
    EXPECT_EQ(Decimal::Remainder(D("1"), D("0.0"), out), DecimalStatus::DivideByZero);
    EXPECT_EQ(Decimal::Add(D("79228162514264337593543950335"), D("1"), out), DecimalStatus::Overflow);
    EXPECT_EQ(Decimal::Multiply(D("79228162514264337593543950335"), D("2"), out), DecimalStatus::Overflow);
    EXPECT_EQ(Decimal::FromDouble(1e30, out), DecimalStatus::Overflow);
    EXPECT_EQ(Decimal::FromDouble(std::nan(""), out), DecimalStatus::Overflow);
}

TEST(Decimal, ComparisonIgnoresScale) {
    EXPECT_EQ(D("1.10"), D("1.1"));
    EXPECT_EQ(D("1.10").Hash(), D("1.1").Hash());
    EXPECT_LT(D("-2"), D("1"));
    EXPECT_LT(D("0.001"), D("0.01"));
    EXPECT_EQ(D("0"), D("-0.00"));
    EXPECT_EQ(Decimal::Compare(D("3"), D("2.999")), 1);
}

TEST(Decimal, ConversionsRoundHalfToEven) {
    struct Row {
        const char* in;
        int64_t rounded;
    };
    const Row rows[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3}, {"-0.4", 0}, {"9223372036854775807", INT64_MAX}};
    for (const Row& r : rows) {
        int64_t v = 0;
        ASSERT_EQ(D(r.in).ToInt64(v), DecimalStatus::Ok) << r.in;
        EXPECT_EQ(v, r.rounded) << r.in;
    }
    int64_t v;
    EXPECT_EQ(D("9223372036854775808").ToInt64(v), DecimalStatus::Overflow);
    uint64_t u;
    EXPECT_EQ(D("-1").ToUInt64(u), DecimalStatus::Overflow);
    EXPECT_EQ(D("12.5").Truncated().ToString(), "12");
    EXPECT_EQ(D("-12.5").Truncated().ToString(), "-12");
    Decimal d;
    ASSERT_EQ(Decimal::FromDouble(0.1, d), DecimalStatus::Ok);
    EXPECT_EQ(d.ToString(), "0.1");
    ASSERT_EQ(Decimal::FromDouble(-1234.5678, d), DecimalStatus::Ok);
    EXPECT_EQ(d.ToString(), "-1234.5678");
    ASSERT_EQ(Decimal::FromFloat(0.1f, d), DecimalStatus::Ok);
    EXPECT_EQ(d.ToString(), "0.1");
    EXPECT_DOUBLE_EQ(D("2.25").ToDouble(), 2.25);
    EXPECT_EQ(Decimal::FromInt64(INT64_MIN).ToString(), "-9223372036854775808");
}

}  // namespace
