/*
 * Checks the number sequences and the power cache built on HugeNumber. The geometric sequence
 * keeps an unrounded running power beside the rounded value it shows, and moves by single steps or
 * by jumps that must give the same result. The polynomial one computes a value straight from its
 * level and can sum a range of levels. The cache keeps its powers in static storage shared by the
 * whole process, so its fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "frame/HugeNumber.h"
#include "frame/HugePowerCache.h"
#include "frame/HugeSequence.h"
#include "frame/HugeSequencePolynomial.h"

using Nivra::HugeNumber;
using Nivra::HugePowerCache;
using Nivra::HugeSequence;
using Nivra::HugeSequencePolynomial;

TEST(HugeSequence, StepsFollowTheClosedForm) {
    // start 10, mul 2, add 3, offset 1: rounded(10 * 2^n + 1 + 3n)
    HugeSequence s(10, 2, 3, 1);
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.CurrentValue, HugeNumber(11));
    EXPECT_EQ(s.state, HugeNumber(10));
    // Entry 0 is the starting value already checked above, so the loop begins at 1. For n = 3 the
    // form gives 80 + 1 + 9 = 90.
    const double want[] = {11, 24, 47, 90, 173, 336};
    for (int n = 1; n <= 5; ++n) {
        s.Next();
        EXPECT_EQ(s.level, n);
        EXPECT_EQ(s.CurrentValue, HugeNumber(want[n])) << "level " << n;
    }
    EXPECT_EQ(s.state, HugeNumber(320));  // the state is the unrounded power
}

// Going down from 5 to 3 must match a new sequence stepped three times, in state as well as in
// value, since later steps multiply the state. A negative level ends at 0.
TEST(HugeSequence, SetLevelBelowRecomputesFromZero) {
    HugeSequence s(1.5, 1.5, 0, 0);
    s.SetLevel(5);
    EXPECT_EQ(s.level, 5);
    HugeNumber atFive = s.CurrentValue;
    s.SetLevel(3);
    EXPECT_EQ(s.level, 3);
    HugeSequence fresh(1.5, 1.5, 0, 0);
    fresh.Next();
    fresh.Next();
    fresh.Next();
    EXPECT_EQ(s.CurrentValue, fresh.CurrentValue);
    EXPECT_EQ(s.state, fresh.state);
    s.SetLevel(5);
    EXPECT_EQ(s.CurrentValue, atFive);
    s.SetLevel(-4);
    EXPECT_EQ(s.level, 0);
}

TEST(HugeSequence, RoundsLargeValuesToOneDecimal) {
    // 1500 * 1.0001: 1.50015k, shown rounded to one decimal at exponent 1.
    HugeSequence s(1500, 1.0001, 0, 0);
    s.Next();
    EXPECT_EQ(s.CurrentValue, HugeNumber(1.5, 1));
    // The state keeps 1.50015 while the shown value is 1.5. If the rounding reached the state, the
    // error would grow with each level.
    EXPECT_EQ(s.state, HugeNumber(1500) * HugeNumber(1.0001));
}

TEST(HugeSequencePolynomial, ValuesSumsAndLevels) {
    HugeSequencePolynomial p(1, 0, 0);
    EXPECT_EQ(p.GetSum(2), HugeNumber(5));  // 0 + 1 + 4
    // A negative upper level is an empty sum, whereas level 0 includes its single term, which is 0
    // for this polynomial.
    EXPECT_EQ(p.GetSum(-1), HugeNumber(0));
    EXPECT_EQ(p.GetSum(0), HugeNumber(0));

    HugeSequencePolynomial q(2, 3, 4.4);
    EXPECT_EQ(q.CurrentValue, HugeNumber(4));  // Init rounds c
    // 18 + 9 + 4.4 = 31.4, so the full constant is used here and only the initial value shows it
    // rounded.
    EXPECT_EQ(q.GetValue(3), HugeNumber(2 * 9 + 3 * 3 + 4.4));
    q.Next();
    EXPECT_EQ(q.level, 1);
    EXPECT_EQ(q.CurrentValue, HugeNumber(2 + 3 + 4.4));  // not rounded
    q.SetLevel(4);
    EXPECT_EQ(q.CurrentValue, q.GetValue(4));
    // Without an argument the sum runs from level 0 to the current level, both included.
    EXPECT_EQ(q.GetSum(), q.GetValue(0) + q.GetValue(1) + q.GetValue(2) + q.GetValue(3) + q.GetValue(4));
    q.SetLevel(2);
    EXPECT_EQ(q.level, 2);
    EXPECT_EQ(q.CurrentValue, q.GetValue(2));
}

TEST(HugeSequencePolynomial, SquaresOfLargeLevelsDoNotOverflow) {
    HugeSequencePolynomial p(1, 0, 0);
    // 46341² overflows 32 bits; it must come out as the true square.
    EXPECT_EQ(p.GetValue(46341), HugeNumber(2147488281.0));
    // The square of 2147483647 fits in 64 bits but has more digits than a double can hold, so the
    // expected literal is itself the nearest double.
    EXPECT_EQ(p.GetValue(std::numeric_limits<int32_t>::max()),
              HugeNumber(4611686014132420609.0));
    EXPECT_GT(p.GetValue(std::numeric_limits<int32_t>::max()), HugeNumber(0));
}

TEST(HugeSequence, NextAtTheLargestLevelIsRefused) {
    engine::LogCapture cap;
    HugeSequence s(1, 1, 0, 0);
    // Set directly, as stepping there would take over two billion calls. One more step would
    // overflow the 32-bit level, so Next has to leave both level and value as they are.
    s.level = std::numeric_limits<int32_t>::max();
    HugeNumber before = s.CurrentValue;
    s.Next();
    EXPECT_EQ(s.level, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.CurrentValue, before);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "largest level"));

    HugeSequencePolynomial p(1, 0, 0);
    p.level = std::numeric_limits<int32_t>::max();
    p.Next();
    EXPECT_EQ(p.level, std::numeric_limits<int32_t>::max());
}

class HugePowerCacheTest : public ::testing::Test {
protected:
    void SetUp() override { HugePowerCache::ClearCache(); }
    void TearDown() override { HugePowerCache::ClearCache(); }
};

TEST_F(HugePowerCacheTest, PowersAreStepwiseProductsAndCached) {
    EXPECT_EQ(HugePowerCache::Power(7, 0), HugeNumber(1));
    // A power of zero or below gives 1, and not a fraction for the negative ones.
    EXPECT_EQ(HugePowerCache::Power(7, -3), HugeNumber(1));
    EXPECT_EQ(HugePowerCache::Power(10, 3), HugeNumber(1, 1));
    EXPECT_EQ(HugePowerCache::Power(2, 10), HugeNumber(1024));
    HugeNumber stepwise(1);
    // Repeats the multiplications one by one so that the rounding errors are the same ones. A
    // single pow call could differ in the last bits and fail the exact comparison.
    for (int i = 0; i < 50; ++i) stepwise = stepwise * HugeNumber(1.07);
    EXPECT_EQ(HugePowerCache::Power(1.07, 50), stepwise);

    const size_t size = HugePowerCache::CacheSize();
    EXPECT_EQ(HugePowerCache::Power(1.07, 50), stepwise);
    EXPECT_EQ(HugePowerCache::CacheSize(), size);  // the second call is a hit
    HugePowerCache::ClearCache();
    EXPECT_EQ(HugePowerCache::CacheSize(), 0u);
}

TEST_F(HugePowerCacheTest, HugePowersStayFast) {
    auto t0 = std::chrono::steady_clock::now();
    // Multiplying two billion times would not finish within a second, so large powers go by
    // squaring. 1000 to the power n is exactly mantissa 1 at exponent n, which makes the result
    // easy to check.
    HugeNumber big = HugePowerCache::Power(1000, std::numeric_limits<int32_t>::max());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    EXPECT_EQ(big.exponent, static_cast<uint64_t>(std::numeric_limits<int32_t>::max()));
    EXPECT_NEAR(big.mantis, 1.0, 1e-9);
    // Just past the stepwise limit the squaring result matches the stepwise one closely.
    const int32_t p = HugePowerCache::kMaxStepwisePower + 1;
    HugeNumber squared = HugePowerCache::Power(1.0001, p);
    // The tolerance is relative, one part in 10^9 of the value, because the two methods round in a
    // different order.
    EXPECT_NEAR(squared.ToLossyDouble(), std::pow(1.0001, p), std::pow(1.0001, p) * 1e-9);
}

TEST_F(HugePowerCacheTest, Integral) {
    EXPECT_EQ(HugePowerCache::Integral(2, 0, 3), HugeNumber(15));   // 1 + 2 + 4 + 8
    EXPECT_EQ(HugePowerCache::Integral(2, 2, 4), HugeNumber(28));   // 4 + 8 + 16
    EXPECT_EQ(HugePowerCache::Integral(2, 3, 3), HugeNumber(8));
    // Both bounds belong to the sum, as equal bounds above give one term. A lower bound past the
    // upper one leaves nothing to add.
    EXPECT_EQ(HugePowerCache::Integral(2, 4, 3), HugeNumber(0));
    EXPECT_NEAR(HugePowerCache::Integral(10, 0, 4).ToLossyDouble(), 11111.0, 1e-9);
    // Zero terms end the sum early instead of running the whole range.
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(HugePowerCache::Integral(0, 1, std::numeric_limits<int32_t>::max()), HugeNumber(0));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
}

TEST_F(HugePowerCacheTest, NonFiniteBaseIsAnError) {
    EXPECT_THROW(HugePowerCache::Power(std::numeric_limits<double>::infinity(), 2), std::domain_error);
    EXPECT_THROW(HugePowerCache::Power(std::numeric_limits<double>::quiet_NaN(), 2), std::domain_error);
    // A refused base must not leave an entry behind that a later call could find.
    EXPECT_EQ(HugePowerCache::CacheSize(), 0u);
}
