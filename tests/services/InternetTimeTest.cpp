// Network time against the loopback server: the sites are its paths.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "services/InternetTime.h"

namespace Nivra {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Server = sorvelo_test::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// Runs the component in a headless engine. A test picks its sites, calls Start, then pumps frames
// until the answer has arrived or a limit has passed. The server answers in real time, while the
// engine's own time advances with its frames.
class InternetTimeTest : public ::testing::Test {
protected:
    // The device clock: a day ahead of the true time, in a zone one hour east.
    const DateTime deviceUtc = DateTime(2026, 3, 10, 9, 30, 0, 0, engine::DateTimeKind::Utc);
    // 9 March, 09:30 UTC. Because the device clock is fixed, a good answer must give an offset of
    // exactly minus one day, with no tolerance.
    const DateTime trueUtc = deviceUtc.AddDays(-1);

    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server.running());
        engine::SceneManager::ResetForTests();
        engine::FrameHooks::ClearForTests();
        engine::DebugConsole::Main().Clear();
        engine::Application::ConfigureForTests(sorvelo_test::ProcessTempPath("internet-time"), SORVELO_CONTENT_DIR);
        engine::WallClock::SetFixedForTests(deviceUtc, TimeSpan::FromHours(1));
        engine::Reachability::Force(engine::ReachabilityMode::Reachable);
        // This only registers how the scene is built. The component comes into being when the
        // engine starts, which leaves a test time to set sites, seed and reachability first.
        engine::SceneManager::RegisterScene(0, "Time", [](engine::Scene&) {
            engine::GameObject::Create("Time")->AddComponent<InternetTime>();
        });
        server.Serve("/good", Server::Answer(200, "", {{"Date", engine::HttpDate::Format(trueUtc)}}));
        // The date here is valid, so only the status 500 can make this site fail.
        server.Serve("/error", Server::Answer(500, "", {{"Date", engine::HttpDate::Format(trueUtc)}}));
        server.Serve("/nodate", Server::Answer(200, "", {{"Date", ""}}));
        server.Serve("/garbage", Server::Answer(200, "", {{"Date", "soon"}}));
        server.Serve("/stall", Server::Stalled(30));
    }
    void TearDown() override {
        // The engine is null when a test stops before Start. It is shut down before the static
        // scene, clock and site state it uses is reset.
        if (engine_) engine_->Shutdown();
        engine_.reset();
        engine::SceneManager::ResetForTests();
        engine::WallClock::Reset();
        engine::Reachability::Force(engine::ReachabilityMode::Auto);
        InternetTime::reputableSites = InternetTime::DefaultSites();
    }

    // Replaces the static site list with loopback URLs. Call it before Start, whose first frame
    // already begins a synchronisation; TearDown puts the default list back.
    void Sites(const std::vector<std::string>& paths) {
        InternetTime::reputableSites.clear();
        for (const std::string& p : paths) InternetTime::reputableSites.push_back(server.Url(p));
    }
    InternetTime& Start() {
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 1000000;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        engine_->RunFrame();  // Start: the first synchronisation begins
        return *InternetTime::Instance();
    }
    // Frames (a little real time each, for the server) until `done`, at most `seconds`.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
        // The steady clock sets the deadline because the wall clock is pinned to a fixed time.
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < end) {
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the last frame counts even if the deadline passed
        // during it.
        return done();
    }
    // There is no sleep here, so engine time runs ahead of real time. Use it to let pauses pass,
    // not to wait for the server.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    // Counts requests to all paths together; CountFor gives the number for one path.
    int Requests() const { return static_cast<int>(server.received().size()); }

    Server server;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(InternetTimeTest, TheDateHeaderCorrectsADeviceClockADayAhead) {
    Sites({"/good"});
    InternetTime& time = Start();
    EXPECT_TRUE(time.Loading());
    EXPECT_FALSE(time.GetInternetTime().has_value()) << "none before the first success";
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    EXPECT_FALSE(time.Loading());
    EXPECT_EQ(time.TicksOffset(), -TimeSpan::TicksPerDay);
    ASSERT_TRUE(time.GetInternetTime().has_value());
    // In the zone one hour east this is 9 March, 10:30.
    EXPECT_EQ(*time.GetInternetTime(), trueUtc.ToLocalTime());
    EXPECT_EQ(server.received().at(0).method, "HEAD");
}

