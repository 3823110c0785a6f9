// The shipped game started against a configuration served on loopback, as
// the --config-url flag does: the download is parsed, applied to the live
// game and cached; with the server failing or the device offline, the cached
// configuration plays.
#include <chrono>
#include <thread>

#include "../frame/GameControllerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"

namespace Nivra::testing {
namespace {

using sorvelo_test::LoopbackHttpServer;

class ConfigDownloadGameTest : public GameRunTest {
protected:
    void TearDown() override {
        GameRunTest::TearDown();
        engine::HttpClient::Main().AbortAll();
        // Reachability and the default address are static and would carry over: a forced offline
        // mode or a leftover address would change how the next test's game starts.
        engine::Reachability::Force(engine::ReachabilityMode::Auto);
        ConfigManager::DefaultConfigUrl.clear();
    }
    // Starts the game with `url` as the run's address; frames until start-up is done.
    GameController& StartWith(const std::string& url) {
        // The address has to be in place before the engine starts, because the game uses it while
        // starting up.
        ConfigManager::DefaultConfigUrl = url;
        StartEngine();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto loaded = [] {
            return ConfigManager::Instance() && ConfigManager::Instance()->IsLoaded() && GameManagerBase::IsGameInitialized();
        };
        // The limit is real time, so a start that hangs ends in the failed checks below instead of
        // a stuck run; the 1 ms pause leaves the server time to answer between frames.
        while (!loaded() && std::chrono::steady_clock::now() < end) {
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(GameManagerBase::IsGameInitialized());
        EXPECT_TRUE(ConfigManager::Instance()->IsLoaded());
        return *GameController::Instance();
    }
    // Frames until the game (rebuilt by a panel change, which downloads again) has `chunks` chunks.
    bool PlaysWithChunks(int chunks) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            // Asked for again on each turn, because a rebuild replaces the controller and a
            // pointer kept from before RunFrame could point to a destroyed one.
            GameController* game = GameController::Instance();
            // Checked before a frame is run, so a game that already has the wanted chunks returns
            // at once.
            if (game && GameManagerBase::IsGameInitialized() && game->NBChunks == chunks) return true;
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Visiting both panels makes the result independent of the draw: if Warm was drawn, the first
    // command finds 6 chunks already there and the second must bring 12; if Cool was drawn, both
    // commands must change the game.
    void ExpectCoolPanelPlays() {
        ASSERT_EQ(ConfigManager::Panels().size(), 2u);
        // Whichever panel was drawn, the player moves to each in turn.
        ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Warm"), engine::ConsoleStatus::Ok);
        EXPECT_TRUE(PlaysWithChunks(6));
        ASSERT_EQ(engine::DebugConsole::Main().Execute("SetPanel Cool"), engine::ConsoleStatus::Ok);
        EXPECT_TRUE(PlaysWithChunks(12));
        EXPECT_EQ(GameController::Instance()->PlateformStartCapacity, 30);
    }

    LoopbackHttpServer server;
    engine::LogCapture log;
    // Read while the fixture is built; value() throws when the file is missing, so the test fails
    // before its body runs.
    const std::string sample = engine::FileUtil::ReadAll(std::string(SORVELO_CONTENT_DIR) + "/config/sample.cfg").value();
};

TEST_F(ConfigDownloadGameTest, TheServedSampleIsPlayedAndCached) {
    ASSERT_TRUE(server.running());
    server.Serve("/sample.cfg", LoopbackHttpServer::Answer(200, sample));
    // This reference is good only until the first panel change rebuilds the game, so it is not
    // used after ExpectCoolPanelPlays.
    GameController& game = StartWith(server.Url("/sample.cfg"));
    EXPECT_EQ(game.ConfigUrl, server.Url("/sample.cfg"));
    // Has to be counted before the panels are changed, as a change downloads again. The count goes
    // by path, though the request's target also carries the cb number.
    EXPECT_EQ(server.CountFor("/sample.cfg"), 1);
    EXPECT_FALSE(log.Contains("Loading config from cyphered cache"));
    EXPECT_TRUE(log.Contains("CFG sample: panel applied, big prize 1.5m")) << "the player's panel was applied";
    EXPECT_FLOAT_EQ(game.CollectibleValue, 1.5f);
    ExpectCoolPanelPlays();
    EXPECT_EQ(ConfigManager::Decrypt(engine::FileUtil::ReadAll(ConfigManager::CacheFile()).value()), sample);
}

TEST_F(ConfigDownloadGameTest, AFailingServerPlaysTheCache) {
    ConfigManager::SaveToCache(sample);  // what an earlier start downloaded
    server.Serve("/sample.cfg", LoopbackHttpServer::Answer(500, "oops"));
    StartWith(server.Url("/sample.cfg"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading config : HTTP/1.1 500"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading config from cyphered cache"));
    ExpectCoolPanelPlays();
}

TEST_F(ConfigDownloadGameTest, OfflineAnInternetAddressIsNotTriedAndTheCachePlays) {
    ConfigManager::SaveToCache(sample);
    engine::Reachability::Force(engine::ReachabilityMode::NotReachable);
    StartWith("https://config.example.invalid/sample.cfg");
    // A request that was tried and failed would have logged this error, so its absence shows that
    // the offline check comes first.
    EXPECT_FALSE(log.Contains("Error loading config"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading config from cyphered cache"));
    ExpectCoolPanelPlays();
}

TEST_F(ConfigDownloadGameTest, WithoutAnAddressOrACacheTheGameStartsUnconfigured) {
    StartWith("");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No configuration loaded"));
    EXPECT_TRUE(ConfigManager::Panels().empty());
    // With no address the server, though it is there, must not have been asked.
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(ConfigDownloadGameTest, OfflineOnAFirstStartNothingIsLoadedAndTheGameStarts) {
    engine::Reachability::Force(engine::ReachabilityMode::NotReachable);
    StartWith("https://config.example.invalid/sample.cfg");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No configuration loaded"));
    EXPECT_TRUE(ConfigManager::Panels().empty());
}

}  // namespace
}  // namespace Nivra::testing
