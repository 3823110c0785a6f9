// The shipped sample configuration through the real game scene: read from
// its file at start-up, it places the player in a panel, changes the level's
// chunk count, the sky colour, the ice values and sets a working hook; the
// console's DumpConfig shows it and SetPanel moves the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/FileUtil.h"
#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "frame/GameController.h"
#include "frame/GameScene.h"
#include "gameplay/IceCube.h"
#include "gameplay/PlayerController.h"
#include "remoteconfig/ConfigManager.h"

namespace {

using Nivra::ConfigManager;
using Nivra::GameController;

// All of this is process-wide state that outlives a test's engine, so it is emptied both before a
// test builds its world and after the engine is gone.
void ResetWorld() {
    engine::SceneManager::ResetForTests();
    engine::FrameHooks::ClearForTests();
    engine::TweenManager::Main().Clear();
    engine::DelayedCalls::Main().Clear();
    engine::DebugConsole::Main().Clear();
}

// Runs the whole game headless in a temporary data folder. SetUp starts the engine, tests step it
// by hand with Frames, and TearDown undoes the static state the run touched.
class SampleConfigGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        engine::Input::Reset();
        dir_ = sorvelo_test::ProcessTempPath("sample-config-game");
        // Tests of one process share this path, so a configuration cache left by an earlier one
        // must not be found at start-up.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
        engine::SceneManager::RegisterScene(Nivra::GameScene::kBuildIndex, Nivra::GameScene::kName,
                                            [](engine::Scene& scene) { Nivra::GameScene::Build(scene); });
        if (StartWithTheSampleFile()) Start("config/sample.cfg");  // under the content folder
    }
    // SetUp asks this before starting the engine; a fixture that answers false begins with no
    // engine and must call Start itself.
    virtual bool StartWithTheSampleFile() const { return true; }
    void Start(const std::string& configFile) {
        // Start-up reads this name, so it has to be set before the engine starts. An empty name
        // means no file, which leaves the cache as the source.
        ConfigManager::DefaultConfigFile = configFile;
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        options.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        Frames(1);
    }
    void TearDown() override {
        // The engine may already be gone: the cache test shuts down its first one itself and could
        // fail before it starts the second.
        if (engine_) engine_->Shutdown();
        engine_.reset();
        ResetWorld();
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        // The file name and the parsed panels are static too. The cache test expects no panels
        // after a start without configuration, so nothing may remain from a test that ran before
        // it.
        ConfigManager::DefaultConfigFile.clear();
        ConfigManager::ParseConfig("");
        std::filesystem::remove_all(dir_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    struct Look {
        int chunks;
        int ice;
        engine::Color sky;
    };
    // A failed ASSERT leaves only this helper, not the calling test; the trace tells which panel
    // was being checked.
    void ExpectPanel(const std::string& panel, const Look& look) {
        SCOPED_TRACE(panel);
        GameController* game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(Nivra::GameManagerBase::IsGameInitialized());
        EXPECT_EQ(game->Save->ABTestPanel, panel);
        // An exact count can be expected because the panel sets the minimum and maximum alike, as
        // Cool does with 12 and 12.
        EXPECT_EQ(game->NBChunks, look.chunks);
        EXPECT_EQ(game->PlateformStartCapacity, look.ice);
        // This value comes from the global set, so it is the same in both panels.
        EXPECT_FLOAT_EQ(game->CollectibleValue, 1.5f);
        Nivra::PlayerController* player = game->playerReference.Get();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->IceBucket.Get(), nullptr);
        // The capacity must have reached the live bucket as well as the controller's setting.
        EXPECT_EQ(player->IceBucket->PlateformCapacity(), look.ice);
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_EQ(engine::Camera::main()->backgroundColor, look.sky);
    }

    // Built before SetUp runs, so it also holds the start-up messages; declared first, it is
    // destroyed after the engine.
    engine::LogCapture log_;
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
};

// Compared with ==, so these must give exactly the floats that the sample's colours give.
const engine::Color kWarm(0.99f, 0.84f, 0.64f, 1);
const engine::Color kBoost(1, 0.55f, 0.45f, 1);
const engine::Color kCool(0.78f, 0.9f, 1, 1);

