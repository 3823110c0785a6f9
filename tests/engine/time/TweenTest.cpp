/*
 * Advances a private TweenManager by hand and checks the values its tweens write and the order of
 * their callbacks. To takes a getter, a setter, an end value and a duration and returns a handle,
 * on which ease, delay, loops and callbacks are chained before the first advance. A Sequence from
 * the same manager takes tweens as children and plays them on one timeline, after which they can
 * no longer be steered alone. Handles whose tween has ended ignore further calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenManager.h"

using namespace engine;

namespace {

// A manager of our own, a float to animate, and a record of callbacks.
struct TweenTest : ::testing::Test {
    TweenManager tweens;
    float x = 0;
    std::vector<std::string> events;

    // `&x` is passed as the target, which is what IsTweening, KillAll and CompleteAll search for.
    // The getter lets the tween read its start when it begins rather than when it is made.
    Tween MoveX(float to, float duration) {
        return tweens.To<float>([this] { return x; }, [this](float v) { x = v; }, to, duration, &x);
    }
    // Frames of `dt` real seconds at the given time scale.
    void Frames(int n, float dt = 0.125f, float scale = 1.0f) {
        // Advance takes the game step first and the real step second. Only the game step is
        // scaled.
        for (int i = 0; i < n; ++i) tweens.Advance(dt * scale, dt);
    }
    // The text is copied into the returned function, so it stays valid for as long as the tween
    // keeps the callback.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

}  // namespace

TEST_F(TweenTest, PlaysWithEaseAndEnds) {
    Tween t = MoveX(10, 1).SetEase(Ease::Linear).OnStart(Note("start")).OnComplete(Note("complete"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(x, 0);  // nothing before the first advance
    Frames(4);
    EXPECT_FLOAT_EQ(x, 5);
    Frames(4);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FALSE(t.IsActive());
    // Extra frames after the end show that the callbacks ran once and do not repeat.
    Frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));

    x = 0;
    MoveX(10, 1);  // default ease OutQuad
    Frames(4);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 7.5 instead of the linear 5.
    EXPECT_FLOAT_EQ(x, 7.5f);
}

TEST_F(TweenTest, DelayAndStartValueReadAtStart) {
    int updates = 0;
    Tween t = MoveX(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart(Note("start")).OnUpdate([&] { ++updates; });
    Frames(1);
    EXPECT_TRUE(events.empty());
    x = 4;  // changed during the delay: the tween starts from here
    // The second frame brings the time to 0.25 s, exactly the end of the delay. The tween starts
    // but has not moved yet, so x is written back as 4.
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);  // delay included
    Frames(4);
    EXPECT_FLOAT_EQ(x, 10);
    // One update on the frame that starts the tween and four while it moves. The frame spent
    // wholly in the delay gives none.
    EXPECT_EQ(updates, 5);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);  // ended: the handle reads nothing
}

TEST_F(TweenTest, CompleteRunsTheEndStepKillDoesNot) {
    Tween a = MoveX(10, 1).OnComplete(Note("a-complete")).OnKill(Note("a-kill"));
    Frames(2);
    float mid = x;
    a.Complete();
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FALSE(a.IsActive());
    // OnKill runs for a completed tween too, after OnComplete. A killed tween runs OnKill alone.
    EXPECT_EQ(events, (std::vector<std::string>{"a-complete", "a-kill"}));

    events.clear();
    x = 0;
    Tween b = MoveX(10, 1).OnComplete(Note("b-complete")).OnKill(Note("b-kill"));
    Frames(2);
    mid = x;
    b.Kill();
    Frames(4);
    // Kill leaves the value where it was and does not jump to the end.
    EXPECT_FLOAT_EQ(x, mid);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"b-kill"}));
    b.Complete();  // ended handles ignore calls
    EXPECT_FLOAT_EQ(x, mid);

    // Completing during the delay starts it first, then jumps to the end.
    events.clear();
    x = 0;
    // No frame is advanced here. Complete alone has to start the tween, write the end value and
    // run both callbacks.
    MoveX(3, 1).SetDelay(5).OnStart(Note("c-start")).OnComplete(Note("c-complete")).Complete();
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"c-start", "c-complete"}));
}

TEST_F(TweenTest, Loops) {
    struct Case { int loops; LoopType type; std::vector<float> expected; };  // x after each 0.25 s frame
    // A frame that lands on a loop boundary shows the next loop's start. With Restart x reads 0
    // after one second, not 8, and only the last loop shows 8. With Yoyo the two values are the
    // same. The repeated last value is one frame past the end.
    const Case cases[] = {
        {3, LoopType::Restart, {2, 4, 6, 0, 2, 4, 6, 0, 2, 4, 6, 8, 8}},
        {2, LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0, 0}},
        {3, LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        x = 0;
        int completes = 0;
        MoveX(8, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Frames(1, 0.25f);
            seen.push_back(x);
        }
        EXPECT_EQ(seen, c.expected);
        // OnComplete belongs to the whole tween, not to each loop.
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, ForeverLoopsRunUntilCompleted) {
    Tween t = MoveX(8, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    // Even loops run forward under Yoyo, so a quarter of loop 250 is 8 * 0.25 = 2.
    Frames(1001, 0.25f);  // 250.25 s: loop 250 (forward), a quarter in
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_TRUE(t.IsActive());
    t.Complete();  // finishes the loop it is in
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    Frames(6, 0.25f);  // a backward loop ends at the start
    x = 0;
    Tween back = MoveX(8, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 1.5 s is half of the second loop, on the way down from 8, so x is 4 and completing goes to
    // 0.
    Frames(6, 0.25f);  // loop 1 (backward), half way
    EXPECT_FLOAT_EQ(x, 4);
    back.Complete();
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(TweenTest, GameAndRealTimeUnderTimeScale) {
    float real = 0;
    MoveX(1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow the real step, so it runs on while game time stands
    // still.
    tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Frames(4, 0.125f, 0.0f);
    EXPECT_FLOAT_EQ(x, 0);  // time stopped
    EXPECT_FLOAT_EQ(real, 0.5f);
    Frames(4, 0.125f, 0.02f);
    // Four game steps of 0.125 * 0.02 = 0.0025 s add up to 0.01 s, while real time gains its
    // second half second.
    EXPECT_FLOAT_EQ(x, 0.01f);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, TiedTweensDieWithTheirOwner) {
    auto life = std::make_unique<Lifetime>();
    int sets = 0;
    // The token can be given when the tween is made, as here, or afterwards with SetLink, as for
    // `linked`.
    Tween t = tweens.To<float>([&] { return x; }, [&](float v) { x = v; ++sets; }, 10, 1, nullptr, life->Token())
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Tween linked = MoveX(5, 1).SetLink(life->Token());
    Frames(2);
    EXPECT_EQ(sets, 2);
    life.reset();
    // Both handles read as ended straight away, before the manager advances again.
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(linked.IsActive());
    Frames(10);
    EXPECT_EQ(sets, 2);  // never touches what the owner owned again
    // A tween that loses its owner ends silently. Neither OnComplete nor OnKill runs, as they
    // might use what the owner held.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.AliveTweens(), 0);
}

TEST_F(TweenTest, KillAllAndCompleteAllByTarget) {
    float y = 0;
    MoveX(10, 1);
    MoveX(10, 2).OnComplete(Note("x-complete"));
    Tween other = tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 1, 1, &y);
    Frames(1);
    EXPECT_TRUE(tweens.IsTweening(&x));
    // Both tweens of x are completed, including the one with almost two seconds left, and the
    // tween aimed at y is not touched.
    EXPECT_EQ(tweens.CompleteAll(&x), 2);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"x-complete"}));
    EXPECT_FALSE(tweens.IsTweening(&x));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(tweens.KillAll(&y), 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(tweens.KillAll(nullptr), 0);

    // A sequence holding a tween of the target goes with it.
    Sequence s = tweens.NewSequence();
    s.Append(MoveX(0, 1));
    EXPECT_TRUE(tweens.IsTweening(&x));
    // The child and its sequence count as one, because the sequence is ended as a whole.
    EXPECT_EQ(tweens.KillAll(&x), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceTimelineAndCallbacks) {
    float y = 0, z = 0;
    Tween a = MoveX(4, 1).SetEase(Ease::Linear).OnStart(Note("a-start")).OnComplete(Note("a-done"));
    Tween b = MoveX(0, 1).SetEase(Ease::Linear).OnComplete(Note("b-done"));  // same value: starts where a ended
    Tween c = tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 2, 0.5f).SetEase(Ease::Linear);
    Tween d = tweens.To<float>([&] { return z; }, [&](float v) { z = v; }, 1, 0.5f).SetEase(Ease::Linear);
    // The timeline is a from 0 to 1, b from 1 to 2, c joined with b from 1 to 1.5, and d from 0.25
    // to 0.75. The first callback is at 0.5, the interval runs from 2 to 2.5 and the last callback
    // sits at 2.5. Insert and InsertCallback do not move the point where the next Append goes.
    Sequence s = tweens.NewSequence()
                     .Append(a)
                     .Append(b)
                     .Join(c)
                     .Insert(0.25f, d)
                     .InsertCallback(0.5f, Note("cb-0.5"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Note("cb-end"))
                     .OnStart(Note("seq-start"))
                     .OnComplete(Note("seq-done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frames(2, 0.25f);  // t = 0.5
    EXPECT_FLOAT_EQ(x, 2);
    // d has run 0.25 s of its 0.5 s, so z is half way to 1.
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"seq-start", "a-start", "cb-0.5"}));
    Frames(3, 0.25f);  // t = 1.25
    // b read its start when it began, at 4, so a quarter of the way down is 3. A start read when b
    // was made would be 0, and x would not move.
    EXPECT_FLOAT_EQ(x, 3);  // b: from a's end 4 towards 0
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(z, 1);
    Frames(3, 0.25f);  // t = 2.0
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_TRUE(s.IsActive());  // the interval is still running
    Frames(2, 0.25f);  // t = 2.5: the end
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"seq-start", "a-start", "cb-0.5", "a-done", "b-done", "cb-end",
                                                "seq-done"}));
}

TEST_F(TweenTest, SequenceJumpedOverInOneStepPlaysEverythingInOrder) {
    Sequence s = tweens.NewSequence()
                     .Append(MoveX(4, 1).OnComplete(Note("a")))
                     .AppendCallback(Note("cb"))
                     .Append(MoveX(9, 1).OnComplete(Note("b")));
    // One step of 5 s passes the whole 2 s timeline. The children still have to play in order, so
    // that the second starts from the value the first left.
    Frames(1, 5.0f);
    EXPECT_FLOAT_EQ(x, 9);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "cb", "b"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsReplayChildrenAndCallbacks) {
    int calls = 0;
    Sequence s = tweens.NewSequence()
                     .Append(MoveX(4, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++calls; })
                     .SetLoops(3, LoopType::Restart);
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Frames(1, 0.25f);
        seen.push_back(x);
    }
    // Each loop lasts two frames. On a boundary x already shows the next loop's start, 0, and the
    // callback at the end of the finished loop still fires, hence three calls.
    EXPECT_EQ(seen, (std::vector<float>{2, 0, 2, 0, 2, 4, 4}));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());

    x = 0;
    Sequence yoyo = tweens.NewSequence().Append(MoveX(4, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    seen.clear();
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.25f);
        seen.push_back(x);
    }
    // On the way back the sequence plays its child in reverse, so x falls from 4 to 0 in the same
    // steps.
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, SequenceCompleteAndKill) {
    Sequence s = tweens.NewSequence()
                     .Append(MoveX(4, 1))
                     .AppendCallback(Note("cb"))
                     .Append(MoveX(7, 1).OnComplete(Note("child-done")))
                     .OnComplete(Note("done"));
    Frames(1);
    // Completing plays the rest of the timeline, so callbacks and children that had not been
    // reached still report, in order, before the sequence's own OnComplete.
    s.Complete();
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_EQ(events, (std::vector<std::string>{"cb", "child-done", "done"}));

    events.clear();
    x = 0;
    Tween child = MoveX(4, 1);
    Sequence k = tweens.NewSequence().Append(child).OnComplete(Note("done"));
    Frames(2);
    float mid = x;
    LogCapture cap;
    // A child cannot be ended by its own handle. The call is refused with a warning, and the child
    // stays active until the sequence is killed.
    child.Kill();  // children end with their sequence
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "sequence"));
    EXPECT_TRUE(child.IsActive());
    k.Kill();
    EXPECT_FALSE(child.IsActive());
    Frames(10);
    EXPECT_FLOAT_EQ(x, mid);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, SequenceRefusesLateOrForeignChildren) {
    LogCapture cap;
    Tween started = MoveX(1, 1);
    Sequence s = tweens.NewSequence().Append(MoveX(1, 1));
    // This one frame starts both the lone tween and the sequence `s`, which is what makes the next
    // two Append calls too late.
    Frames(1);
    Sequence fresh = tweens.NewSequence();
    fresh.Append(started);  // already playing on its own
    // A refused child adds nothing to the length, so the duration shows whether it was taken in.
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    s.Append(MoveX(2, 1));  // sequence already started
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Tween nested = MoveX(3, 1);
    fresh.Append(nested);
    Sequence third = tweens.NewSequence().Append(nested);  // already in `fresh`
    EXPECT_FLOAT_EQ(third.Duration(), 0);
    EXPECT_FLOAT_EQ(fresh.Duration(), 1);
    nested.SetDelay(5);  // frozen inside a sequence
    EXPECT_FLOAT_EQ(fresh.Duration(), 1);
    // At least one warning for each refusal: the started tween, the started sequence, the child
    // that already has a parent, and the delay on a child.
    EXPECT_GE(cap.Count(LogLevel::Warning), 4u);
}

TEST_F(TweenTest, TiedChildIsSkippedAndTheSequencePlaysOn) {
    auto life = std::make_unique<Lifetime>();
    float y = 0;
    int ySets = 0;
    Sequence s = tweens.NewSequence()
                     .Append(tweens.To<float>([&] { return y; }, [&](float v) { y = v; ++ySets; }, 1, 1, nullptr,
                                              life->Token()))
                     .Append(MoveX(2, 1).SetEase(Ease::Linear));
    Frames(2);
    // The owner of the first child ends after 0.25 s, in the middle of that child's second. Its
    // setter must not run again, so `ySets` stays at 2.
    life.reset();
    // With the first two frames this makes 2 s, the length of both children together.
    Frames(14);
    EXPECT_EQ(ySets, 2);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, RelativeFromAndOtherValueTypes) {
    x = 3;
    // SetRelative adds the given value to the start, so 2 from 3 ends at 5.
    MoveX(2, 1).SetRelative().SetEase(Ease::Linear);
    Frames(8);
    EXPECT_FLOAT_EQ(x, 5);

    x = 3;
    // x jumps to 10 and runs back to the 3 it had, so half way is 6.5.
    MoveX(10, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(x, 10);  // jumps at once
    Frames(4);
    EXPECT_FLOAT_EQ(x, 6.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(x, 3);

    Vector3 p(1, 2, 3);
    Color col(0, 0, 0, 1);
    Quaternion q = Quaternion::identity();
    tweens.To<Vector3>([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3(3, 2, 1), 1).SetEase(Ease::Linear);
    tweens.To<Color>([&] { return col; }, [&](Color c) { col = c; }, Color(1, 0.5f, 0, 0), 1).SetEase(Ease::Linear);
    tweens.To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    // Half way for all three. The position goes from (1, 2, 3) towards (3, 2, 1), so x and z both
    // read 2. Green reaches half of 0.5, alpha half of 1, and the rotation 45 of 90 degrees.
    Frames(4);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.z, 2);
    EXPECT_FLOAT_EQ(col.g, 0.25f);
    EXPECT_FLOAT_EQ(col.a, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0, 0.1f);
    float v = -1;
    // Value has no getter, so its start is given too. A quarter of the way from 10 to 20 is 12.5.
    tweens.Value(10, 20, 1, [&](float f) { v = f; }).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 12.5f);
}

TEST_F(TweenTest, ChangesFromCallbacksDuringAdvance) {
    LogCapture cap;  // the many tweens below pass the default capacity
    Tween victim = MoveX(100, 10);
    Tween chained;
    // The callback runs while the manager is going through its tweens. It kills one tween, adds
    // another and forces the list to grow, so Advance must not rely on a reference into the list
    // taken before the call.
    MoveX(1, 0.125f).OnComplete([&] {
        victim.Kill();
        chained = MoveX(50, 0.125f).SetEase(Ease::Linear);  // first moves on the next advance
        for (int i = 0; i < 300; ++i) tweens.Value(0, 1, 1, [](float) {});  // reallocates the list
    });
    Frames(1);
    // Had the chained tween moved in the frame that made it, x would already be 50.
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(chained.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(x, 50);

    // A tween killing itself, and the manager cleared, from a callback.
    int updates = 0;
    Tween self;
    // The handle is declared first and assigned afterwards, because the callback captures it by
    // reference and needs it filled in when it runs.
    self = MoveX(0, 1).OnUpdate([&] { ++updates; self.Kill(); });
    Frames(3);
    EXPECT_EQ(updates, 1);
    // A callback replacing itself while it runs.
    int first = 0, second = 0;
    Tween swap;
    // `keep` is owned by the running callback. Destroying that callback as soon as it is replaced
    // would leave the string dead when its size is read below.
    swap = MoveX(0, 1).OnUpdate([&, keep = std::string(64, 'k')] {
        ++first;
        swap.OnUpdate([&] { ++second; });
        EXPECT_EQ(keep.size(), 64u);  // its captures are still alive
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    // The replacement takes over from the next frame, so of three frames one goes to the first
    // callback and two to the second.
    EXPECT_EQ(second, 2);
    // Clear is called from inside Advance, and it removes the tween whose callback is running
    // along with the rest.
    MoveX(0, 1).OnUpdate([&] { tweens.Clear(); });
    Frames(1);
    EXPECT_EQ(tweens.AliveTweens(), 0);
}

TEST_F(TweenTest, CapacityGrowsWithAWarning) {
    // The first number is for tweens and the second for sequences.
    tweens.SetCapacity(2, 1);
    LogCapture cap;
    MoveX(1, 1);
    MoveX(1, 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0u);
    MoveX(1, 1);
    // The third tween does not fit into two places, so the capacity doubles from 2 to 4. The
    // second sequence raises the other one from 1 to 2 in the same way.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "capacity raised to 4"));
    EXPECT_EQ(tweens.TweenCapacity(), 4);
    tweens.NewSequence();
    tweens.NewSequence();
    EXPECT_EQ(tweens.SequenceCapacity(), 2);
    EXPECT_EQ(tweens.AliveTweens(), 3);
    EXPECT_EQ(tweens.AliveSequences(), 2);
    // A tween capacity of 0 refuses the whole call, so the valid 5 for sequences is not applied
    // either.
    tweens.SetCapacity(0, 5);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "refused capacity"));
    EXPECT_EQ(tweens.SequenceCapacity(), 2);
}

TEST_F(TweenTest, FailingSetterIsLoggedAndDropsTheTween) {
    LogCapture cap;
    // An exception from the setter must not leave Advance. The tween is dropped without
    // OnComplete, as it never reached its end.
    Tween t = tweens.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1)
                  .OnComplete(Note("complete"));
    Frames(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "setter broke"));
    EXPECT_TRUE(events.empty());
    // A throwing callback is logged as well, but the value has been written by then, so x is 1 and
    // the tween has ended normally.
    Tween u = MoveX(1, 0.25f).OnComplete([] { throw std::runtime_error("callback broke"); });
    Frames(2);
    EXPECT_FALSE(u.IsActive());
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "callback broke"));
}

TEST_F(TweenTest, ZeroDurationEndsOnFirstAdvance) {
    Tween t = MoveX(5, 0).OnComplete(Note("done"));
    Frames(1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    // With no length, endless loops would never use up any time, so the tween writes its end value
    // and ends on the first advance.
    Tween forever = MoveX(6, 0).SetLoops(-1);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, NestedSequencesAndDeducedValueType) {
    float y = 0;
    Sequence inner = tweens.NewSequence()
                         .AppendCallback(Note("inner-start"))
                         .Append(MoveX(2, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback(Note("inner-end"));
    // The value type comes from the end value.
    Tween ty = tweens.To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    // In one loop `ty` runs from 0 to 0.5, `inner` from 0.5 to 1, and the last callback comes at
    // 1. Duration gives the length of one loop, not of both.
    Sequence outer = tweens.NewSequence()
                         .Append(ty)
                         .Append(inner)
                         .AppendCallback(Note("outer-end"))
                         .SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Frames(4, 0.25f);  // one loop: the second begins
    EXPECT_EQ(events, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
    EXPECT_FLOAT_EQ(y, 0);  // back at the start of the restarted loop
    EXPECT_FLOAT_EQ(x, 0);  // inner rewound to its start, callbacks not fired
    // At 1.5 s `ty` has just ended and `inner` begins, so its first callback fires a second time.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"inner-start", "inner-end", "outer-end", "inner-start"}));
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    // Three callbacks in each of two loops. A rewind that fired them as well would give more.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(TweenTest, PauseHoldsThePlaceAndPlayGoesOnFromThere) {
    Tween t = MoveX(8, 1).SetEase(Ease::Linear).OnComplete(Note("done"));
    Frames(2);  // 0.25 s
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_TRUE(t.IsPlaying());
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive()) << "a paused tween is still alive";
    Frames(10);
    EXPECT_FLOAT_EQ(x, 2);
    // The ten paused frames are 1.25 s, longer than the whole tween, and none of it counts as
    // elapsed.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    t.Play();
    Frames(6);  // 0.75 s more: the end
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    // An ended tween is not playing, so IsPlaying is false both for paused and for finished ones.
    // IsActive tells them apart.
    EXPECT_FALSE(t.IsPlaying());
    Tween empty;
    empty.Pause();  // an empty handle ignores both
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}
