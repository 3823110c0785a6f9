/*
 * Runs the DO shortcuts on small fake objects and checks where the objects are after a known
 * number of frames. A shortcut takes a pointer to an object and puts a tween into
 * TweenManager::Main(), and the tween then reads and writes the object as Frames advances that
 * manager. The main manager and the shake seed counter are shared by all these tests, so the
 * fixture resets both before each one. Objects also hand out a life token, which is how a tween
 * learns that its object has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"

using namespace engine;

namespace {

// The members the shortcuts use, without a scene (no parent: world = local).
struct FakeTransform {
    Vector3 pos, scale = Vector3::one();
    Quaternion rot;
    // Raised by each setter, so a test can tell whether a tween still writes to the object, even
    // when the value written is the same.
    int writes = 0;
    // Ending this by hand marks the object as gone while its memory can still be read.
    Lifetime life;

    Vector3 position() const { return pos; }
    void SetPosition(Vector3 p) { pos = p; ++writes; }
    Vector3 localPosition() const { return pos; }
    void SetLocalPosition(Vector3 p) { pos = p; ++writes; }
    Vector3 localScale() const { return scale; }
    void SetLocalScale(Vector3 s) { scale = s; ++writes; }
    Quaternion rotation() const { return rot; }
    void SetRotation(Quaternion q) { rot = q; ++writes; }
    Quaternion localRotation() const { return rot; }
    void SetLocalRotation(Quaternion q) { rot = q; ++writes; }
    LifeToken Life() const { return life.Token(); }
    // Sets the fields directly, so placing the object is not counted in `writes`.
    void Place(Vector3 p, Vector3 s = Vector3::one(), Quaternion r = Quaternion::identity()) {
        pos = p;
        scale = s;
        rot = r;
    }
};

// The three colour channels start at different values, so a fade that mixed up or overwrote one of
// them would show.
struct FakeImage {
    Color c = Color(1, 0.5f, 0.25f, 1);
    Vector2 anchored;
    Lifetime life;
    Color color() const { return c; }
    void SetColor(Color v) { c = v; }
    Vector2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 p) { anchored = p; }
    LifeToken Life() const { return life.Token(); }
};

struct TweenShortcutsTest : ::testing::Test {
    FakeTransform t;
    void SetUp() override {
        // The manager is cleared and the seed counter restarted, so a test's shakes do not depend
        // on which tests ran before it.
        TweenManager::Main().Clear();
        tweenshape::ResetShakeSeedsForTests();
    }
    // The main manager outlives the fixture, so tweens still aimed at `t` are dropped before `t`
    // is destroyed.
    void TearDown() override { TweenManager::Main().Clear(); }
    // At the default step 20 frames make one second. Game time and real time get the same step
    // here, so time scale plays no part.
    static void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) TweenManager::Main().Advance(dt, dt);
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

}  // namespace

TEST_F(TweenShortcutsTest, MovesAndScalesReachTheirEndsAndPassHalfWayLinearly) {
    // One row per shortcut: `make` starts the tween, `read` picks the position or the scale it
    // should change, and `start` and `end` are the values expected of that vector.
    struct Case {
        const char* name;
        std::function<Tween(FakeTransform*)> make;
        std::function<Vector3(const FakeTransform&)> read;
        Vector3 start, end;
    };
    const Vector3 p0(1, 2, 3);
    const std::vector<Case> cases = {
        {"DOMove", [](FakeTransform* x) { return DOMove(x, Vector3(5, 6, 7), 1.0f); },
         [](const FakeTransform& x) { return x.pos; }, p0, {5, 6, 7}},
        {"DOLocalMove", [](FakeTransform* x) { return DOLocalMove(x, Vector3(-1, 0, 1), 1.0f); },
         [](const FakeTransform& x) { return x.pos; }, p0, {-1, 0, 1}},
        {"DOMoveX", [](FakeTransform* x) { return DOMoveX(x, 9.0f, 1.0f); },
         [](const FakeTransform& x) { return x.pos; }, p0, {9, 2, 3}},
        {"DOMoveY", [](FakeTransform* x) { return DOMoveY(x, -4.0f, 1.0f); },
         [](const FakeTransform& x) { return x.pos; }, p0, {1, -4, 3}},
        {"DOLocalMoveZ", [](FakeTransform* x) { return DOLocalMoveZ(x, 0.0f, 1.0f); },
         [](const FakeTransform& x) { return x.pos; }, p0, {1, 2, 0}},
        {"DOScale vector", [](FakeTransform* x) { return DOScale(x, Vector3(2, 3, 4), 1.0f); },
         [](const FakeTransform& x) { return x.scale; }, Vector3::one(), {2, 3, 4}},
        {"DOScale uniform", [](FakeTransform* x) { return DOScale(x, 0.0f, 1.0f); },
         [](const FakeTransform& x) { return x.scale; }, Vector3::one(), {0, 0, 0}},
        {"DOScaleY", [](FakeTransform* x) { return DOScaleY(x, 3.0f, 1.0f); },
         [](const FakeTransform& x) { return x.scale; }, Vector3::one(), {1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same `t` serves all rows, so the manager is emptied and the position put back before
        // the next tween reads its start.
        TweenManager::Main().Clear();
        t.Place(p0);
        Tween tw = c.make(&t);
        // The half-way check needs an even pace. The default ease would be further along by then.
        tw.SetEase(Ease::Linear);
        Frames(10);  // 0.5 s
        // For DOMoveX the middle of (1, 2, 3) and (9, 2, 3) is (5, 2, 3). Comparing the whole
        // vector also shows that y and z were left alone.
        ExpectNear(c.read(t), Vector3::LerpUnclamped(c.start, c.end, 0.5f));
        Frames(10);
        ExpectNear(c.read(t), c.end);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenShortcutsTest, ScaleFromJumpsThereAndComesBack) {
    t.scale = Vector3(2, 2, 2);
    // From swaps the ends: the given 0 becomes the start, and the scale the object had, 2, becomes
    // the end.
    DOScale(&t, 0.0f, 0.5f).From();
    ExpectNear(t.scale, Vector3::zero());  // at once, before any frame
    Frames(10);
    ExpectNear(t.scale, Vector3(2, 2, 2));
}

TEST_F(TweenShortcutsTest, RotateFastTakesTheShortArcAndBeyond360TurnsFully) {
    DORotate(&t, Vector3(0, 0, 90), 1.0f).SetEase(Ease::Linear);
    Frames(10);
    // The angle between the two rotations is compared, in degrees, rather than the quaternion
    // parts, as q and -q are the same rotation.
    EXPECT_NEAR(AngleBetween(t.rot, Quaternion::Euler(0, 0, 45)), 0.0f, 0.1f);
    Frames(10);
    EXPECT_NEAR(AngleBetween(t.rot, Quaternion::Euler(0, 0, 90)), 0.0f, 0.1f);

    // 360: no turn the short way, a whole turn beyond 360 (half way is upside down).
    FakeTransform u;
    // Both objects get the same 360 degree target, and only the rotate mode differs. The end
    // rotation equals the start, so the two modes can be told apart only on the way.
    DOLocalRotate(&u, Vector3(0, 0, 360), 1.0f).SetEase(Ease::Linear);
    FakeTransform w;
    DOLocalRotate(&w, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(10);
    EXPECT_NEAR(AngleBetween(u.rot, Quaternion::identity()), 0.0f, 0.1f);
    EXPECT_NEAR(AngleBetween(w.rot, Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
    Frames(10);
    EXPECT_NEAR(AngleBetween(w.rot, Quaternion::identity()), 0.0f, 0.1f);
}

TEST_F(TweenShortcutsTest, PunchesAndShakesLeaveAndReturnExactlyToTheirStart) {
    struct Case {
        const char* name;
        std::function<Tween(FakeTransform*)> make;
        float maxDeparture;  // largest distance (units or degrees) allowed from the start
    };
    // The limits follow from the strength with all axes at their peak together. A punch of 0.5 on
    // three axes is 0.5 * sqrt(3), about 0.866, hence 0.87. A shake of 1.5 on three axes gives
    // about 2.598, hence 2.6, and 0.3 on two axes about 0.424, hence 0.43.
    const std::vector<Case> cases = {
        {"DOPunchPosition", [](FakeTransform* x) { return DOPunchPosition(x, Vector3(0, 2, 0), 1.0f); }, 2.0f},
        {"DOPunchScale", [](FakeTransform* x) { return DOPunchScale(x, Vector3(0.5f, 0.5f, 0.5f), 1.0f); }, 0.87f},
        {"DOPunchRotation", [](FakeTransform* x) { return DOPunchRotation(x, Vector3(6, 6, 6), 1.0f); }, 11.0f},
        {"DOShakePosition", [](FakeTransform* x) { return DOShakePosition(x, 1.0f, 1.5f); }, 2.6f},
        {"DOShakeScale", [](FakeTransform* x) { return DOShakeScale(x, 1.0f, Vector3(0.3f, 0.3f, 0)); }, 0.43f},
        {"DOShakeRotation", [](FakeTransform* x) { return DOShakeRotation(x, 1.0f, Vector3(0, 0, 6)); }, 6.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager::Main().Clear();
        // The start is neither zero nor identity, so a tween that returned to the origin instead
        // of its start would be caught.
        const Vector3 startPos(3, -1, 2), startScale(1, 2, 1);
        const Quaternion startRot = Quaternion::Euler(10, 20, 30);
        t.Place(startPos, startScale, startRot);
        // Takes the largest of the position, scale and rotation changes, so movement in a part the
        // shortcut should not touch counts as well.
        auto departure = [&] {
            return std::fmax(std::fmax((t.pos - startPos).Magnitude(), (t.scale - startScale).Magnitude()),
                             AngleBetween(t.rot, startRot));
        };
        Tween tw = c.make(&t);
        float most = 0;
        // 19 frames are 0.95 s, so the tween is sampled only while it runs. The 20th frame, which
        // ends it, is advanced separately below.
        for (int i = 0; i < 19; ++i) {
            Frames(1);
            most = std::fmax(most, departure());
        }
        // Without this check a shortcut that did nothing would pass all the others.
        EXPECT_GT(most, 0.01f) << "it never moved";
        EXPECT_LE(most, c.maxDeparture);
        Frames(1);
        EXPECT_FALSE(tw.IsActive());
        // Exactly, not nearly: a punch that drifts would creep over many plays.
        EXPECT_TRUE(t.pos.x == startPos.x && t.pos.y == startPos.y && t.pos.z == startPos.z);
        EXPECT_TRUE(t.scale.x == startScale.x && t.scale.y == startScale.y && t.scale.z == startScale.z);
        EXPECT_TRUE(t.rot.x == startRot.x && t.rot.y == startRot.y && t.rot.z == startRot.z && t.rot.w == startRot.w);
    }
}

TEST_F(TweenShortcutsTest, PunchStartsFromWhereTheObjectIsWhenItsDelayEnds) {
    DOPunchPosition(&t, Vector3(1, 0, 0), 0.5f, 1).SetDelay(0.25f);
    // 0.1 s of the 0.25 s delay has passed, so the punch has not read its start yet.
    Frames(2);
    t.pos = Vector3(10, 0, 0);  // moved by someone else before the punch starts
    // 0.3 s in total, which is 0.05 s into the punch. An offset from the old position would leave
    // x near 0 or 1 instead of above 10.
    Frames(4);
    EXPECT_GT(t.pos.x, 10.0f);
    // The punch ends at 0.75 s, and these frames go well past that.
    Frames(20);
    EXPECT_EQ(t.pos, Vector3(10, 0, 0));
}

TEST_F(TweenShortcutsTest, CompletingAPunchMidWayPutsTheStartBack) {
    t.scale = Vector3(1, 1, 1);
    Tween tw = DOPunchScale(&t, Vector3(1, 1, 1), 1.0f);
    Frames(3);
    // An ASSERT, because completing proves nothing unless the punch has really moved the scale
    // first.
    ASSERT_NE(t.scale, Vector3::one());
    tw.Complete();
    EXPECT_EQ(t.scale, Vector3::one());
}

TEST_F(TweenShortcutsTest, PunchCurveHonoursVibratoAndElasticity) {
    const Vector3 punch(0, 1, 0);
    // Elasticity 0: never past the start, whatever the vibrato (0 counts as 1).
    for (int vibrato : {0, 1, 5, 10}) {
        // Samples the whole curve in steps of one hundredth, both ends included.
        for (int i = 0; i <= 100; ++i) {
            Vector3 o = tweenshape::PunchOffset(punch, i / 100.0f, vibrato, 0.0f);
            EXPECT_GE(o.y, 0.0f) << "vibrato " << vibrato << " at " << i;
        }
    }
    // Elasticity 1 swings back: with 4 half swings the second one is below the start.
    EXPECT_LT(tweenshape::PunchOffset(punch, 0.375f, 4, 1.0f).y, -0.1f);
    // Both ends have to be exactly zero, otherwise the object would jump at the start or stay
    // displaced at the end. A position that is not a number also gives no offset, so it cannot
    // reach the object.
    EXPECT_EQ(tweenshape::PunchOffset(punch, 0.0f, 4, 1.0f), Vector3::zero());
    EXPECT_EQ(tweenshape::PunchOffset(punch, 1.0f, 4, 1.0f), Vector3::zero());
    EXPECT_EQ(tweenshape::PunchOffset(punch, std::nanf(""), 4, 1.0f), Vector3::zero());
}

TEST_F(TweenShortcutsTest, ShakesAreRepeatableByTheirSeedAndLeaveTheGlobalRandomAlone) {
    Random::InitState(1234);
    // Remembered so that the end of the test can show that no shake drew from the global
    // generator.
    const uint64_t draws = Random::DrawCount();
    // Builds a path from the seed alone and samples it at 41 points, so two runs can be compared
    // value by value.
    auto sample = [](uint32_t seed) {
        tweenshape::ShakePath path(1.0f, Vector3(1, 2, 0), 10, 90, true, seed);
        std::vector<Vector3> out;
        for (int i = 0; i <= 40; ++i) out.push_back(path.At(i / 40.0f));
        return out;
    };
    auto a = sample(7), b = sample(7), c = sample(8);
    // Equal seeds give bit-equal points, so the lists are compared without a tolerance.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (const Vector3& v : a) {
        // On each axis the offset stays within that axis's own strength, here 1 for x and 2 for y.
        EXPECT_LE(std::fabs(v.x), 1.0f);
        EXPECT_LE(std::fabs(v.y), 2.0f);
        EXPECT_EQ(v.z, 0.0f);  // no strength on an axis: no motion on it
    }
    // Shakes made without a seed draw theirs from their own counter, in order.
    DOShakePosition(&t, 1.0f, 1.0f);
    FakeTransform u;
    // The second unseeded shake takes the next seed, so `u` moves differently although its
    // arguments are the same.
    DOShakePosition(&u, 1.0f, 1.0f);
    Frames(5);
    EXPECT_NE(t.pos, u.pos);
    EXPECT_EQ(Random::DrawCount(), draws);

    // After the restart `again` draws the first seed, the one `t` got. Clearing the manager stops
    // the tween of `t`, so `t.pos` stays at its value after five frames for the comparison.
    tweenshape::ResetShakeSeedsForTests();
    TweenManager::Main().Clear();
    FakeTransform again;
    DOShakePosition(&again, 1.0f, 1.0f);
    Frames(5);
    EXPECT_EQ(again.pos, t.pos);  // the same run replays the same shake
}

TEST_F(TweenShortcutsTest, ShakeKeysAreBoundedForLongOrBusyShakes) {
    // A duration of a million seconds must not make the number of keys grow with it. The constant
    // sets the ceiling.
    tweenshape::ShakePath huge(1e6f, Vector3(1, 1, 1), 1000, 90, true, 3);
    EXPECT_LE(huge.KeyCount(), static_cast<size_t>(TweenShake::MaxShakeKeys) + 1);
    // A shake of no length still gets at least three keys, and its path still ends at zero.
    tweenshape::ShakePath tiny(0.0f, Vector3(1, 1, 1), 10, 90, false, 3);
    EXPECT_GE(tiny.KeyCount(), 3u);
    EXPECT_EQ(tiny.At(1.0f), Vector3::zero());
}

TEST_F(TweenShortcutsTest, TweensDieWithTheirObjectAndAreFoundByIt) {
    auto owner = std::make_unique<FakeTransform>();
    FakeTransform* raw = owner.get();
    Tween move = DOMove(raw, Vector3(10, 0, 0), 1.0f);
    Tween spin = DORotate(raw, Vector3(0, 90, 0), 1.0f);
    Frames(2);
    EXPECT_TRUE(DOIsTweening(raw));
    // Only the lifetime ends here. `owner` still holds the memory, so reading `raw->writes` below
    // is valid.
    owner->life.End();  // the object is being destroyed
    const int writes = raw->writes;
    Frames(5);
    EXPECT_EQ(raw->writes, writes) << "a tween wrote to an ended object";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(DOIsTweening(raw));

    // Kill by object: both tweens of `t`, none of `other`.
    FakeTransform other;
    DOMove(&t, Vector3(1, 1, 1), 1.0f);
    DOPunchScale(&t, Vector3(1, 1, 1), 1.0f);
    Tween keep = DOMove(&other, Vector3(1, 1, 1), 1.0f);
    Frames(1);
    // DOKill returns how many tweens it ended: the move and the punch on `t`, not the move on
    // `other`.
    EXPECT_EQ(DOKill(&t), 2);
    EXPECT_FALSE(DOIsTweening(&t));
    EXPECT_TRUE(keep.IsActive());
    // Completing also returns a count, but it puts the object at its end value first.
    EXPECT_EQ(DOComplete(&other), 1);
    EXPECT_EQ(other.pos, Vector3(1, 1, 1));
}

TEST_F(TweenShortcutsTest, NullObjectsAreLoggedAndGiveAnEmptyHandle) {
    LogCapture cap;
    FakeTransform* none = nullptr;
    // The pointer has a type because the shortcuts are templates over the object, and a bare
    // nullptr would give them no type to deduce.
    Tween tw = DOMove(none, Vector3(1, 0, 0), 1.0f);
    EXPECT_FALSE(tw.IsActive());
    tw.SetEase(Ease::InBack).OnComplete([] {}).Kill();  // ignored, no crash
    EXPECT_FALSE(DOShakeRotation(none, 1.0f).IsActive());
    FakeImage* noImage = nullptr;
    EXPECT_FALSE(DOFade(noImage, 0.0f, 1.0f).IsActive());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "DOMove"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "DOFade"));
    // The getter and setter form is refused too when the getter is an empty function.
    EXPECT_FALSE(DOColor(std::function<Color()>{}, [](Color) {}, Color::red(), 1.0f).IsActive());
    // Refused calls must leave nothing behind in the manager.
    EXPECT_EQ(TweenManager::Main().AliveTweens(), 0);
}

TEST_F(TweenShortcutsTest, ColourAndAlphaTweensTouchOnlyWhatTheySay) {
    FakeImage img;
    DOFade(&img, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(10);
    EXPECT_NEAR(img.c.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(img.c.r, 1.0f);
    EXPECT_FLOAT_EQ(img.c.g, 0.5f);
    EXPECT_FLOAT_EQ(img.c.b, 0.25f);
    Frames(10);
    EXPECT_FLOAT_EQ(img.c.a, 0.0f);

    // The fade left alpha at 0, so reaching this colour shows that DOColor drives alpha as well.
    // Only the end is checked, so the ease does not matter.
    DOColor(&img, Color(0, 0, 1, 1), 0.5f);
    Frames(10);
    EXPECT_EQ(img.c, Color(0, 0, 1, 1));

    DOAnchorPos(&img, Vector2(100, -50), 0.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(img.anchored.x, 100.0f);
    EXPECT_FLOAT_EQ(img.anchored.y, -50.0f);
    EXPECT_FALSE(DOIsTweening(&img));
}

TEST_F(TweenShortcutsTest, JumpArcsAboveTheLineAndLandsOnTheEnd) {
    DOJump(&t, Vector3(4, 0, 0), 2.0f, 1, 1.0f);
    Frames(10);
    // No ease is set, yet x is expected half way, 2 of 4, at 0.5 s. The default OutQuad would
    // already put it at 3.
    EXPECT_NEAR(t.pos.x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.pos.y, 2.0f, 1e-4f);  // the top of the single arc
    Frames(10);
    EXPECT_EQ(t.pos, Vector3(4, 0, 0));
}
