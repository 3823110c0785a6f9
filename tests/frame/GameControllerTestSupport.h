#pragma once
// A headless run of the game scene for the game-manager and controller tests:
// a temporary data folder, the real scene builder (optionally adjusted after
// it ran), an engine stepped frame by frame, and recorders of the app events
// and level events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/runtime/Engine.h"
#include "services/DeviceLanguage.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frame/GameController.h"
#include "frame/GameScene.h"
#include "frame/LoadingScene.h"
#include "remoteconfig/ConfigManager.h"
#include "services/Corvane.h"
#include "services/GameAnalytics.h"
#include "services/GDPRManager.h"
#include "services/NetworkStatus.h"
#include "services/PlayerData.h"
#include "services/SimulatedAdNetwork.h"
#include "services/SocialAppEvents.h"
#include "services/TrackingManager.h"

namespace Nivra::testing {

// One app event as the tracking listeners saw it (before "panel" is added).
struct AppEvent {
    std::string name;
    std::optional<float> value;
    TrackingManager::Dimensions dimensions;
    TrackingChannel channel = TrackingChannel::Default;
};

// Every app event that reached the tracking listeners, in order.
class AppEventRecorder {
public:
    AppEventRecorder() {
        id_ = TrackingManager::OnLogAppEvent.Add(
            [this](const std::string& name, std::optional<float> value, const TrackingManager::Dimensions* dims,
                   TrackingChannel tc) { events.push_back({name, value, dims ? *dims : TrackingManager::Dimensions{}, tc}); });
    }
    ~AppEventRecorder() { TrackingManager::OnLogAppEvent.Remove(id_); }
    AppEventRecorder(const AppEventRecorder&) = delete;
    AppEventRecorder& operator=(const AppEventRecorder&) = delete;

    int Count(const std::string& name) const {
        int n = 0;
        for (const AppEvent& e : events) n += e.name == name;
        return n;
    }
    const AppEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::vector<AppEvent> events;

private:
    engine::SubscriptionId id_ = 0;
};

// The four level events, as "Started", "Ended=3", ... in raise order.
class LevelEventRecorder {
public:
    explicit LevelEventRecorder(GameController& game) {
        Hook(game.OnLevelStarted, "Started");
        Hook(game.OnLevelEnded, "Ended");
        Hook(game.OnLevelFailed, "Failed");
        Hook(game.OnCrossTheLine, "Cross");
    }
    std::vector<std::string> events;

private:
    void Hook(LevelEvent& event, std::string name) {
        event.Add([this, name](std::optional<float> v) {
            events.push_back(v ? name + "=" + engine::NumberText::Format(*v) : name);
        });
    }
};

class GameRunTest : public ::testing::Test {
protected:
    // Runs after the game scene was built, before its first frame.
    static inline std::function<void()> afterBuild;

    void SetUp() override {
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        engine::DebugConsole::Main().Clear();
        engine::Input::Reset();
        engine::Application::ConfigureForTests(dir.path(), SORVELO_CONTENT_DIR);
        TrackingManager::UseAnalytics = true;
        GameAnalytics::ResetForTests();
        SocialAppEvents::ResetForTests(false);
        Corvane::Instance()->ResetForTests();
        SimulatedAdNetwork::Instance().Reset();
        NetworkStatus::SetReachable(true);
        SetDeviceLanguageForTests(SupportedLanguage::English);
        ConfigManager::ParseConfig("");  // the parsed configuration is process-wide
        afterBuild = nullptr;
        acceptConsent = true;
        GDPRManager::ResetForTests();
        // The shipped scene list: the run starts in the loading scene, which
        // leads on to the game scene before the first frame.
        LoadingScene::Register();
        engine::SceneManager::RegisterScene(GameScene::kBuildIndex, GameScene::kName, [](engine::Scene& scene) {
            GameScene::Build(scene);
            if (afterBuild) afterBuild();
        });
    }

    void TearDown() override {
        StopEngine();
        engine::SceneManager::ResetForTests();
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        ConfigManager::ParseConfig("");
        afterBuild = nullptr;
    }

    // A player who accepted before: the loading scene goes straight on to the
    // game. Tests of the consent windows clear acceptConsent.
    void AcceptConsentUnlessRecorded() {
        if (acceptConsent && !dir.Has(PlayerData::kFileName))
            dir.Write(PlayerData::kFileName, R"({"hasAccepted":true,"personalisedAds":true,"analyticsOn":true})");
    }

    void StartEngine(int frames = 100000) {
        AcceptConsentUnlessRecorded();
        engine::EngineOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = dir.path();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
    }
    // Quits as the app does (quit callbacks, then teardown).
    void StopEngine() {
        if (!engine_) return;
        engine_->Shutdown();
        engine_.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    // Frames until `done` holds, at most `limit`; returns whether it held.
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine_->RunFrame();
        }
        return done();
    }
    // A started game with its start-up complete.
    GameController& StartedGame() {
        StartEngine();
        Frames(1);
        GameController* game = GameController::Instance();
        EXPECT_TRUE(game && GameManagerBase::IsGameInitialized());
        return *game;
    }

    static NivraSave& Save() { return *GameController::GameSave(); }

    TempDir dir;
    // Whether StartEngine writes an accepted consent record when there is none.
    bool acceptConsent = true;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace Nivra::testing
