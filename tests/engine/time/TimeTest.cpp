/*
 * Feeds the static Time clock hand-made frame lengths and reads back its scaled, unscaled,
 * fixed-step and real-time values. BeginFrame comes first, then the fixed steps that the frame has
 * made due are drained through FixedStepDue, BeginFixedStep and EndFixedStep. Time is shared by
 * the whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct TimeTest : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // Reset keeps an injected clock, so the clock has to be removed separately. A test may
        // inject a lambda that refers to its own locals, which are gone by now.
        Time::SetRealClock(nullptr);
        Time::Reset();
    }
    // Runs the fixed steps the frame driver would run this frame.
    int FixedSteps() {
        int n = 0;
        // EndFixedStep has to follow each BeginFixedStep before the next check, and the loop ends
        // once the fixed clock has caught up with game time.
        while (Time::FixedStepDue()) {
            Time::BeginFixedStep();
            EXPECT_TRUE(Time::inFixedTimeStep());
            EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
            Time::EndFixedStep();
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    EXPECT_EQ(Time::frameCount(), 0);
    Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);  // the scale applies from the next frame
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // 0.1 s at full scale plus 0.1 s at half scale is 0.15 s, while the unscaled clock adds up to
    // 0.2 s.
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    Time::SetTimeScale(0);
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(TimeTest, StallsAreCappedForGameTimeOnly) {
    Time::BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 5.0f);
    EXPECT_EQ(FixedSteps(), 16);  // 1/3 s of 0.02 s steps
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
        total += FixedSteps();
        // The small allowance covers float rounding in the two sums. A step must not run before
        // game time has reached it.
        EXPECT_LE(Time::fixedTime(), Time::time() + 1e-5f);
    }
    EXPECT_EQ(total, 50);  // one second of 0.02 s steps
    EXPECT_FALSE(Time::inFixedTimeStep());
    Time::SetTimeScale(0);
    Time::BeginFrame(1.0f);
    EXPECT_EQ(FixedSteps(), 0);  // paused game: no physics
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.1f);
    Time::BeginFrame(0.2f);
    EXPECT_EQ(FixedSteps(), 2);
    Time::BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::time(), Time::fixedTime());  // inside a step, time is the fixed clock
    Time::EndFixedStep();
}

TEST_F(TimeTest, BadInputsAreLoggedAndRefused) {
    LogCapture cap;
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(NAN);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0);
    Time::SetFixedDeltaTime(-0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::BeginFrame(NAN);
    Time::BeginFrame(-1);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    // Refused frame lengths still count as frames, but they add no time.
    EXPECT_EQ(Time::frameCount(), 2);
    // Two bad scales, two bad fixed steps and two bad frame lengths make six errors.
    EXPECT_EQ(cap.Count(LogLevel::Error), 6u);
}

TEST_F(TimeTest, InjectedRealClock) {
    double now = 12.5;
    Time::SetRealClock([&] { return now; });
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 12.5f);
    now = 13;
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 13.0f);
    Time::Reset();  // keeps the injected clock
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 13.0f);
    Time::SetRealClock(nullptr);
    // The built-in clock gives no exact value, so a range is checked. The injected 13 would fail
    // it.
    EXPECT_LT(Time::realtimeSinceStartup(), 5.0f);
    EXPECT_GE(Time::realtimeSinceStartup(), 0.0f);
}
