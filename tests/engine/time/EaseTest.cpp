/*
 * Compares every listed easing curve with a table of expected values, then checks the ends and
 * input outside 0 to 1. The sample points mirror each other around 0.5, so the table also shows
 * how the curves pair up: InQuad at 0.75 is 0.5625, and OutQuad at 0.25 is 1 - 0.5625 = 0.4375.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Ease.h"

using namespace engine;

// Reference values of the standard formulas at fixed points.
TEST(Ease, ValuesAtFixedPoints) {
    struct Row { Ease ease; float at[5]; };  // t = 0.1, 0.25, 0.5, 0.75, 0.9
    // The Back rows leave the range 0 to 1 on purpose, so results must not be clamped; only the
    // input is.
    const Row rows[] = {
        {Ease::Linear, {0.1000000f, 0.2500000f, 0.5000000f, 0.7500000f, 0.9000000f}},
        {Ease::InQuad, {0.0100000f, 0.0625000f, 0.2500000f, 0.5625000f, 0.8100000f}},
        {Ease::OutQuad, {0.1900000f, 0.4375000f, 0.7500000f, 0.9375000f, 0.9900000f}},
        {Ease::InOutQuad, {0.0200000f, 0.1250000f, 0.5000000f, 0.8750000f, 0.9800000f}},
        {Ease::InCubic, {0.0010000f, 0.0156250f, 0.1250000f, 0.4218750f, 0.7290000f}},
        {Ease::OutCubic, {0.2710000f, 0.5781250f, 0.8750000f, 0.9843750f, 0.9990000f}},
        {Ease::InOutCubic, {0.0040000f, 0.0625000f, 0.5000000f, 0.9375000f, 0.9960000f}},
        {Ease::InQuint, {0.0000100f, 0.0009766f, 0.0312500f, 0.2373047f, 0.5904900f}},
        {Ease::OutQuint, {0.4095100f, 0.7626953f, 0.9687500f, 0.9990234f, 0.9999900f}},
        {Ease::InOutQuint, {0.0001600f, 0.0156250f, 0.5000000f, 0.9843750f, 0.9998400f}},
        {Ease::InSine, {0.0123117f, 0.0761205f, 0.2928932f, 0.6173166f, 0.8435655f}},
        {Ease::OutSine, {0.1564345f, 0.3826834f, 0.7071068f, 0.9238795f, 0.9876883f}},
        {Ease::InOutSine, {0.0244717f, 0.1464466f, 0.5000000f, 0.8535534f, 0.9755283f}},
        {Ease::InExpo, {0.0019531f, 0.0055243f, 0.0312500f, 0.1767767f, 0.5000000f}},
        {Ease::OutExpo, {0.5000000f, 0.8232233f, 0.9687500f, 0.9944757f, 0.9980469f}},
        {Ease::InOutExpo, {0.0019531f, 0.0156250f, 0.5000000f, 0.9843750f, 0.9980469f}},
        {Ease::InBack, {-0.0143142f, -0.0641366f, -0.0876975f, 0.1825903f, 0.5911720f}},
        {Ease::OutBack, {0.4088280f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0143142f}},
        {Ease::InOutBack, {-0.0375186f, -0.0996818f, 0.5000000f, 1.0996818f, 1.0375186f}},
    };
    const float ts[5] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    for (const Row& row : rows) {
        SCOPED_TRACE(Easing::Name(row.ease));
        // The table is rounded to seven decimals and the curves are computed in float, so exact
        // equality would be too strict here.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Easing::Evaluate(row.ease, ts[i]), row.at[i], 2e-6f) << ts[i];
        // Every curve starts at 0 and ends at 1 exactly; outside, it is clamped.
        EXPECT_EQ(Easing::Evaluate(row.ease, 0.0f), 0.0f);
        // The plain formula 1 - 2^(-10t) for OutExpo gives about 0.999 at t = 1, so the exact ends
        // need handling of their own.
        EXPECT_EQ(Easing::Evaluate(row.ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(row.ease, -3.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(row.ease, 7.0f), 1.0f);
        // NaN fails every ordered comparison, so a check such as t <= 0 does not catch it.
        EXPECT_EQ(Easing::Evaluate(row.ease, NAN), 0.0f);
    }
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}
