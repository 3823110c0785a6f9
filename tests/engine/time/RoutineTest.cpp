/*
 * Checks coroutines run by a scheduler: when each kind of wait resumes, how routines nest, and how
 * they are stopped or fail. Start runs a routine up to its first wait; after that ResumeFrame and
 * ResumeEndOfFrame carry it on. Time must begin a frame before those passes, since waits are
 * measured against it. Most routines write notes stamped with the frame number, so one comparison
 * covers both order and timing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Drives frames the way the frame driver does: begin, (updates), routines,
// (late update, render), end-of-frame routines.
struct RoutineTest : ::testing::Test {
    RoutineScheduler sched;
    std::vector<std::string> log;
    bool rendered = false;

    // Time is global, so the frame count and time scale of one test would otherwise leak into the
    // next.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // rendered is false during the first pass and true during the second, which lets a routine
    // tell which of the two resumed it.
    void Frame(float dt = 0.02f) {
        Time::BeginFrame(dt);
        rendered = false;
        sched.ResumeFrame();
        rendered = true;
        sched.ResumeEndOfFrame();
    }
    // Frame 0 means before the first BeginFrame.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

// Counts destructions, to see that a stopped routine's frame is destroyed.
struct Guard {
    int* destroyed;
    // Counts through a pointer, so the counter must outlive the coroutine frame that holds the
    // guard.
    ~Guard() { ++*destroyed; }
};

}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyUntilFirstWait) {
    // A coroutine made from a lambda reaches its captures through the lambda object, so the lambda
    // is kept in a named variable that lives as long as the routine may resume.
    auto r = [this]() -> Routine {
        Note("a");
        co_await WaitNextFrame{};
        Note("b");
    };
    RoutineHandle h = sched.Start(r());
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    EXPECT_TRUE(sched.IsRunning(h));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@1"}));
    EXPECT_FALSE(sched.IsRunning(h));
    EXPECT_EQ(sched.Count(), 0u);

    // Ending before any wait still gives a handle, not running.
    auto quick = [this]() -> Routine { Note("quick"); co_return; };
    RoutineHandle q = sched.Start(quick());
    // The handle is valid although the routine has already ended, so a true handle does not mean
    // that it is running.
    EXPECT_TRUE(static_cast<bool>(q));
    EXPECT_FALSE(sched.IsRunning(q));
}

TEST_F(RoutineTest, GameAndRealSecondsUnderTimeScale) {
    struct Case { float scale; bool real; int expectedFrame; };  // -1: never within the run
    // One second takes 50 frames of 0.02 s. At scale 0.02 a frame adds just 0.0004 s of game time,
    // so the game wait takes 2500 frames, while the real wait still takes 50.
    const Case cases[] = {
        {1.0f, false, 50},  {1.0f, true, 50},
        {0.02f, false, 2500}, {0.02f, true, 50},
        {0.0f, false, -1},  {0.0f, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.real ? " real" : " game"));
        Time::Reset();
        Time::SetTimeScale(c.scale);
        int resumedAt = -1;
        auto r = [&]() -> Routine {
            if (c.real) co_await WaitRealSeconds{1.0f};
            else co_await WaitSeconds{1.0f};
            resumedAt = static_cast<int>(Time::frameCount());
        };
        sched.Start(r());
        // The limit of 3000 lies above the slowest expected case, so -1 really means that the wait
        // did not end.
        for (int i = 0; i < 3000 && resumedAt < 0; ++i) Frame(0.02f);
        EXPECT_EQ(resumedAt, c.expectedFrame);
        // In the paused case the routine is still waiting. It must go before r and resumedAt,
        // which it refers to, leave scope.
        sched.Clear();
    }
}

TEST_F(RoutineTest, SecondsCountFromTheWaitInsideAFrame) {
    Frame();  // frame 1, time 0.02
    // Begins the frame by hand so that the routine can start between BeginFrame and the routine
    // pass, as it would from an Update.
    Time::BeginFrame(0.02f);  // frame 2, in its updates
    auto r = [this]() -> Routine {
        co_await WaitSeconds{0.1f};
        Note("game");
        co_await WaitSeconds{0};  // zero still waits for the next frame
        Note("zero");
        co_await WaitRealSeconds{-5.0};  // negative: as zero
        Note("negative");
    };
    // Starts at 0.04 s, so the 0.1 s wait is due at 0.14 s, which is frame 7.
    sched.Start(r());
    sched.ResumeFrame();
    sched.ResumeEndOfFrame();
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"game@7", "zero@8", "negative@9"}));
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrameAfterRendering) {
    Frame();
    Frame();
    Time::BeginFrame(0.02f);  // frame 3: an Update starts the routine
    rendered = false;
    auto r = [this]() -> Routine {
        co_await WaitEndOfFrame{};
        Note(rendered ? "end-after-render" : "end-before-render");
        co_await WaitEndOfFrame{};  // again: the next frame's end, not this pass
        Note("end");
        co_await WaitNextFrame{};
        Note("next");
    };
    sched.Start(r());
    sched.ResumeFrame();
    // The normal pass must leave an end-of-frame wait alone.
    EXPECT_TRUE(log.empty());
    rendered = true;
    sched.ResumeEndOfFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"end-after-render@3"}));
    Frame();
    Frame();
    // A wait for the frame end made during that pass goes to frame 4, and a next-frame wait made
    // there resumes in the normal pass of frame 5.
    EXPECT_EQ(log, (std::vector<std::string>{"end-after-render@3", "end@4", "next@5"}));
}

TEST_F(RoutineTest, NextFrameFromAnUpdateSkipsThisFramesPass) {
    Time::BeginFrame(0.02f);
    auto r = [this]() -> Routine {
        co_await WaitNextFrame{};
        Note("x");
        co_await WaitNextFrame{};
        Note("y");
    };
    sched.Start(r());
    // The routine began waiting in this same frame, so this pass must skip it; otherwise x would
    // be noted at frame 1.
    sched.ResumeFrame();
    sched.ResumeEndOfFrame();
    EXPECT_TRUE(log.empty());
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"x@2", "y@3"}));
}

TEST_F(RoutineTest, WaitUntilAndWhile) {
    int counter = 0;
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] { return counter >= 3; }};
        Note("until");
        co_await WaitWhile{[&] { return counter < 5; }};
        Note("while");
    };
    sched.Start(r());
    for (int i = 0; i < 6; ++i) {
        // Keeps counter equal to the frame number, so the conditions turn at frames 3 and 5.
        ++counter;  // an "update" changes the state before the routine pass
        Frame();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"until@3", "while@5"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEnd) {
    int destroyed = 0;
    // The name is taken by value, which stores it in the coroutine frame. A reference would dangle
    // for the second call below, where the temporary string dies before the routine is awaited.
    auto inner = [this, &destroyed](std::string name) -> Routine {
        Guard g{&destroyed};
        Note(name + "-start");
        co_await WaitNextFrame{};
        Note(name + "-end");
    };
    auto instant = [this]() -> Routine { Note("instant"); co_return; };
    auto outer = [&]() -> Routine {
        Note("outer");
        co_await inner("one");
        co_await instant();  // no wait: the parent goes on in the same frame
        Routine later = inner("two");
        co_await later;
        Note("outer-end");
    };
    sched.Start(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer@0", "one-start@0"}));
    Frame();
    Frame();
    // When the first inner routine ends in frame 1, the parent runs on through the instant one and
    // into the second without losing a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer@0", "one-start@0", "one-end@1", "instant@1", "two-start@1",
                                             "two-end@2", "outer-end@2"}));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(sched.Count(), 0u);
}

TEST_F(RoutineTest, StoppedWithItsOwnerKeyOrHandle) {
    int destroyed = 0;
    int steps = 0;
    auto child = [&]() -> Routine {
        Guard g{&destroyed};
        for (;;) {
            ++steps;
            co_await WaitNextFrame{};
        }
    };
    auto forever = [&]() -> Routine {
        Guard g{&destroyed};
        co_await child();
    };
    int key = 0;
    auto life = std::make_unique<Lifetime>();
    // The three routines differ in how they can be stopped: a has an owner and a key, b just the
    // key, and c neither.
    RoutineHandle a = sched.Start(forever(), life->Token(), &key);
    RoutineHandle b = sched.Start(forever(), {}, &key);
    RoutineHandle c = sched.Start(forever());
    EXPECT_EQ(sched.Count(), 3u);
    Frame();
    // Three steps at the starts, before any frame, and three more in this one.
    EXPECT_EQ(steps, 6);

    life.reset();  // the owner is destroyed
    EXPECT_FALSE(sched.IsRunning(a));
    Frame();
    // Only b and c still step, so 6 becomes 8.
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(destroyed, 2);  // outer and nested frames of the first routine

    sched.StopAll(&key);
    EXPECT_FALSE(sched.IsRunning(b));
    // Stopping by key takes effect without another frame, and it destroys the nested routine along
    // with the outer one.
    EXPECT_EQ(destroyed, 4);
    // c was started without a key; a null key must not match it.
    sched.StopAll(nullptr);  // stops nothing
    EXPECT_TRUE(sched.IsRunning(c));
    sched.Stop(c);
    EXPECT_EQ(destroyed, 6);
    Frame();
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(sched.Count(), 0u);

    // An owner that has already ended cannot start a routine.
    Lifetime ended;
    ended.End();
    LogCapture cap;
    // The refused start shows as an empty handle along with a warning.
    EXPECT_FALSE(sched.Start(forever(), ended.Token()));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "owner"));
}

TEST_F(RoutineTest, StoppingFromInsideRunsToTheNextWait) {
    int key = 0;
    RoutineHandle self;
    auto r = [&]() -> Routine {
        // self is filled in only when Start returns, and Start runs up to this wait, so the handle
        // must not be used before it.
        co_await WaitNextFrame{};
        sched.Stop(self);
        Note("after-stop");  // still runs: the frame is destroyed at its next wait
        co_await WaitNextFrame{};
        Note("never");
    };
    auto other = [&]() -> Routine {
        co_await WaitNextFrame{};
        sched.StopAll(&key);  // the owner destroys itself from a routine
        Note("other");
        co_await WaitNextFrame{};
        Note("never");
    };
    self = sched.Start(r());
    sched.Start(other(), {}, &key);
    Frame();
    // A second frame gives both routines the chance to run on, which would show up as a note.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after-stop@1", "other@1"}));
}

TEST_F(RoutineTest, StartFromInsideARoutineAndClear) {
    auto child = [this]() -> Routine {
        Note("child");
        co_await WaitNextFrame{};
        Note("child-next");
    };
    auto parent = [&]() -> Routine {
        co_await WaitNextFrame{};
        // Starts a routine while the scheduler is in the middle of its pass. The child's wait must
        // not be picked up by that same pass, so it goes on in frame 2.
        sched.Start(child());  // runs synchronously, then waits for the next frame
        Note("parent");
    };
    sched.Start(parent());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child@1", "parent@1"}));
    Frame();
    EXPECT_EQ(log.back(), "child-next@2");

    auto forever = []() -> Routine { for (;;) co_await WaitEndOfFrame{}; };
    sched.Start(forever());
    sched.Start(forever());
    EXPECT_EQ(sched.Count(), 2u);
    sched.Clear();
    EXPECT_EQ(sched.Count(), 0u);
    // Runs both passes once more, to show that nothing tries to resume the cleared routines.
    Frame();
}

TEST_F(RoutineTest, ExceptionsEndTheRoutineAndAreLogged) {
    LogCapture cap;
    auto failing = []() -> Routine {
        co_await WaitNextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto parent = [&]() -> Routine {
        // The exception leaves through this await, so the parent ends too and its note is not
        // written.
        co_await failing();
        Note("parent-continued");
    };
    RoutineHandle h = sched.Start(parent());
    auto badCondition = []() -> Routine {
        // Here the throw comes from the condition being tested, not from the routine's own body;
        // it must end the routine in the same way.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("condition broke"); }};
    };
    RoutineHandle h2 = sched.Start(badCondition());
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sched.IsRunning(h));
    EXPECT_FALSE(sched.IsRunning(h2));
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "routine broke"));
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "condition broke"));
}
