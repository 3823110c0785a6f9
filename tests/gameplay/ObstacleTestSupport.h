/*
 * Gives obstacle tests a started engine, loaded prefabs and exact control of game time. SetUp
 * builds the world, a test puts copies of the templates into it with Place or PlaceAs, and RunTo
 * then steps frames while frames_ keeps the count that Now turns back into seconds. Sounds are
 * checked afterwards through the global audio records, which Plays counts. The time scale is
 * global too, so TearDown puts it back to 1 after shutting the engine down.
 */
#pragma once
// The moving obstacles on a fixed clock: a headless engine stepping 1/8 s
// frames (so legs of 5 s end on a frame), the shipped obstacle and cell
// templates loaded from content, a sound manager whose plays are counted,
// and seeds whose first draw is known.
#include <cmath>
#include <memory>
#include <string>

#include "GameplayTestSupport.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneLibrary.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/Transform.h"
#include "gameplay/Chunk.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelTemplates.h"
#include "services/SimpleSoundManager.h"

namespace gameplaytest {

class ObstacleTest : public GameplayTest {
protected:
    // An eighth is exact in binary, so Now gives exactly 5 after 40 frames, with no rounding
    // drift.
    static constexpr float kDt = 0.125f;

    void SetUp() override {
        GameplayTest::SetUp();
        engine::FrameHooks::ClearForTests();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("obstacle-test"), SORVELO_CONTENT_DIR);
        engine::SceneManager::RegisterScene(0, "Fixture", [](engine::Scene&) {});
        engine::EngineOptions o;
        o.headless = true;
        o.frames = 1000000;
        o.headlessDelta = kDt;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
        auto* root = engine::GameObject::Create("Templates");
        root->SetActive(false);
        // A failed load returns from SetUp here; googletest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(Nivra::LevelContent::Load(root->transform(), templates));
        auto* sounds = engine::GameObject::Create("Sounds");
        for (const char* name : {"IceBreak", "Toggle", "NivraGPE"}) {
            auto* s = engine::GameObject::Create(name, sounds->transform())->AddComponent<engine::AudioSource>();
            s->SetClip(engine::ToneLibrary::Clip(name));
        }
        sounds->AddComponent<Nivra::SimpleSoundManager>();
        // Plays made while the world was being built must not count towards a test's own.
        engine::AudioSystem::Main().ClearRecords();
    }
    void TearDown() override {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        engine::Time::SetTimeScale(1);
        GameplayTest::TearDown();
    }

    // Frames until `seconds` of game time have passed since the first one.
    void RunTo(float seconds) {
        // The target counts from the start, not from now: RunTo(5) stops at frame 40, RunTo(6)
        // then runs 8 more, and an earlier time runs none.
        const int target = static_cast<int>(std::lround(seconds / kDt));
        while (frames_ < target) {
            engine_->RunFrame();
            ++frames_;
        }
    }
    float Now() const { return static_cast<float>(frames_) * kDt; }

    template <class T>
    T* Place(const engine::Handle<T>& prefab, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Instantiate(prefab->gameObject(), at, engine::Quaternion::identity(), nullptr);
        return go->GetComponent<T>();
    }

    template <class T>
    T* PlaceAs(const engine::Handle<Nivra::Chunk>& prefab, engine::Vector3 at) {
        // A chunk of another type gives null, and the expectation does not stop the test, so the
        // caller still receives that null.
        T* placed = dynamic_cast<T*>(Place(prefab, at));
        EXPECT_TRUE(placed);
        return placed;
    }

    // A seed whose first draw of the global source is above 0.5 (or not).
    static int SeedWithFirstDraw(bool above) {
        // The search itself draws from the global source, so a test has to call InitState with the
        // returned seed to have the known draw come next.
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::value() > 0.5f) == above) return seed;
        }
    }

    static int Plays(const std::string& sound) {
        int n = 0;
        for (const auto& r : engine::AudioSystem::Main().records())
            n += r.kind == engine::AudioEventKind::Play && r.source == sound;
        return n;
    }

    static engine::Color ColorOf(engine::Renderer* r) {
        auto m = r->material();
        return m ? m->color() : engine::Color::white();
    }

    // A ramp segment along x at height y, from x0 to x1.
    Nivra::Ramp* RampAt(float x0, float x1, float y) {
        if (!skin_) skin_ = Skin();
        return MakeRamp({x0, y, 0}, {x1, y, 0}, skin_);
    }

    std::unique_ptr<engine::Engine> engine_;
    Nivra::LevelTemplates templates;

private:
    int frames_ = 0;
    std::shared_ptr<Nivra::RampSkin> skin_;
};

// Alpha is not compared. Each argument is evaluated once, and the do-while makes the macro a
// single statement.
#define EXPECT_COLOR_NEAR(actual, expected)                      \
    do {                                                         \
        const engine::Color ca_ = (actual), cb_ = (expected);    \
        EXPECT_NEAR(ca_.r, cb_.r, 1e-3f) << #actual;             \
        EXPECT_NEAR(ca_.g, cb_.g, 1e-3f) << #actual;             \
        EXPECT_NEAR(ca_.b, cb_.b, 1e-3f) << #actual;             \
    } while (0)

}  // namespace gameplaytest
