/*
 * Pins the output of the seeded random generator and the rules of its ranges. The generator is one
 * state shared by the whole process, so each test seeds it before drawing and the order of draws
 * matters. Raw draws are checked first, then the floats and range values derived from them, then
 * saving, restoring and counting.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

// These numbers pin the algorithm. If one changes, every seeded level
// changes with it: that is a breaking change, not a test to update lightly.
TEST(Random, FixedKnownValues) {
    // For each seed, the four state words right after seeding and the first six raw draws that
    // follow.
    struct Case { int seed; Random::State state; std::array<uint32_t, 6> draws; };
    const Case cases[] = {
        {0, {2065550767u, 3793791033u, 2713282036u, 1853398634u},
         {4221392575u, 471550101u, 1994856487u, 3703984991u, 3456093910u, 191260700u}},
        {42, {803958421u, 3184996902u, 2993090819u, 686809907u},
         {1543815037u, 1481044185u, 3710778427u, 2324458198u, 4077573037u, 2628072749u}},
        {-7, {1401025813u, 581158065u, 2974308898u, 572935158u},
         {2119384058u, 1122631373u, 2978162168u, 2716512709u, 1182909161u, 1267942242u}},
        {12345, {2849051040u, 571572824u, 4145281261u, 879680741u},
         {353605593u, 3149845601u, 3540158315u, 2445926426u, 418185381u, 1438499333u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random::InitState(c.seed);
        EXPECT_EQ(Random::GetState(), c.state);
        for (uint32_t expected : c.draws) EXPECT_EQ(Random::NextUInt(), expected);
    }
}

// Seed 42 first draws 1543815037. The float is its top 24 bits over 2^24: 6030527 / 16777216 =
// 0.35944742. The integer range takes the remainder by the width: 1543815037 % 90 = 37, and 10 +
// 37 = 47.
TEST(Random, DerivedValuesAreFixedToo) {
    Random::InitState(42);
    EXPECT_FLOAT_EQ(Random::value(), 0.3594474196434021f);
    EXPECT_FLOAT_EQ(Random::value(), 0.3448324203491211f);
    EXPECT_FLOAT_EQ(Random::value(), 0.8639829158782959f);
    EXPECT_FLOAT_EQ(Random::value(), 0.5412050485610962f);

    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(10, 100));
    EXPECT_EQ(ints, (std::vector<int>{47, 55, 47, 38, 17, 39}));

    Random::InitState(12345);
    ints.clear();
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(-3, 5));
    EXPECT_EQ(ints, (std::vector<int>{-2, -2, 0, -1, 2, 2, 3, 1}));

    Random::InitState(7);
    EXPECT_FLOAT_EQ(Random::Range(5.0f, 1.0f), 1.7835791110992432f);  // reversed bounds
    EXPECT_FLOAT_EQ(Random::Range(1.0f, 5.0f), 4.767687797546387f);
    EXPECT_FLOAT_EQ(Random::Range(-2.5f, 2.5f), 1.996640682220459f);
}

TEST(Random, SameSeedSameSequenceAndStateRestore) {
    // Mixes float and integer draws, so both kinds must repeat for two runs to be equal.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::value() + Random::Range(0, 1000));
        return v;
    };
    Random::InitState(2024);
    auto first = draw();
    Random::InitState(2024);
    EXPECT_EQ(draw(), first);
    Random::InitState(2025);
    EXPECT_NE(draw(), first);

    Random::InitState(99);
    // Moves past the seeded state, so the restore is checked from the middle of a sequence.
    Random::value();
    Random::State saved = Random::GetState();
    auto afterSave = draw();
    Random::SetState(saved);
    EXPECT_EQ(draw(), afterSave);

    LogCapture cap;
    Random::SetState(Random::State{});  // would produce zeros forever
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "all-zero"));
    // The refused state must leave a generator that still works; four zero words would give 0
    // here.
    EXPECT_NE(Random::NextUInt(), 0u);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
        // Float bounds may come in either order, and the upper one may be returned, hence LE here
        // but LT for the integer range.
        float f = Random::Range(3.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(seen.size(), 5u);  // every value of the range comes up
    // Extreme ranges do not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which fits in uint32_t but not in int.
        int r = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(r, INT32_MAX);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Unlike the float form, reversed integer bounds are not swapped: the first argument comes
    // back.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, DrawCounter) {
    Random::InitState(3);
    Random::ResetDrawCount();
    Random::value();
    Random::Range(0, 10);
    Random::Range(0.0f, 1.0f);
    // Each of the three calls used exactly one raw draw, whatever its type.
    EXPECT_EQ(Random::DrawCount(), 3u);
    Random::Range(4, 4);  // empty range: no draw
    EXPECT_EQ(Random::DrawCount(), 3u);
    Random::InitState(3);  // reseeding keeps the count
    Random::value();
    EXPECT_EQ(Random::DrawCount(), 4u);
    Random::ResetDrawCount();
    EXPECT_EQ(Random::DrawCount(), 0u);
}
