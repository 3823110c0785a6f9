/*
 * Resets process-wide engine state around each test and runs an engine whose frames the test steps
 * by hand. Scenes, hooks, tweens, the time scale and the audio records outlive a single test, so
 * what one leaves behind would reach the next without these resets.
 */
#pragma once
// A headless frame driver with a round frame delta, a clean scene and a
// clean audio record for each audio test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "ProcessTempDir.h"

namespace audiotest {

class AudioTest : public ::testing::Test {
protected:
    // Twenty frames make one second. Expected positions in the tests are worked out from this
    // value, so changing it breaks them.
    static constexpr float kDelta = 0.05f;

    void SetUp() override {
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        engine::TweenManager::Main().Clear();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("audio-test"), SORVELO_CONTENT_DIR);
        engine::EngineOptions o;
        o.headless = true;
        o.frames = 100000;
        o.headlessDelta = kDelta;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
        // Comes last, so a test counts from zero even if starting the engine left records.
        engine::AudioSystem::Main().ClearRecords();
    }
    void TearDown() override {
        // The engine goes before the tweens and scene are cleared. The time scale is put back
        // because a test may end with it at 0.
        engine_.reset();
        engine::Time::SetTimeScale(1.0f);
        engine::TweenManager::Main().Clear();
        engine::SceneManager::ResetForTests();
        engine::AudioSystem::Main().ClearRecords();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    engine::AudioSource* MakeSource(const std::string& name, const std::string& clip = "") {
        auto* go = engine::GameObject::Create(name);
        auto* s = go->AddComponent<engine::AudioSource>();
        // Without a second argument the object's name also picks the clip; with one, several
        // sources can share a clip under different names.
        s->SetClip(engine::ToneLibrary::Clip(clip.empty() ? name : clip));
        return s;
    }
    // Refers to the live record, so later events show through it.
    const std::deque<engine::AudioPlayRecord>& Records() { return engine::AudioSystem::Main().records(); }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace audiotest
