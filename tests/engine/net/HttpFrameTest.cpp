// The client inside the frame driver: a request that stalls never holds a
// frame up, and a routine that waits for it resumes when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "LoopbackHttpServer.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// Fetches one address in a routine, as the configuration download does.
class Fetcher : public Component {
public:
    // The scene builder creates the component, so a test has no instance to hand values to; these
    // statics carry the address and time-out in and the result out. They outlive a test, so SetUp
    // resets finished and outcome before the next one.
    static inline std::string url;
    static inline int timeoutSeconds = 0;
    static inline bool finished = false;
    static inline HttpResult outcome = HttpResult::InProgress;
    static inline bool timedOut = false;

protected:
    void Start() override { StartCoroutine(Fetch()); }

    Routine Fetch() {
        HttpRequest request = HttpRequest::Get(url);
        request.SetTimeout(timeoutSeconds);
        request.Send();
        WaitUntil done = request.Wait();
        // The routine is suspended here while frames go on, and the result is read only after the
        // request has ended.
        co_await done;
        outcome = request.result();
        timedOut = request.isTimedOut();
        // Set last, so a loop that sees it true finds outcome and timedOut already filled in.
        finished = true;
    }
};

class HttpFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        DebugConsole::Main().Clear();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("http-frame"), SORVELO_CONTENT_DIR);
        Fetcher::finished = false;
        Fetcher::outcome = HttpResult::InProgress;
        SceneManager::RegisterScene(0, "Net", [](Scene&) { GameObject::Create("Fetcher")->AddComponent<Fetcher>(); });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no frame runs against a
        // server that did not start.
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        // A test whose loop ran out of time can leave its request under way; it is aborted here
        // while the server member still exists, since members are destroyed after TearDown.
        HttpClient::Main().AbortAll();
        SceneManager::ResetForTests();
    }

    sorvelo_test::LoopbackHttpServer server;
};

TEST_F(HttpFrameTest, AStalledRequestNeverHoldsAFrameUp) {
    server.Serve("/stall", sorvelo_test::LoopbackHttpServer::Stalled(5));
    Fetcher::url = server.Url("/stall");
    Fetcher::timeoutSeconds = 1;
    EngineOptions options;
    options.headless = true;
    // More than the loop can use: ten seconds with at least 2 ms of sleep per pass give at most
    // 5000 frames.
    options.frames = 100000;
    Engine engine(options);
    engine.Start();
    double longest = 0;
    int frames = 0;
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!Fetcher::finished && Clock::now() < end) {
        const auto start = Clock::now();
        engine.RunFrame();
        // The clock brackets RunFrame alone, so the sleep below does not count towards the longest
        // frame.
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Fetcher::finished) << "the routine resumed once the time-out ended the request";
    EXPECT_EQ(Fetcher::outcome, HttpResult::NetworkError);
    EXPECT_TRUE(Fetcher::timedOut);
    // One second at about 2 ms per pass is some 500 frames, so 50 leaves tenfold room for a slow
    // machine.
    EXPECT_GT(frames, 50) << "frames kept running through the one-second stall";
    std::printf("longest frame while the request stalled: %.2f ms over %d frames\n", longest * 1000, frames);
    // A few milliseconds at most; the bound leaves room for a loaded, sanitised build.
    EXPECT_LT(longest, 0.1) << "longest frame " << longest << " s";
}

TEST_F(HttpFrameTest, ARoutineGetsItsAnswer) {
    server.Serve("/ok", sorvelo_test::LoopbackHttpServer::Answer(200, "fine"));
    Fetcher::url = server.Url("/ok");
    // Shorter than the ten-second loop, so a time-out would still reach the routine and show up in
    // outcome.
    Fetcher::timeoutSeconds = 5;
    EngineOptions options;
    options.headless = true;
    options.frames = 100000;
    Engine engine(options);
    engine.Start();
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!Fetcher::finished && Clock::now() < end) {
        engine.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Fetcher::finished);
    EXPECT_EQ(Fetcher::outcome, HttpResult::Success);
}

}  // namespace
