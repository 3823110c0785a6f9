// The download routine against a loopback server, run by the frame driver:
// plain and encrypted downloads parsed and cached, every failure (error
// statuses, cut bodies, closed connections, a refused address, the game-clock
// time-out, a text that fails to parse) logged and answered from the cache.
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "ConfigTestSupport.h"
#include "LoopbackHttpServer.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "remoteconfig/ConfigCipher.h"

namespace {

using Nivra::ConfigManager;
using sorvelo_test::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

std::string ReadData(const std::string& name) {
    return engine::FileUtil::ReadAll(std::string(SORVELO_TEST_DATA_DIR) + "/" + name).value_or("");
}

// Ends without a line break, and CachedText must give back exactly these bytes.
const char* kCached = "panel Cached\nTuning.Chunks = 3";

class ConfigDownloadTest : public cfgtest::ConfigTest {
protected:
    void SetUp() override {
        cfgtest::ConfigTest::SetUp();
        // Scenes and frame hooks are kept process-wide, so another test's scene 0 has to go before
        // this one is registered.
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        dir_ = sorvelo_test::ProcessTempPath("config-download");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
        // LoadOnStart is off so that the component does not begin a load of its own; the coroutine
        // started in Download is then the only one, and the counts of requests and errors belong
        // to it.
        engine::SceneManager::RegisterScene(0, "Download", [](engine::Scene&) {
            engine::GameObject::Create("Config")->AddComponent<ConfigManager>()->LoadOnStart = false;
        });
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        // The engine is null in a test that stopped before its first Download. It goes down before
        // the requests are aborted and the data folder it uses is removed.
        if (engine_) engine_->Shutdown();
        engine_.reset();
        engine::HttpClient::Main().AbortAll();
        engine::SceneManager::ResetForTests();
        std::filesystem::remove_all(dir_);
        cfgtest::ConfigTest::TearDown();
    }

    // Runs the download of `url` to its end; `delta` is the game time each frame adds.
    ConfigManager& Download(const std::string& url, float delta = 1.0f / 60.0f) {
        engine::EngineOptions options;
        options.headless = true;
        // More frames than the loop below can use: with at least 1 ms of sleep per frame, 20 s
        // allow at most 20,000, so IsLoaded or the time limit ends the run.
        options.frames = 1000000;
        options.headlessDelta = delta;
        options.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        ConfigManager* config = ConfigManager::Instance();
        EXPECT_NE(config, nullptr);
        config->StartCoroutine(config->DownloadConfig(url));
        const auto end = Clock::now() + std::chrono::seconds(20);
        // Game time grows by delta with each frame while this limit is in real time, so a test can
        // let the game's own time-out pass quickly by raising delta.
        while (!config->IsLoaded() && Clock::now() < end) {
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(config->IsLoaded());
        return *config;
    }
    // A missing file gives a marker of its own, so that it can't be mistaken for a cached empty
    // text, which one test expects.
    static std::string CachedText() {
        std::optional<std::string> bytes = engine::FileUtil::ReadAll(ConfigManager::CacheFile());
        return bytes ? ConfigManager::Decrypt(*bytes) : std::string("<no cache>");
    }

    LoopbackHttpServer server;
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ConfigDownloadTest, APlainDownloadIsParsedAndCached) {
    // The last hex escape ends at "p" because that is no hex digit; a text starting with a letter
    // from a to f would be swallowed by the escape and needs a split literal.
    server.Serve("/game.cfg", LoopbackHttpServer::Answer(200, "\xEF\xBB\xBFpanel Web 10\nTuning.Chunks = 7"));
    Download(server.Url("/game.cfg"));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Web:\n  Tuning.Chunks = 7\n");
    EXPECT_EQ(CachedText(), "panel Web 10\nTuning.Chunks = 7") << "the cache holds the text without its mark";
    EXPECT_TRUE(Errors().empty());
    // The request carried a cache buster in range.
    ASSERT_EQ(server.received().size(), 1u);
    const std::string target = server.received()[0].target;
    // rfind from position 0 can match only at the very start, so this is a test for the prefix. It
    // also makes the cut at 13 below valid, the length of "/game.cfg?cb=".
    ASSERT_EQ(target.rfind("/game.cfg?cb=", 0), 0u) << target;
    const int cb = std::stoi(target.substr(13));
    EXPECT_GE(cb, 0);
    EXPECT_LT(cb, ConfigManager::kCacheBusterRange);

    // The next start finds the server gone: the cached download plays.
    engine_->Shutdown();
    engine_.reset();
    // Without this the Web panel would still be in the static state from the first download, and
    // the dump below would prove nothing about the cache.
    ConfigManager::ParseConfig("");
    server.Serve("/game.cfg", LoopbackHttpServer::Answer(404));
    Download(server.Url("/game.cfg"));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Web:\n  Tuning.Chunks = 7\n");
}

TEST_F(ConfigDownloadTest, AnAddressWithAQueryGetsTheBusterAfterAnAmpersand) {
    server.Serve("/cfg", LoopbackHttpServer::Answer(200, ""));
    Download(server.Url("/cfg?app=sorvelo"));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].target.rfind("/cfg?app=sorvelo&cb=", 0), 0u) << server.received()[0].target;
    // An empty text is a configuration too: parsed empty and cached.
    EXPECT_TRUE(ConfigManager::Panels().empty());
    EXPECT_EQ(CachedText(), "");
}

