// The services start-up and the level flow lean on, in their smallest form.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameControllerTestSupport.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "services/AdsManager.h"
#include "services/SimulatedAdNetwork.h"
#include "services/LocalizationManager.h"
#include "services/NotificationManager.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {
namespace {

// Exercises the services around the game one at a time: the choice of test panel, app events, ads,
// notifications and localisation. Each test starts the whole game and then calls a service
// directly, checking its answer, its records or the log. Much of the state is process-wide, such
// as the parsed configuration, the simulated ad network and the analytics switch. What has to
// shape the start-up, like the ad script or the debug language, is therefore set before the game
// starts, and the rest after it.
class GameManagerServicesTest : public GameRunTest {};

TEST_F(GameManagerServicesTest, DecidePanelTable) {
    StartedGame();
    struct Case {
        const char* config;
        std::string previous, decided;
    };
    // A known previous panel is kept, an unknown one falls back to the first defined, and only
    // "NotSet" leads to a draw. The draw rows give one panel odds of 0, so their result is certain
    // without a seed.
    const Case cases[] = {
        {"", "NotSet", "NotSet"},  // no panels: the previous one stays
        {"", "Old", "Old"},
        {"panel A 1\npanel B 1", "B", "B"},     // defined: kept
        {"panel A 1\npanel B 1", "Gone", "A"},  // no longer defined: the first
        {"panel A 0\npanel B 5", "NotSet", "B"},  // a new player: drawn by the odds
        {"panel A 3\npanel B 0", "NotSet", "A"},
    };
    for (const Case& c : cases) {
        ConfigManager::ParseConfig(c.config);
        EXPECT_EQ(ConfigManager::DecidePanel(c.previous), c.decided) << c.previous;
    }
    // The draw follows the odds.
    ConfigManager::ParseConfig("panel A 1\npanel B 3");
    // The fixed seed makes the draws repeatable. Odds of 1 to 3 give B a share of 3 / 4 = 0.75;
    // over 4000 draws the standard error is about 0.007, so 0.04 leaves ample room.
    engine::Random::InitState(1);
    int b = 0;
    for (int i = 0; i < 4000; ++i) b += ConfigManager::DecidePanel("NotSet") == "B";
    EXPECT_NEAR(b / 4000.0, 0.75, 0.04);
}

TEST_F(GameManagerServicesTest, AppEventsCarryThePanelAndRespectTheSwitch) {
    StartedGame();
    GameController::Instance()->Save->ABTestPanel = "P1";
    AppEventRecorder events;
    int thrown = 0;
    auto throwing = TrackingManager::OnLogAppEvent.Add([&](auto&&...) {
        ++thrown;
        throw std::runtime_error("listener down");
    });
    engine::LogCapture log;
    // Drops the events recorded during start-up, so that the count of one below covers the probe
    // alone.
    SocialAppEvents::ClearRecorded();
    // A named variable, because LogAppEvent writes the panel into the caller's own dimensions. It
    // does so after the listeners have run, which is why the recorder's copy has no "panel".
    TrackingManager::Dimensions mine{{"k", "v"}};
    TrackingManager::LogAppEvent("Probe", 2.5f, mine);
    // Removed at once, so the later events do not throw as well.
    TrackingManager::OnLogAppEvent.Remove(throwing);
    ASSERT_EQ(events.Count("Probe"), 1);
    EXPECT_EQ(events.Last("Probe")->dimensions.count("panel"), 0u) << "listeners see the event as given";
    EXPECT_EQ(events.Last("Probe")->dimensions.at("k"), "v");
    EXPECT_EQ(events.Last("Probe")->value, 2.5f);
    EXPECT_EQ(mine.at("panel"), "P1") << "the caller's own dimensions get the panel";
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "listener down"));
    ASSERT_EQ(SocialAppEvents::Recorded().size(), 1u) << "a throwing listener does not stop the event";
    EXPECT_EQ(SocialAppEvents::Recorded()[0].dimensions.at("panel"), "P1");

    TrackingManager::UseAnalytics = false;
    // Clears the earlier lines, so the message looked for below can only come from the events sent
    // with the switch off.
    log.Clear();
    TrackingManager::LogAppEvent("Hidden");
    GameAnalytics::NewDesignEvent("HiddenDesign");
    TrackingManager::UseAnalytics = true;
    EXPECT_EQ(events.Count("Hidden"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No Event Data Sent, player chose to not use Analytics"));
    for (const AnalyticsRecord& r : GameAnalytics::Recorded()) EXPECT_NE(r.name, "HiddenDesign");
}

TEST_F(GameManagerServicesTest, InterstitialGatesAnswerFalseWhenNothingShows) {
    // A network with nothing to fill: no interstitial is loaded, no rewarded video ready.
    SimulatedAdNetwork& network = SimulatedAdNetwork::Instance();
    // Scripted before the game starts, so loading already meets an empty network. The load time of
    // a million seconds also outlasts the few frames run here.
    network.Reset();
    network.settings.loadSeconds = 1e6f;
    network.Script(AdKind::Interstitial, {AdOutcome::NoFill});
    network.Script(AdKind::Rewarded, {AdOutcome::NoFill});
    StartedGame();
    Frames(3);
    AdsManager& ads = *AdsManager::Instance();
    std::vector<bool> answers;
    GameController::Instance()->Save->ShowAds = false;
    // Asked once with ads switched off in the save and once with them on but none loaded. Both
    // must answer false, since a caller waiting for the callback would otherwise never go on.
    ads.ShowInterstitial("betweenLevels", [&](bool ok) { answers.push_back(ok); }, true);
    GameController::Instance()->Save->ShowAds = true;
    ads.ShowInterstitial("betweenLevels", [&](bool ok) { answers.push_back(ok); }, true);
    ads.ShowInterstitial("betweenLevels", nullptr, false);  // no callback: nothing to call
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    ads.ShowRewarded("revive", [&](bool ok) { answers.push_back(ok); });
    // No frame runs between the request and this check, so the refusal has to arrive before
    // ShowRewarded returns.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers.back()) << "no rewarded video ready";
    EXPECT_FALSE(ads.IsInAd());
    EXPECT_EQ(network.CountCalls("ShowInsterstitial"), 0u);
    // The network is a shared singleton, so its script is dropped once the test is done with it.
    network.Reset();
}

TEST_F(GameManagerServicesTest, NotificationTextsSplitIntoTitleAndBody) {
    StartedGame();
    NotificationManager& n = *NotificationManager::Instance();
    const engine::DateTime at(2026, 1, 2, 9, 30, 0, 0, engine::DateTimeKind::Local);
    engine::LogCapture log;
    n.ScheduleNotification("Body only", at, false);
    n.ScheduleNotification("Title|Body", at, true);
    // One bar separates title from body, and without a bar the product name becomes the title. Two
    // bars are rejected with an error in the log, so three calls leave two pending entries.
    n.ScheduleNotification("a|b|c", at, false);
    ASSERT_EQ(n.Pending().size(), 2u);
    EXPECT_EQ(n.Pending()[0].title, engine::Application::productName());
    EXPECT_EQ(n.Pending()[0].body, "Body only");
    EXPECT_EQ(n.Pending()[1].title, "Title");
    EXPECT_EQ(n.Pending()[1].body, "Body");
    // The last argument asks for a daily repeat; the entry scheduled without it has no interval at
    // all.
    EXPECT_EQ(n.Pending()[1].repeatInterval, engine::TimeSpan::FromHours(24));
    EXPECT_FALSE(n.Pending()[0].repeatInterval.has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Push Notification text"));
    int refreshes = 0;
    n.OnRefreshPushNotification.Add([&] { ++refreshes; });
    engine_->SetPaused(true);
    engine_->SetPaused(false);
    // One refresh for the pause and one for the resume.
    EXPECT_EQ(refreshes, 2);
    // Every pause or resume cancels the pending reminders; the plan schedules its own.
    for (const LocalNotification& p : n.Pending()) EXPECT_NE(p.body, "Body only");
    EXPECT_GE(n.Pending().size(), 10u) << "the plan's ten reminders (and a short-term one when due)";
}

TEST_F(GameManagerServicesTest, LocalisedTextsAndSkinNames) {
    StartedGame();
    EXPECT_EQ(LocalizationManager::FormatPattern("{0} and {1}, {0}", {"a", "b"}), "a and b, a");
    // An index without an argument, a name in place of a number and an unclosed brace all stay in
    // the text as written, and none of them raises an error.
    EXPECT_EQ(LocalizationManager::FormatPattern("{2} {x} {", {"a"}), "{2} {x} {") << "malformed: left as it is";
    EXPECT_EQ(GameManagerBase::STRING_YES, "Yes");
    EXPECT_EQ(GameManagerBase::STRING_LIKEMSG, "Do you like Sorvelo?") << "replaced at initialisation";
    EXPECT_EQ(GameController::FormatLocNotification("Notif1"), "Sorvelo|It is getting cold in here \u2744\uFE0F\U0001F976");
    EXPECT_EQ(GameController::Instance()->_notifications.size(), 5u);
    // Surrounding spaces and letter case are ignored and the skin's proper spelling comes back, or
    // nothing for an unknown name. The index lookup below is strict, so typed input has to pass
    // through here first: " ice " becomes "Ice", which is index 0, while "ice" alone gives -1.
    EXPECT_EQ(ShopManager::CheckName(" ice "), "Ice");
    EXPECT_EQ(ShopManager::CheckName("BASE"), "Base");
    EXPECT_FALSE(ShopManager::CheckName("Lava").has_value());
    EXPECT_EQ(ShopManager::GetSkinIndexWithName("Ice"), 0);
    EXPECT_EQ(ShopManager::GetSkinIndexWithName("ice"), -1) << "exact names only";
    EXPECT_EQ(GameController::gdpr_zones().size(), 30u);
    EXPECT_EQ(GameController::gdpr_zones().back(), "GB");
    EXPECT_FALSE(GameManagerBase::IsGDPRRegion());
    EXPECT_FALSE(GameManagerBase::GDPRConsentGiven());
}

TEST_F(GameManagerServicesTest, TheShippedGameSpeaksTheChosenLanguage) {
    // As the debug command leaves it for the next start.
    engine::PlayerPrefs::SetString(LocalizationManager::kDebugLanguagePref, "French");
    engine::PlayerPrefs::Save();
    // The language is settled during start-up, so the preference must already be stored. It wins
    // over the device language, which SetUp has set to English.
    StartedGame();
    ASSERT_NE(LocalizationManager::Instance(), nullptr);
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage, SupportedLanguage::French);
    EXPECT_EQ(GameManagerBase::STRING_YES, "Oui");
    EXPECT_EQ(GameManagerBase::STRING_LIKEMSG, "Vous aimez Sorvelo\u00A0?") << "typography: a no-break space";
    // Text returns the pattern with its placeholder; filling in the level number is a separate
    // step.
    EXPECT_EQ(LocalizationManager::Text("LevelX"), "Niveau {0}");
    // The span is 0 days, 2 hours, 5 minutes and 0 seconds, and the parts that are zero are left
    // out of the text.
    EXPECT_EQ(LocalizationManager::Instance()->LocalizeTime(engine::TimeSpan(0, 2, 5, 0)), "2 heures 5 minutes");
    // Removes the stored choice, so it does not outlast this test.
    engine::PlayerPrefs::DeleteKey(LocalizationManager::kDebugLanguagePref);
}

}  // namespace
}  // namespace Nivra::testing