TEST_F(SampleConfigGameTest, TheSamplePlacesThePlayerAndChangesTheLiveGame) {
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Loading config from file"));
    ASSERT_EQ(ConfigManager::Panels().size(), 2u);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u) << "the sample parses and applies cleanly";
    // Checked before any SetPanel, so it must hold for whichever panel the draw gave.
    EXPECT_TRUE(log_.Contains("CFG sample: panel applied, big prize 1.5m"));

    // Whichever panel the draw gave, SetPanel moves the player to each in turn.
    ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Warm"), engine::ConsoleStatus::Ok);
    Frames(2);
    ExpectPanel("Warm", {6, 80, kWarm});
    // The panel's hook runs every frame: the sky reddens in boost.
    GameController::Instance()->_inBoost = true;
    Frames(1);
    EXPECT_EQ(engine::Camera::main()->backgroundColor, kBoost);
    GameController::Instance()->_inBoost = false;
    Frames(1);
    // The hook must also restore the panel's own colour once the boost ends.
    EXPECT_EQ(engine::Camera::main()->backgroundColor, kWarm);

    ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Cool"), engine::ConsoleStatus::Ok);
    Frames(2);
    ExpectPanel("Cool", {12, 30, kCool});
    GameController::Instance()->_inBoost = true;
    Frames(1);
    // A hook left over from Warm would turn the sky to kBoost here.
    EXPECT_EQ(engine::Camera::main()->backgroundColor, kCool) << "no hook in this panel";
    // The log was not cleared on the way, so this covers start-up and both panel changes.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

// Without a file, start-up reads the cache that the last good download left.
class CachedConfigGameTest : public SampleConfigGameTest {
protected:
    bool StartWithTheSampleFile() const override { return false; }
};

TEST_F(CachedConfigGameTest, TheCacheOfTheLastDownloadIsReadAtStartUp) {
    Start("");
    ASSERT_TRUE(Nivra::GameManagerBase::IsGameInitialized());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "No configuration loaded"));
    EXPECT_TRUE(ConfigManager::Panels().empty());
    // The first engine must be gone before the next starts, but the data folder stays, so the
    // cache written in between is there for the second start.
    engine_->Shutdown();
    engine_.reset();

    ConfigManager::SaveToCache(engine::FileUtil::ReadAll(std::string(SORVELO_CONTENT_DIR) + "/config/sample.cfg").value());
    // Without this, messages of the first start could satisfy the check below.
    log_.Clear();
    Start("");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Loading config from cyphered cache"));
    ASSERT_EQ(ConfigManager::Panels().size(), 2u);
    ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Cool"), engine::ConsoleStatus::Ok);
    Frames(2);
    ExpectPanel("Cool", {12, 30, kCool});
}

TEST_F(SampleConfigGameTest, DumpConfigShowsTheGlobalSetAndThePlayersPanel) {
    // A fixed panel keeps the expected text independent of the draw.
    ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Cool"), engine::ConsoleStatus::Ok);
    Frames(2);
    log_.Clear();
    ASSERT_EQ(engine::DebugConsole::Main().Execute("DumpConfig false"), engine::ConsoleStatus::Ok);
    ASSERT_FALSE(log_.Lines().empty());
    // The whole dump is one log entry with line breaks inside it, so the last entry's text is all
    // of it.
    const std::string& dump = log_.Lines().back().text;
    // The global set comes first, then the player's panel alone. No line break follows "run
    // hello", so the MinChunkNB entry continues on that same line.
    EXPECT_EQ(dump,
              "config global:\n"
              "  game.CollectibleValue = 1.5\n"
              "panel Cool:\n"
              "  config Announce:\n"
              "    <Script hello>    run hello"
              "  game.MinChunkNB = 12\n"
              "  game.MaxChunkNB = 12\n"
              "  game.PlateformStartCapacity = 30\n"
              "  sky.backgroundColor = new Color(0.78, 0.9, 1, 1)\n");
    log_.Clear();
    ASSERT_EQ(engine::DebugConsole::Main().Execute("DumpConfig true"), engine::ConsoleStatus::Ok);
    // With true the dump also holds the panel the player is not in: Warm appears although Cool was
    // set.
    EXPECT_NE(log_.Lines().back().text.find("panel Warm:\n  config ShortLevels:\n    game.MinChunkNB = 6\n"),
              std::string::npos);
}

}  // namespace
