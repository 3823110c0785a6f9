#pragma once
// A small fixture level for the riding character: an empty scene stepped by a
// headless engine (no game controller, so the character plays as in a running
// level), floors and walls as boxes on "Floor", and a player with its stack.
#include <memory>

#include "GameplayTestSupport.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/Transform.h"
#include "gameplay/CharacterTuning.h"
#include "gameplay/IceCube.h"
#include "gameplay/PlayerController.h"
#include "ProcessTempDir.h"

namespace gameplaytest {

class CharacterTest : public GameplayTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        GameplayTest::SetUp();
        engine::FrameHooks::ClearForTests();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("character-test"), SORVELO_CONTENT_DIR);
        Nivra::CharacterTuning::ResetForTests();
        engine::Physics2D::SetGravity({0, -9.81f});
        engine::SceneManager::RegisterScene(0, "Fixture", [](engine::Scene&) {});
        engine::EngineOptions o;
        o.headless = true;
        o.frames = 1000000;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
    }
    void TearDown() override {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        engine::Physics2D::SetGravity({0, -9.81f});
        engine::Time::SetTimeScale(1);
        GameplayTest::TearDown();
    }

    static int Layer(const char* name) {
        int layer = engine::LayerMask::NameToLayer(name);
        return layer >= 0 ? layer : engine::LayerMask::Define(name);
    }
    // A solid box on "Floor" from x0 to x1 and from y0 to y1.
    static engine::GameObject* Box(float x0, float x1, float y0, float y1) {
        auto* go = engine::GameObject::Create("Floor");
        go->SetLayer(Layer("Floor"));
        go->transform()->SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({x1 - x0, y1 - y0});
        return go;
    }
    // A floor whose top is at `top`.
    static engine::GameObject* Floor(float x0, float x1, float top = 0) { return Box(x0, x1, top - 2, top); }

    Nivra::PlayerController* Player(engine::Vector3 at, Nivra::CharacterState state = Nivra::CharacterState::Walking) {
        auto* go = engine::GameObject::Create("Player");
        go->transform()->SetPosition(at);
        auto* player = go->AddComponent<Nivra::PlayerController>();
        ice = go->AddComponent<Nivra::IceCube>();
        player->IceBucket = ice;
        player->Init(false);
        ice->Init(10);
        player->SetState(state);
        return player;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    template <class F>
    void FramesEach(int n, F&& each) {
        for (int i = 0; i < n; ++i) {
            engine_->RunFrame();
            each(i);
        }
    }

    std::unique_ptr<engine::Engine> engine_;
    Nivra::IceCube* ice = nullptr;
};

}  // namespace gameplaytest
