// The tween shortcuts on real scene transforms: world and local moves under a
// parent, and tweens ending with their object.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "ProcessTempDir.h"

using namespace engine;

namespace {

// Scene, frame hook and tween state is reached through static calls and so outlives a test; SetUp
// clears it before the engine starts and TearDown clears the tweens and scenes again once the
// engine is gone.
struct TransformTweenTest : ::testing::Test {
    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        TweenManager::Main().Clear();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("transform-tween-test"), SORVELO_CONTENT_DIR);
        EngineOptions o;
        o.headless = true;
        // Far more frames than any test here runs, since the tests step the engine themselves
        // through Frames().
        o.frames = 100000;
        // Each frame advances 0.05 s, so a 0.5 s tween needs ten frames.
        o.headlessDelta = 0.05f;
        engine_ = std::make_unique<Engine>(o);
        engine_->Start();
    }
    void TearDown() override {
        engine_.reset();
        TweenManager::Main().Clear();
        SceneManager::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(TransformTweenTest, WorldAndLocalMovesUnderAParent) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto* a = GameObject::Create("A", parent->transform())->transform();
    auto* b = GameObject::Create("B", parent->transform())->transform();
    // The target is in world space: the parent sits at x = 10, so ending at world (0, 5, 0) means
    // a local x of -10. The local move below keeps the parent's offset and ends at world (10, 5,
    // 0).
    DOMove(a, Vector3(0, 5, 0), 0.5f);
    DOLocalMove(b, Vector3(0, 5, 0), 0.5f);
    Transform* icon = GameObject::Create("Icon")->transform();
    // From() turns the tween round: the icon jumps to scale 2 at once, before any frame runs, and
    // then eases back to the scale it had.
    DOScale(icon, 2.0f, 0.5f).From();
    EXPECT_EQ(icon->localScale(), Vector3(2, 2, 2));
    // 11 frames give 0.55 s, one frame past the 0.5 s duration, so rounding in the summed deltas
    // can't leave a tween just short of its end.
    Frames(11);
    EXPECT_EQ(a->position(), Vector3(0, 5, 0));
    EXPECT_EQ(b->position(), Vector3(10, 5, 0));
    EXPECT_EQ(icon->localScale(), Vector3::one());
}

TEST_F(TransformTweenTest, TweensEndWithTheirObject) {
    auto* go = GameObject::Create("Button");
    Transform* t = go->transform();
    Tween punch = DOPunchScale(t, Vector3(0.3f, 0.3f, 0.3f), 1.0f);
    Tween shake = DOShakeRotation(t, 1.0f, Vector3(0, 0, 6));
    Tween move = DOMoveX(t, 4.0f, 1.0f);
    // 0.1 s into tweens of 1 s, so all three are still running when the object is destroyed.
    Frames(2);
    EXPECT_TRUE(DOIsTweening(t));
    Object::Destroy(go);
    Frames(1);  // destroyed at the end of this frame
    Frames(3);  // tweens touching freed memory would show under the sanitizers
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(move.IsActive());
    // SetUp emptied the manager, so zero here means that nothing of the three tweens is left
    // behind.
    EXPECT_EQ(TweenManager::Main().AliveTweens(), 0);
}

TEST_F(TransformTweenTest, KillAllByTransformStopsOnlyItsTweens) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    DOLocalRotate(a, Vector3(0, 0, 90), 1.0f);
    DOPunchPosition(a, Vector3(1, 0, 0), 1.0f);
    Tween other = DOMoveY(b, 3.0f, 1.0f);
    Frames(1);
    // The count covers the rotation and the punch, both made on a; the move on b isn't included
    // and goes on.
    EXPECT_EQ(TweenManager::Main().KillAll(a), 2);
    EXPECT_FALSE(DOIsTweening(a));
    EXPECT_TRUE(other.IsActive());
}
