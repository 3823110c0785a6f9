// The shipped game started against loopback servers for the configuration
// and the remote-variable service: the service is asked before the first
// scene, its variables are stored, and the configuration's script binds them
// into the live game. A hostile value and a service that is down change
// nothing but log lines.
#include <chrono>
#include <thread>

#include "../frame/GameControllerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneManager.h"
#include "remoteconfig/OrvathConfigMapper.h"
#include "remoteconfig/orvath/Config.h"
#include "remoteconfig/orvath/Constants.h"
#include "remoteconfig/orvath/Fetcher.h"

namespace Nivra::testing {
namespace {

using sorvelo_test::LoopbackHttpServer;
using TarvikGames::Orvath::Config;
using TarvikGames::Orvath::Constants;
using TarvikGames::Orvath::Fetcher;

// Runs the whole chain from service answer to live game object. One loopback server plays both the
// configuration host and the variable service, and SetUp points both addresses at it before the
// engine starts. Each test sets the service's answers and calls Started, which runs frames until
// the configuration is loaded and the game initialised, then reads the controller, the preferences
// and the log. The script below adds its callback before it calls Apply, so the callback's log
// line shows the values after binding.
const char* kBindingConfig = R"cfg(// binds remote variables
#alias game GameController.Instance
#script
void OnRemote() { Debug.Log("remote variables applied, ice " + game.PlateformStartCapacity.ToString()); }
OrvathConfigMapper.Instance.AfterOrvathApply.AddCallback(OnRemote);
OrvathConfigMapper.Instance.Bind("i_ice", "game.PlateformStartCapacity");
OrvathConfigMapper.Instance.Bind("F_COLLECT", "game.CollectibleValue = $val * 2");
OrvathConfigMapper.Instance.Bind("S_HOSTILE", "Debug.Log($val)");
OrvathConfigMapper.Instance.Apply();
#endscript
)cfg";

class OrvathGameTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        engine::PlayerPrefs::ReloadForTests();
        Config::ResetForTests();
        // This only registers the launch. The requests go out once the engine starts, so answers a
        // test serves after SetUp are still in time.
        Config::RegisterLaunch();  // as the executable does, before the first scene
        Constants::HostAddressOverride = server.Url("");
        server.Serve("/game.cfg", LoopbackHttpServer::Answer(200, kBindingConfig));
        ConfigManager::DefaultConfigUrl = server.Url("/game.cfg");
    }
    void TearDown() override {
        GameRunTest::TearDown();
        // Ends transfers still under way while the server member exists; it is destroyed only
        // after TearDown.
        engine::HttpClient::Main().AbortAll();
        ConfigManager::DefaultConfigUrl.clear();
        Constants::HostAddressOverride.clear();
        Config::ResetForTests();
        engine::PlayerPrefs::ReloadForTests();
    }
    GameController& Started() {
        StartEngine();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto loaded = [] {
            return ConfigManager::Instance() && ConfigManager::Instance()->IsLoaded() && GameManagerBase::IsGameInitialized();
        };
        // Loading advances only as frames run, so the loop drives them itself. The short sleep
        // leaves time for the server to answer, and the 20 second limit turns a stuck load into a
        // failed check instead of a hang.
        while (!loaded() && std::chrono::steady_clock::now() < end) {
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(GameManagerBase::IsGameInitialized());
        return *GameController::Instance();
    }

    LoopbackHttpServer server;
    engine::LogCapture log;
};

TEST_F(OrvathGameTest, RemoteVariablesAreFetchedStoredAndBoundIntoTheLiveGame) {
    server.Serve("/tkappfirsttime", LoopbackHttpServer::Answer(200, R"({"res":{"s_id":"012","I_ICE":77}})"));
    // The S_HOSTILE text closes the quote and the call in Debug.Log($val) and then sets the
    // capacity to 1. The capacity of 77 below shows that this never ran.
    server.Serve("/tkappeverytime",
                 LoopbackHttpServer::Answer(
                     200, R"({"res":{"s_id":"034","F_COLLECT":1.25,)"
                          R"("S_HOSTILE":"x\"); GameController.Instance.PlateformStartCapacity = 1; //"}})"));
    GameController& game = Started();
    // The id joins 000, 012 and 034 into 000012034, which reads as the number 12034.
    EXPECT_EQ(Config::NTESTING_ID(), 12034);
    EXPECT_EQ(engine::PlayerPrefs::GetString("DV_I_ICE"), "77");
    EXPECT_EQ(game.PlateformStartCapacity, 77);
    // The expression doubles the stored value: 1.25 * 2 = 2.5.
    EXPECT_FLOAT_EQ(game.CollectibleValue, 2.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Orvath binding > DV_S_HOSTILE refused ("));
    EXPECT_TRUE(log.Contains("remote variables applied, ice 77")) << "the event ran after the bindings";
    // The fetcher's object is hidden and outlives the loading scene.
    ASSERT_NE(Fetcher::instance, nullptr);
    EXPECT_TRUE(Fetcher::instance->gameObject()->IsHidden());
    EXPECT_TRUE(Fetcher::instance->gameObject()->survivesSceneLoads());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), GameScene::kBuildIndex);
}

TEST_F(OrvathGameTest, AServiceThatIsDownChangesNothingButTheLog) {
    server.Serve("/tkappfirsttime", LoopbackHttpServer::ClosedEarly());
    server.Serve("/tkappeverytime", LoopbackHttpServer::Answer(500, "down"));
    GameController& game = Started();
    EXPECT_EQ(game.PlateformStartCapacity, 50) << "the design-time value";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Orvath binding > DV_I_ICE not found"));
    // This message comes from the first-time request, whose connection is closed early. The 500
    // given to the other request is an answer, and is reported with its status text instead.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "with message NETWORK_ERROR."));
    // The event after Apply fires even when no variable was found, so the callback reports the
    // untouched 50.
    EXPECT_TRUE(log.Contains("remote variables applied, ice 50"));
    EXPECT_EQ(Config::NTESTING_ID(), 0);
}

}  // namespace
}  // namespace Nivra::testing
