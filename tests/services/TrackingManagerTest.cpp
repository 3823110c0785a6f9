/*
 * Checks how a game event travels through TrackingManager to its listeners, the social provider
 * and the game-analytics provider. LogAppEvent first looks at the analytics switch, then tells the
 * listeners, then shortens the name for the design event, and only after that sends to the
 * providers the channel allows. The switch, the listeners and both providers' records are static,
 * so the fixture resets them around each test. Every provider also appends its events to a file in
 * the data folder, which the last test reads back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "../support/ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/GameAnalytics.h"
#include "services/SocialAppEvents.h"
#include "services/TrackingManager.h"

using namespace Nivra;

namespace {

// No game manager here: events carry no "panel", and the manager never
// initialises the game-analytics provider by itself.
class TrackingManagerTest : public ::testing::Test {
protected:
    // The folder is emptied and handed to Application before anything can be logged, so the files
    // hold only this test's events. Static state is put back before the manager is created, and
    // the argument true makes the social provider start out ready.
    void SetUp() override {
        root = sorvelo_test::ProcessTempPath("tracking-test");
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::ConfigureForTests(root, root);
        engine::SceneManager::ResetForTests();
        TrackingManager::UseAnalytics = true;
        TrackingManager::OnLogAppEvent.Clear();
        SocialAppEvents::ResetForTests(true);
        GameAnalytics::ResetForTests();
        manager = engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
    }
    // A test may leave analytics off or listeners attached that refer to its own local variables,
    // so both are undone here before another test can log an event.
    void TearDown() override {
        engine::SceneManager::ResetForTests();
        TrackingManager::UseAnalytics = true;
        TrackingManager::OnLogAppEvent.Clear();
        SocialAppEvents::ResetForTests(false);
        GameAnalytics::ResetForTests();
        std::filesystem::remove_all(root);
    }
    // Lists the names of all game-analytics records in the order they were sent, whatever their
    // kind.
    static std::vector<std::string> DesignNames() {
        std::vector<std::string> names;
        for (const AnalyticsRecord& r : GameAnalytics::Recorded()) names.push_back(r.name);
        return names;
    }
    // A file that doesn't exist gives an empty list, so callers check the number of lines before
    // indexing.
    std::vector<std::string> Lines(const std::string& file) const {
        std::ifstream in(root + "/" + file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string root;
    // Not owned: the component lives in the scene and the pointer is stale after
    // SceneManager::ResetForTests.
    TrackingManager* manager = nullptr;
};

TEST_F(TrackingManagerTest, DesignNames) {
    // Names of up to 16 characters pass unchanged. A longer one with several pieces between
    // hyphens is reduced to its last non-empty piece, so "--only-one-piece-but-long-" gives
    // "long". With a single piece the whole name is cut to its last 16 characters, trailing hyphen
    // included.
    const std::pair<const char*, const char*> cases[] = {
        {"Level duration", "Level duration"},
        {"sixteen_chars_16", "sixteen_chars_16"},
        {"seventeen_chars17", "eventeen_chars17"},
        {"Interstitial_attempt", "rstitial_attempt"},
        {"PlayerCrossTheLine", "ayerCrossTheLine"},
        {"shop-open-BlueHat", "BlueHat"},
        {"a-very-long-piece-after-the-last", "last"},
        {"x-the_last_piece_is_very_long", "piece_is_very_long"},
        {"--only-one-piece-but-long-", "long"},
        {"onepiece_with_trailing-", "e_with_trailing-"},
    };
    for (const auto& [name, design] : cases) {
        // An expected text longer than 16 is cut to its tail first: "piece_is_very_long" has 18
        // characters, so the comparison is with "ece_is_very_long".
        const std::string expected = std::string(design).size() > 16
                                         ? std::string(design).substr(std::string(design).size() - 16)
                                         : design;
        EXPECT_EQ(TrackingManager::trim16(name), expected) << name;
    }
    // A long name made only of hyphens has no piece to take, and trim16 throws rather than return
    // an empty name.
    EXPECT_THROW(TrackingManager::trim16("-----------------"), std::invalid_argument);
}

TEST_F(TrackingManagerTest, ChannelsRouteByTheSocialBit) {
    // Bit 1 alone decides for both providers: 1, 3 and 7 contain it and reach both, while 0, 2 and
    // 4 reach neither.
    struct Case {
        uint32_t channel;
        bool social, design;
    } cases[] = {{1, true, true}, {2, false, false}, {3, true, true}, {4, false, false}, {7, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        SocialAppEvents::ClearRecorded();
        GameAnalytics::ClearRecorded();
        int told = 0;
        // The listener refers to a counter that lives for one turn of the loop, so it has to be
        // removed before the turn ends.
        auto id = TrackingManager::OnLogAppEvent.Add([&](auto&&...) { ++told; });
        TrackingManager::LogAppEvent("Probe", 1.f, nullptr, static_cast<TrackingChannel>(c.channel));
        TrackingManager::OnLogAppEvent.Remove(id);
        EXPECT_EQ(told, 1) << "listeners are told whatever the channel: " << c.channel;
        EXPECT_EQ(SocialAppEvents::Recorded().size(), c.social ? 1u : 0u) << c.channel;
        EXPECT_EQ(GameAnalytics::Recorded().size(), c.design ? 1u : 0u) << c.channel;
    }
}

TEST_F(TrackingManagerTest, ValuesAndDimensions) {
    // The value is optional: an explicit 0 must be recorded as present, while leaving it out must
    // not turn into 0.
    TrackingManager::LogAppEvent("Zero", 0.f);
    TrackingManager::LogAppEvent("None");
    ASSERT_EQ(GameAnalytics::Recorded().size(), 2u);
    EXPECT_EQ(GameAnalytics::Recorded()[0].value, 0.f) << "0 is a value";
    EXPECT_FALSE(GameAnalytics::Recorded()[1].value.has_value());
    ASSERT_EQ(SocialAppEvents::Recorded().size(), 2u);
    EXPECT_TRUE(SocialAppEvents::Recorded()[1].dimensions.empty()) << "no save: no panel";
    EXPECT_EQ(SocialAppEvents::Recorded()[0].name, "Zero");
}

TEST_F(TrackingManagerTest, SocialNotReadyStillSendsTheDesignEvent) {
    // Puts the social provider back to not ready. Its event is dropped, not kept for later, and
    // the design event doesn't depend on it.
    SocialAppEvents::ResetForTests(false);
    TrackingManager::LogAppEvent("PlayerCrossTheLine");
    EXPECT_TRUE(SocialAppEvents::Recorded().empty());
    EXPECT_EQ(DesignNames(), std::vector<std::string>{"ayerCrossTheLine"});
}

TEST_F(TrackingManagerTest, WithoutAnInstanceOnlyTheSocialEventGoes) {
    // Resetting the scenes removes the manager made in SetUp. LogAppEvent is static and still
    // works, but design events need a live instance.
    engine::SceneManager::ResetForTests();
    ASSERT_EQ(TrackingManager::Instance(), nullptr);
    TrackingManager::LogAppEvent("Alone");
    EXPECT_EQ(SocialAppEvents::Recorded().size(), 1u);
    EXPECT_TRUE(GameAnalytics::Recorded().empty());
}

TEST_F(TrackingManagerTest, FailuresNeverReachTheCaller) {
    engine::LogCapture log;
    int later = 0;
    // The throwing listener is added first on purpose: the second must still be called, which
    // shows that each listener's exception is caught and logged on its own.
    TrackingManager::OnLogAppEvent.Add([](auto&&...) { throw std::runtime_error("listener down"); });
    TrackingManager::OnLogAppEvent.Add([&](auto&&...) { ++later; });
    EXPECT_NO_THROW(TrackingManager::LogAppEvent("Goes"));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(SocialAppEvents::Recorded().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "listener down"));
    // Listeners are told before the name is shortened, and shortening fails before the social
    // send. That is why the second listener's count rises to 2 while the social count stays at 1.
    EXPECT_NO_THROW(TrackingManager::LogAppEvent("-----------------"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "has no text between hyphens"));
    EXPECT_EQ(SocialAppEvents::Recorded().size(), 1u) << "a name with no piece is sent nowhere";
    EXPECT_EQ(later, 2) << "but listeners were told";
}

TEST_F(TrackingManagerTest, AnalyticsOffSendsNothing) {
    TrackingManager::UseAnalytics = false;
    int told = 0;
    TrackingManager::OnLogAppEvent.Add([&](auto&&...) { ++told; });
    engine::LogCapture log;
    TrackingManager::LogAppEvent("Hidden", 3.f);
    TrackingManager::TrackStartLevelGAProgression(4);
    manager->Initialize();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(SocialAppEvents::Recorded().empty());
    EXPECT_TRUE(GameAnalytics::Recorded().empty());
    EXPECT_FALSE(manager->initialized());
    EXPECT_FALSE(GameAnalytics::IsInitialized());
    // One line for each of the three calls above: the event, the progression and Initialize.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 3u);
    EXPECT_TRUE(log.Contains("No Event Data Sent, player chose to not use Analytics"));
    EXPECT_TRUE(log.Contains("The player chose not to use Analytics"));
    EXPECT_FALSE(std::filesystem::exists(root + "/" + SocialAppEvents::kFileName));
}

TEST_F(TrackingManagerTest, ProgressionAndResume) {
    // Progression calls work before Initialize has run. The level number becomes part of the name,
    // so 13 is recorded as "Level_13".
    TrackingManager::TrackStartLevelGAProgression(12);
    TrackingManager::TrackFailLevelGAProgression(12);
    TrackingManager::TrackCompleteLevelGAProgression(13);
    ASSERT_EQ(GameAnalytics::Recorded().size(), 3u);
    EXPECT_EQ(GameAnalytics::Recorded()[2].name, "Level_13");
    EXPECT_EQ(GameAnalytics::Recorded()[1].status, ProgressionStatus::Fail);

    manager->OnApplicationPause(false);
    EXPECT_TRUE(SocialAppEvents::Recorded().empty()) << "before Initialize a resume does nothing";
    manager->Initialize();
    EXPECT_TRUE(GameAnalytics::IsInitialized());
    // Makes the social provider not ready again, so that the resume below has something to
    // initialise.
    SocialAppEvents::ResetForTests(false);
    manager->OnApplicationPause(true);
    EXPECT_TRUE(SocialAppEvents::Recorded().empty()) << "pausing does nothing";
    manager->OnApplicationPause(false);
    EXPECT_TRUE(SocialAppEvents::IsInitialized()) << "the resume initialises the social provider";
    // The resume leaves a single record, the activation, and no app event beside it.
    ASSERT_EQ(SocialAppEvents::Recorded().size(), 1u);
    EXPECT_EQ(SocialAppEvents::Recorded()[0].kind, SocialRecord::Kind::Activation);
}

TEST_F(TrackingManagerTest, ProvidersWriteOneJsonLineAnEvent) {
    TrackingManager::Dimensions dims{{"Level", "3"}};
    TrackingManager::LogAppEvent("levelStarted", 3.f, dims);
    // No value and no dimensions: the game-analytics line checked below then has no "value" field
    // at all, rather than a null or a zero.
    TrackingManager::LogAppEvent("ad_banner_clicked", std::nullopt, nullptr, static_cast<TrackingChannel>(7));
    const auto social = Lines(SocialAppEvents::kFileName);
    ASSERT_EQ(social.size(), 2u);
    // The whole line is compared, so the alphabetical order of the fields and the 3.0 form of the
    // number are part of what is checked.
    EXPECT_EQ(social[0], R"({"dimensions":{"Level":"3"},"kind":"appEvent","name":"levelStarted","value":3.0})");
    const auto game = Lines(GameAnalytics::kFileName);
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[1], R"({"kind":"design","name":"d_banner_clicked"})") << "17 letters: the design name loses one";
}

}  // namespace
