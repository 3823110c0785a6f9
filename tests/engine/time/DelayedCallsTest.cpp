/*
 * Checks callbacks that fire after a delay in game time or real time. Calls are queued with Call,
 * and each Advance adds scaled and unscaled time and fires those that are due. The fixture steps
 * Advance in fixed frames and the callbacks write to fired, so its contents show both what ran and
 * in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/time/DelayedCalls.h"

using namespace engine;

namespace {

struct DelayedCallsTest : ::testing::Test {
    DelayedCalls calls;
    std::vector<int> fired;
    int frame = 0;
    // One frame at 0.02 s unscaled with the given time scale.
    void Frames(int n, float scale = 1.0f) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            calls.Advance(0.02f * scale, 0.02f);
        }
    }
};

}  // namespace

TEST_F(DelayedCallsTest, GameAndRealTime) {
    calls.Call(0.1f, [&] { fired.push_back(frame); });
    // Adds 100 to tell it from the game-time call. After 5 frames of 0.02 s it records 105, while
    // the other waits until 5 unpaused frames have passed, at frame 15.
    calls.Call(0.1f, [&] { fired.push_back(100 + frame); }, true);
    Frames(10, 0.0f);  // game time stopped: only the real-time call fires
    EXPECT_EQ(fired, (std::vector<int>{105}));
    Frames(5, 1.0f);
    EXPECT_EQ(fired, (std::vector<int>{105, 15}));
}

TEST_F(DelayedCallsTest, HandlesKillAndZeroDelay) {
    // 0.05 s is reached in the third frame, at 0.06 s.
    DelayedCallHandle a = calls.Call(0.05f, [&] { fired.push_back(1); });
    DelayedCallHandle b = calls.Call(0.05f, [&] { fired.push_back(2); });
    // A zero delay does not fire inside Call; it waits for the next Advance.
    DelayedCallHandle z = calls.Call(0, [&] { fired.push_back(3); });
    EXPECT_TRUE(calls.IsActive(a));
    calls.Kill(b);
    EXPECT_FALSE(calls.IsActive(b));
    Frames(1);
    EXPECT_EQ(fired, (std::vector<int>{3}));
    EXPECT_FALSE(calls.IsActive(z));
    Frames(2);
    EXPECT_EQ(fired, (std::vector<int>{3, 1}));
    EXPECT_FALSE(calls.IsActive(a));  // fired: no longer active
    calls.Kill(a);                    // harmless
    EXPECT_FALSE(calls.IsActive(DelayedCallHandle{}));
    LogCapture cap;
    EXPECT_FALSE(calls.Call(1, nullptr));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "empty"));
    EXPECT_EQ(calls.Count(), 0u);
}

TEST_F(DelayedCallsTest, TiedCallsDieWithTheirOwner) {
    auto life = std::make_unique<Lifetime>();
    // Would be due in the first frame if its owner were still alive.
    DelayedCallHandle h = calls.Call(0.02f, [&] { fired.push_back(1); }, false, life->Token());
    EXPECT_TRUE(calls.IsActive(h));
    life.reset();
    EXPECT_FALSE(calls.IsActive(h));
    Frames(3);
    EXPECT_TRUE(fired.empty());
}

TEST_F(DelayedCallsTest, CallsMadeOrKilledWhileFiring) {
    DelayedCallHandle victim;
    // Captures victim by reference, because the handle is assigned only after this call is queued.
    calls.Call(0, [&] {
        fired.push_back(1);
        calls.Kill(victim);
        // Enough new calls to reallocate storage under the running loop.
        for (int i = 0; i < 50; ++i) calls.Call(0, [&] { fired.push_back(2); });
    });
    victim = calls.Call(0, [&] { fired.push_back(99); });
    Frames(1);
    EXPECT_EQ(fired, (std::vector<int>{1}));  // new calls wait for the next advance
    Frames(1);
    // The first entry plus the 50 calls queued while firing.
    EXPECT_EQ(fired.size(), 51u);

    // Clearing from inside a callback also drops the call queued after it, though both are due in
    // this frame, so 7 is not recorded.
    calls.Call(0, [&] { calls.Clear(); });
    calls.Call(0, [&] { fired.push_back(7); });
    Frames(1);
    EXPECT_EQ(fired.size(), 51u);
    EXPECT_EQ(calls.Count(), 0u);
}

TEST_F(DelayedCallsTest, ThrowingCallIsLogged) {
    LogCapture cap;
    calls.Call(0, [] { throw std::runtime_error("call broke"); });
    calls.Call(0, [&] { fired.push_back(1); });
    Frames(1);
    // The exception stays with its own call, and the next one still runs.
    EXPECT_EQ(fired, (std::vector<int>{1}));
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "call broke"));
}
