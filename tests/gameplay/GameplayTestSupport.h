/*
 * Puts the engine's and the game's static state back before and after each test, so that nothing
 * left by one test reaches the next. Derived fixtures call the base SetUp before their own work
 * and the base TearDown after it. The ramp helpers build into the emptied scene, and chained ramps
 * have to be made in order, because each one reads where its predecessor's texture ended.
 */
#pragma once
// Shared helpers of the gameplay tests: a clean scene, clocks and recorders
// per test, segments built from given points, and vector comparisons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampDrawing.h"
#include "gameplay/RampSkin.h"
#include "services/AndroidTriggerHaptics.h"

namespace gameplaytest {

// An absolute tolerance per component. At coordinates near 50 a float's spacing is about 4e-6,
// still well inside it.
inline constexpr float kEps = 1e-4f;

// Each argument is evaluated once, so a call with side effects can be passed. The do/while makes
// the macro a single statement, and EXPECT lets all three components report.
#define EXPECT_VEC3_NEAR(a, b)                                   \
    do {                                                         \
        const engine::Vector3 va_ = (a), vb_ = (b);              \
        EXPECT_NEAR(va_.x, vb_.x, gameplaytest::kEps) << #a;     \
        EXPECT_NEAR(va_.y, vb_.y, gameplaytest::kEps) << #a;     \
        EXPECT_NEAR(va_.z, vb_.z, gameplaytest::kEps) << #a;     \
    } while (0)
#define EXPECT_VEC2_NEAR(a, b)                                   \
    do {                                                         \
        const engine::Vector2 va_ = (a), vb_ = (b);              \
        EXPECT_NEAR(va_.x, vb_.x, gameplaytest::kEps) << #a;     \
        EXPECT_NEAR(va_.y, vb_.y, gameplaytest::kEps) << #a;     \
    } while (0)

inline void ResetWorld() {
    engine::SceneManager::ResetForTests();
    engine::TweenManager::Main().Clear();
    engine::DelayedCalls::Main().Clear();
    engine::Input::Reset();
    engine::Time::Reset();
    Nivra::AndroidTriggerHaptics::ClearRecorded();
    Nivra::Ramp::ZOffset = 0;
    Nivra::RampDrawing::s_RampCounters = {0, 0};
    // A hook set by a test may capture that test's locals by reference, so one left in place could
    // be called after they are gone.
    Nivra::Ramp::SpawnBreakFX = nullptr;
    Nivra::Ramp::RampDestroyed = nullptr;
}

class GameplayTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    static std::shared_ptr<Nivra::RampSkin> Skin(float borderTile = 0) {
        auto skin = std::make_shared<Nivra::RampSkin>();
        // Each skin gets its own material, so a colour change through one skin does not show in
        // another.
        skin->Material = std::make_shared<engine::Material>();
        skin->BorderTile = borderTile;
        return skin;
    }

    // A full-width segment built at once from `s` to `e`.
    static Nivra::Ramp* MakeRamp(engine::Vector3 s, engine::Vector3 e, std::shared_ptr<const Nivra::RampSkin> skin,
                                 Nivra::Ramp* previous = nullptr) {
        auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Nivra::Ramp>();
        ramp->StartPos = s;
        ramp->EndPos = e;
        // The link and the UV start are set before Init, which builds the mesh. Starting at the
        // previous UVEnd carries the texture on across the joint.
        if (previous) {
            ramp->PreviousRamp = previous;
            previous->NextRamp = ramp;
            ramp->UVStart = previous->UVEnd();
        }
        ramp->Init(std::move(skin), 0, false, false, false, false, false);
        return ramp;
    }

    // Dereferences the filter and its mesh without a check, so the ramp must have been built
    // first.
    static const engine::Mesh& MeshOf(const Nivra::Ramp* ramp) { return *ramp->MeshFilter->sharedMesh(); }
};

}  // namespace gameplaytest