TEST_F(InternetTimeTest, FailingSitesAreSkippedAtOnceWithinOneAttempt) {
    // Four sites, four tries: whatever the random start, every one is asked once.
    Sites({"/error", "/nodate", "/garbage", "/good"});
    InternetTime& time = Start();
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    EXPECT_LT(engine::Time::unscaledTime(), InternetTime::kRetrySeconds) << "no retry pause between sites";
    EXPECT_EQ(server.CountFor("/good"), 1);
    // The count depends on the random start: beginning at "/nodate" takes three requests to reach
    // "/good", beginning at "/good" takes one.
    EXPECT_LE(Requests(), 4);
    EXPECT_EQ(time.TicksOffset(), -TimeSpan::TicksPerDay);
}

TEST_F(InternetTimeTest, FourFailuresWaitFourSecondsThenTryAgain) {
    Sites({"/error"});
    InternetTime& time = Start();
    // The fourth request reaches the server before its answer has been handled. Waiting for
    // Loading to end as well makes sure the attempt is over and the pause has begun.
    ASSERT_TRUE(FramesUntil([&] { return Requests() == 4 && !time.Loading(); }));
    EXPECT_FALSE(time.Synched());
    // Real time of the frame driver: 1/60 s per headless frame.
    Frames(static_cast<int>(InternetTime::kRetrySeconds * 60) - 10);
    EXPECT_EQ(Requests(), 4) << "nothing before the four seconds are over";
    // The same path now succeeds, so the next attempt needs a single request, the fifth.
    server.Serve("/error", Server::Answer(200, "", {{"Date", engine::HttpDate::Format(trueUtc)}}));
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    EXPECT_EQ(Requests(), 5);
}

TEST_F(InternetTimeTest, WithoutNetworkNothingIsSentAndItRetries) {
    engine::Reachability::Force(engine::ReachabilityMode::NotReachable);
    Sites({"/good"});
    InternetTime& time = Start();
    EXPECT_FALSE(time.Loading());
    // 600 frames are ten seconds of engine time, long enough for more than one retry to come due
    // without a request.
    Frames(600);
    EXPECT_EQ(Requests(), 0);
    engine::Reachability::Force(engine::ReachabilityMode::Reachable);
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    EXPECT_EQ(Requests(), 1);
}

TEST_F(InternetTimeTest, AStallEndsAtTheTimeOutAndTheNextSiteAnswers) {
    Sites({"/stall", "/good"});
    // A seed whose first draw starts the rotation at the stalling site.
    int seed = 1;
    // Two sites, so the draw is taken from the same range as the start index, where 0 is "/stall".
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 2) == 0) break;
    }
    // The trial draw has used up the first number. Seeding again lets the component draw that same
    // 0; another draw from the shared generator before it would break the test.
    engine::Random::InitState(seed);
    InternetTime& time = Start();
    const auto start = Clock::now();
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }, 15));
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    // The clock is read after Start has already begun the request, so the measured wait may fall
    // slightly short of the full time-out. The 15 second limit above leaves room for the time-out
    // and the second site.
    EXPECT_GE(waited, InternetTime::kRequestTimeoutSeconds - 0.5);
    EXPECT_EQ(server.CountFor("/stall"), 1);
    EXPECT_EQ(server.CountFor("/good"), 1);
}

TEST_F(InternetTimeTest, APauseForgetsTheTimeUntilTheResumeSynchronisesAgain) {
    Sites({"/good"});
    InternetTime& time = Start();
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    engine_->SetPaused(true);
    // The time is withheld as soon as the pause is set, with no frame run in between.
    EXPECT_FALSE(time.GetInternetTime().has_value());
    EXPECT_TRUE(time.Loading());
    engine_->SetPaused(false);
    ASSERT_TRUE(FramesUntil([&] { return time.Synched(); }));
    // One request from the start and one from the resume.
    EXPECT_EQ(Requests(), 2);
}

TEST_F(InternetTimeTest, MachineTimeAnswersTheDeviceClock) {
    // Sites is not called here, so the default list is in place; being unreachable keeps the test
    // from sending requests to it.
    engine::Reachability::Force(engine::ReachabilityMode::NotReachable);
    InternetTime& time = Start();
    time.UseMachineTime = true;
    ASSERT_TRUE(time.GetInternetTime().has_value());
    // The device's 10 March, 10:30 local time, with no correction by a day.
    EXPECT_EQ(*time.GetInternetTime(), deviceUtc.ToLocalTime());
}

}  // namespace
}  // namespace Nivra
