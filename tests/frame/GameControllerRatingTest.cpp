// Between-level gates: the interstitial request, the rating prompt, the
// placement filter and the URL hit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameControllerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/net/HttpClient.h"
#include "services/AdsManager.h"
#include "ui/IdleUI.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class GameControllerRatingTest : public GameRunTest {
protected:
    // One fixed moment for the whole suite: the gates compare ages in minutes and hours, and a
    // running clock would make the exact limits impossible to hit.
    const DateTime now = DateTime(2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(GameControllerRatingTest, RatingGatesTable) {
    // The clock is fixed before the game starts, so that times noted during the start-up belong to
    // the same moment.
    ClockGuard clock(now, TimeSpan::FromHours(2));
    GameController& game = StartedGame();
    struct Case {
        const char* what;
        double installMinutesAgo, startMinutesAgo, reviewHoursAgo;
        bool reviewedThisVersion, online, shown;
    };
    // After the first row, each row shuts exactly one gate and leaves the others open, so a prompt
    // that appears names the gate that failed. An age of exactly 15 minutes still refuses; only
    // more than that opens.
    const Case cases[] = {
        {"every gate open", 20, 5, 48, false, true, true},
        {"reviewed in this version", 20, 5, 48, true, true, false},
        {"installed 10 minutes ago", 10, 5, 48, false, true, false},
        {"installed exactly 15 minutes ago", 15, 5, 48, false, true, false},
        {"running for 2 minutes", 20, 2, 48, false, true, false},
        {"prompted 23 hours ago", 20, 5, 23, false, true, false},
        {"offline", 20, 5, 48, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every field is set again for each row, because a prompt that was shown has changed the
        // review time to the present.
        game.Save->InstallTime = now.AddMinutes(-c.installMinutesAgo);
        game.Save->LastReviewTime = now.AddHours(-c.reviewHoursAgo);
        game.Save->LastReviewedVersion =
            c.reviewedThisVersion ? std::optional<std::string>(engine::Application::version()) : std::nullopt;
        game.SetStartTimeForTests(now.AddMinutes(-c.startMinutesAgo));
        NetworkStatus::SetReachable(c.online);
        // Answers a prompt that an earlier row left open, so that an open message further down can
        // only be the one of this row.
        IdleUI::Instance()->AnswerMessage(false);
        const DateTime reviewBefore = game.Save->LastReviewTime;
        EXPECT_EQ(game.TryShowingRating(), c.shown);
        EXPECT_EQ(IdleUI::Instance()->OpenMessage() != nullptr, c.shown);
        if (c.shown) {
            EXPECT_EQ(game.Save->LastReviewTime, now);
            EXPECT_EQ(IdleUI::Instance()->OpenMessage()->Description(), "Do you like Sorvelo?");
        } else {
            // A refused prompt must not restart the interval, or each attempt would push the next
            // prompt further away.
            EXPECT_EQ(game.Save->LastReviewTime, reviewBefore);
        }
    }
}

TEST_F(GameControllerRatingTest, WithoutAUIFrameThePromptIsNotCountedAsShown) {
    ClockGuard clock(now, TimeSpan::FromHours(0));
    GameController& game = StartedGame();
    game.Save->InstallTime = now.AddMinutes(-20);
    game.SetStartTimeForTests(now.AddMinutes(-5));
    // Destroying takes effect with the next frame, which is why one frame runs before the instance
    // is checked.
    engine::Object::Destroy(IdleUI::Instance()->gameObject());
    Frames(1);
    ASSERT_EQ(IdleUI::Instance(), nullptr);
    engine::LogCapture log;
    // Read after the frame was removed and right before the call, so that a difference could only
    // come from the attempt itself.
    const std::string onDisk = dir.Read("save.json");
    EXPECT_FALSE(game.TryShowingRating()) << "the end screen then falls back to the interstitial";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no UI frame"));
    EXPECT_EQ(game.Save->LastReviewTime, DateTime::MinValue()) << "the interval does not start";
    EXPECT_EQ(dir.Read("save.json"), onDisk) << "nothing written";
}

TEST_F(GameControllerRatingTest, AcceptingStoresTheVersionAndOpensTheStorePage) {
    ClockGuard clock(now, TimeSpan::FromHours(0));
    GameController& game = StartedGame();
    AppEventRecorder events;
    game.AndroidPlayStoreURL = "https://store.example/app";
    // Without the native review, accepting leads straight to the store page, and the address can
    // be checked without running a frame.
    game.UseAndroidNativeReview = false;
    game.Save->InstallTime = now.AddDays(-1);
    game.SetStartTimeForTests(now.AddMinutes(-10));
    ASSERT_TRUE(game.TryShowingRating());
    ASSERT_TRUE(IdleUI::Instance()->AnswerMessage(true));
    EXPECT_EQ(game.Save->LastReviewedVersion, engine::Application::version());
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.example/app");
    ASSERT_NE(events.Last("AcceptedRating"), nullptr);
    EXPECT_EQ(events.Last("AcceptedRating")->dimensions.at("result"), "True");
    // The version has to be on disk as well: kept in memory only, it would be lost with the next
    // start and the question asked again.
    EXPECT_NE(dir.Read("save.json").find(engine::Application::version()), std::string::npos);
    EXPECT_FALSE(game.TryShowingRating()) << "never again in this version";
}

TEST_F(GameControllerRatingTest, DecliningOnlyReports) {
    ClockGuard clock(now, TimeSpan::FromHours(0));
    GameController& game = StartedGame();
    AppEventRecorder events;
    game.Save->InstallTime = now.AddDays(-1);
    game.SetStartTimeForTests(now.AddMinutes(-10));
    ASSERT_TRUE(game.TryShowingRating());
    IdleUI::Instance()->AnswerMessage(false);
    // Declining stores no version, so this gate stays open and only the interval holds back the
    // next prompt.
    EXPECT_FALSE(game.Save->LastReviewedVersion.has_value());
    EXPECT_EQ(events.Last("AcceptedRating")->dimensions.at("result"), "False");
}

TEST_F(GameControllerRatingTest, TheNativeReviewFallsBackToTheStorePage) {
    ClockGuard clock(now, TimeSpan::FromHours(0));
    GameController& game = StartedGame();
    game.AndroidPlayStoreURL = "https://store.example/review";
    game.Save->InstallTime = now.AddDays(-1);
    game.SetStartTimeForTests(now.AddMinutes(-10));
    ASSERT_TRUE(game.TryShowingRating());
    IdleUI::Instance()->AnswerMessage(true);
    // The native review gets two frames to give up and open the page, unlike the direct way above,
    // which is checked right after the answer.
    Frames(2);
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.example/review");
}

TEST_F(GameControllerRatingTest, InterstitialsWaitForTheFirstLevelGate) {
    GameController& game = StartedGame();
    struct Case {
        int level;
        bool handedOn;
    };
    // Level 2 is the first to be handed on. The return value says whether the request went to the
    // ad manager; the callback says whether an ad was shown, and that is false in every row.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{9, true}}) {
        Save().LevelIdx = c.level;
        // An optional tells a callback that was never called from one that was called with false.
        // It is checked right after the request, with no frame between, so the answer has to come
        // at once.
        std::optional<bool> answer;
        engine::LogCapture log;
        EXPECT_EQ(game.TryShowInterstitial([&](bool ok) { answer = ok; }), c.handedOn) << c.level;
        ASSERT_TRUE(answer.has_value()) << "the callback always hears back here";
        EXPECT_FALSE(*answer) << "just started: the first interstitial is still in its cool-down";
        // Handed on: the ad manager was asked at the between-levels placement.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Show Interstitial : betweenLevels"), c.handedOn ? 1u : 0u);
    }
    // The placement's first letter is lowered and a suffix added, so the code may write the name
    // either way.
    EXPECT_EQ(AdsManager::InterstitialName("BetweenLevels"), "betweenLevelsInterstitial");
}

TEST_F(GameControllerRatingTest, PlacementFilter) {
    GameController& game = StartedGame();
    EXPECT_TRUE(game.ShouldISBeDisplayed("betweenLevels"));
    EXPECT_TRUE(game.ShouldISBeDisplayed(""));
    // Setting the pattern alone changes nothing: the filter is built from it once and stays in use
    // until it is built again.
    game.ISRegexPattern = "^shop";
    game.GDPRPopupAccepted();  // rebuilds the filter as initialisation does
    EXPECT_TRUE(game.ShouldISBeDisplayed("shopExit"));
    EXPECT_FALSE(game.ShouldISBeDisplayed("betweenLevels"));
    engine::LogCapture log;
    // An unclosed group and character class cannot be compiled, so the error appears while the
    // filter is built and not at the first placement.
    game.ISRegexPattern = "([";
    game.GDPRPopupAccepted();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a valid pattern"));
    EXPECT_FALSE(game.ShouldISBeDisplayed("betweenLevels")) << "a broken filter lets nothing through";
    // Look-behind works; a filter that would backtrack for ever gives up on that placement only.
    game.ISRegexPattern = "(?<=^level)s|^(\\w+\\s?)*$";
    game.GDPRPopupAccepted();
    // The first alternative finds an "s" with "level" from the start of the name right before it,
    // which fits "levels".
    EXPECT_TRUE(game.ShouldISBeDisplayed("levels"));
    log.Clear();
    // The nested repetition can split 3000 letters in a vast number of ways, and the final "!"
    // makes each of them fail. The search is given up, logged as an error and treated as no match.
    EXPECT_FALSE(game.ShouldISBeDisplayed(std::string(3000, 'a') + "!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "interstitial filter failed"));
    // The second alternative accepts a name made of word characters only, so the same filter still
    // works after it gave up on another name.
    EXPECT_TRUE(game.ShouldISBeDisplayed("betweenLevels"));
}

TEST_F(GameControllerRatingTest, HitUrlGoesThroughTheHttpClientAndFollowsTheRatio) {
    GameController& game = StartedGame();
    sorvelo_test::LoopbackHttpServer server;
    ASSERT_TRUE(server.running());
    // An answer of 500 shows that the status does not matter: the test later demands that no error
    // was logged.
    server.Serve("/hit", sorvelo_test::LoopbackHttpServer::Answer(500, "ignored"));
    engine::LogCapture log;
    // A ratio of 1 sends the request and 0 never does, so neither check depends on chance.
    game.HitURL(server.Url("/hit"), 1);
    game.HitURL(server.Url("/never"), 0);
    game.HitURL("http://example.org/plain", 1);
    game.HitURL("file:///etc/passwd", 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "the two refused addresses";
    // The frames poll the client; the error answer is ignored.
    for (int i = 0; i < 2000 && server.CountFor("/hit") == 0; ++i) {
        Frames(1);
        // The server answers in real time, while frames without drawing pass almost at once;
        // without the sleep the 2000 rounds could be over before the request arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server counts a request when it comes in, which may be before the client has finished
    // with the answer, so the release is waited for separately.
    for (int i = 0; i < 2000 && engine::HttpClient::Main().RunningCount() > 0; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.CountFor("/hit"), 1);
    EXPECT_EQ(server.CountFor("/never"), 0);
    EXPECT_EQ(engine::HttpClient::Main().RunningCount(), 0u) << "released once done";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Nivra::testing