TEST_F(ConfigDownloadTest, ABinDownloadIsDecryptedThenCachedAsItsText) {
    server.Serve("/game.bin", LoopbackHttpServer::Answer(200, ReadData("golden.bin")));
    Download(server.Url("/game.bin"));
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Gold:\n  Tuning.Chunks = 9\n");
    EXPECT_EQ(CachedText(), ReadData("golden.txt"));
    EXPECT_EQ(engine::FileUtil::ReadAll(ConfigManager::CacheFile()).value_or(""), ReadData("golden.bin"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigDownloadTest, OnlyALowerCaseBinIsDecrypted) {
    // Served as text under a capitalised name: parsed as it arrives.
    server.Serve("/game.BIN", LoopbackHttpServer::Answer(200, "panel Plain"));
    Download(server.Url("/game.BIN"));
    // Taken for cipher text, this 11-byte body would not be a whole block and would fail to
    // decrypt, and with no cache to turn to the list would be empty.
    ASSERT_EQ(ConfigManager::Panels().size(), 1u);
    EXPECT_EQ(ConfigManager::Panels()[0]->Name, "Plain");
}

TEST_F(ConfigDownloadTest, FailedDownloadsLeaveTheCacheAndAreAnsweredFromIt) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Route route;
        const char* error;  // the start of the logged reason
    };
    // The bodies sent with 404 and 500 would parse, so a status that was ignored would show up as
    // a panel named Bad.
    const Case cases[] = {
        {"404", LoopbackHttpServer::Answer(404, "panel Bad"), "Error loading config : HTTP/1.1 404"},
        {"500", LoopbackHttpServer::Answer(500, "panel Bad"), "Error loading config : HTTP/1.1 500"},
        {"truncated", LoopbackHttpServer::Truncated("panel Bad\nTuning.Chunks = 1\n", 8), "Error loading config : "},
        {"closed", LoopbackHttpServer::ClosedEarly(), "Error loading config : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::SaveToCache(kCached);
        const std::string before = engine::FileUtil::ReadAll(ConfigManager::CacheFile()).value();
        server.Serve("/game.cfg", c.route);
        // The errors of the case before would otherwise add to the count of one expected below.
        Log().Clear();
        Download(server.Url("/game.cfg"));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(Errors()[0].rfind(c.error, 0), 0u) << Errors()[0];
        // For the truncated and closed cases the check above covers only the fixed prefix; this
        // one demands that something follows it.
        EXPECT_GT(Errors()[0].size(), std::string("Error loading config : ").size()) << "a reason is given";
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "Loading config from cyphered cache"));
        EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Cached:\n  Tuning.Chunks = 3\n");
        EXPECT_EQ(engine::FileUtil::ReadAll(ConfigManager::CacheFile()).value(), before) << "the cache is untouched";
        engine_->Shutdown();
        engine_.reset();
    }
}

TEST_F(ConfigDownloadTest, AnAddressTheClientRefusesIsAnErrorToo) {
    // Plain http to another host never leaves the machine.
    Download("http://config.example.invalid/game.cfg");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Error loading config : ", 0), 0u);
    EXPECT_TRUE(ConfigManager::Panels().empty()) << "no cache yet: nothing loaded";
}

TEST_F(ConfigDownloadTest, AnAnswerLaterThanEightGameSecondsIsAbortedForTheCache) {
    ConfigManager::SaveToCache(kCached);
    server.Serve("/slow.cfg", LoopbackHttpServer::Stalled(30, "panel Late"));
    const auto start = Clock::now();
    // A quarter second of game time per frame: 8 s pass in 33 frames, long
    // before the client's own 8 real seconds.
    Download(server.Url("/slow.cfg"), 0.25f);
    // The client's own limit would take 8 real seconds, so an end within 7 can't have come from
    // it.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 7.0) << "the game clock ended it";
    // Comparing the whole list also rules out a second error logged for the aborted request.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error loading config : Timeout Abortion"});
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Cached:\n  Tuning.Chunks = 3\n");
    EXPECT_EQ(CachedText(), kCached);
}

TEST_F(ConfigDownloadTest, ATextThatFailsToParseKeepsTheCache) {
    ConfigManager::SaveToCache(kCached);
    // "x.y" is no version, so the parse throws, and neither the panel New nor its Chunks value may
    // remain.
    server.Serve("/game.cfg", LoopbackHttpServer::Answer(200, "panel New 10 minversion-x.y\nTuning.Chunks = 1"));
    Download(server.Url("/game.cfg"));
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("Failed parsing web config : ", 0), 0u) << Errors()[0];
    EXPECT_EQ(ConfigManager::DumpText(true), "config global:\npanel Cached:\n  Tuning.Chunks = 3\n")
        << "the cache is parsed again from scratch";
    EXPECT_EQ(CachedText(), kCached);
    // A ".bin" that is not cipher text goes the same way.
    Log().Clear();
    engine_->Shutdown();
    engine_.reset();
    // These 20 bytes are not a whole number of 16-byte blocks, so decryption fails before there is
    // any text to parse.
    server.Serve("/game.bin", LoopbackHttpServer::Answer(200, "not encrypted at all"));
    Download(server.Url("/game.bin"));
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("Failed parsing web config : ", 0), 0u) << Errors()[0];
    EXPECT_EQ(CachedText(), kCached);
}

}  // namespace
