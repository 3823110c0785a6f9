// The ad manager, the SDK's events and our simulated network, run in the
// shipped game scene: pacing, lifecycles of each outcome, IsInAd, the
// availability back-off, the banner rule and the resume rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/popups/PopUpInfo.h"
#include "../frame/GameControllerTestSupport.h"
#include "services/AdsEventListener.h"
#include "services/AdsManager.h"
#include "services/CorvaneEvents.h"
#include "services/LocalizationManager.h"
#include "services/SimulatedAdNetwork.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "ui/IdleUI.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

// Runs each test in the started game with two separate times. The ad manager's cool-down reads the
// fixture's own clock, which moves when a test adds to it, while loading, countdowns and retries
// run on with the frames. A test can therefore jump minutes of pacing without running them, and
// can run frames without changing the pacing.
class AdsTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        SimulatedAdNetwork::Instance().Reset();
        // Without interaction a shown ad runs to its end by itself, which FinishAd depends on. The
        // tables below set this again after each Reset of theirs.
        SimulatedAdNetwork::Instance().settings.interactive = false;
        now = 1000;
        AdsManager::clockForTests = [this] { return now; };
    }
    void TearDown() override {
        GameRunTest::TearDown();
        // The clock is a static hook whose lambda holds this fixture, so it has to be cleared
        // before the fixture goes. The base class tears the game down first, while the clock still
        // works.
        AdsManager::clockForTests = nullptr;
        SimulatedAdNetwork::Instance().Reset();
    }

    AdsManager& Ads() {
        AdsManager* ads = AdsManager::Instance();
        EXPECT_NE(ads, nullptr);
        return *ads;
    }
    static GenericSaveBase& Root() { return *GameController::Instance()->GetSave(); }
    SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Instance(); }

    // Frames until the ad in progress is over and IsInAd has cleared.
    void FinishAd() {
        // Both conditions are needed because IsInAd outlasts a completed ad by a quarter of a
        // second. An ad asked for within that time would be taken as a second one. The limit of
        // 600 frames is 10 s at 1/60 s a frame.
        ASSERT_TRUE(FramesUntil([&] { return !Network().AdOpen() && !Ads().IsInAd(); }, 600));
    }
    // A few frames so the physics step refreshes the ready flag.
    void Settle() { Frames(3); }

    // Counts the design events with exactly this name among the records kept so far. A table that
    // wants a count for one row clears the records first.
    static int Designs(const std::string& name) {
        int n = 0;
        for (const AnalyticsRecord& r : GameAnalytics::Recorded())
            n += r.kind == AnalyticsRecord::Kind::Design && r.name == name;
        return n;
    }

    // In seconds. Frames do not move it, so the cool-down sees exactly the time a test adds.
    double now = 1000;
};

// Callbacks as they arrive.
struct Answers {
    // A list and not a flag, so that no answer, one answer and a repeated answer can be told
    // apart.
    std::vector<bool> got;
    AdsManager::AdCompleteCallback Callback() {
        // The callback points back at this object, which therefore has to live until the ad has
        // answered.
        return [this](bool success) { got.push_back(success); };
    }
};

// Each row restarts the cool-down, moves the clock and the level by set amounts, asks once, and
// checks whether the ad opened. Refusals are answered false inside the call; a shown ad answers
// true once it is over.
TEST_F(AdsTest, PacingTable) {
    // The pattern decides which placements may show at all. "revive" does not match it, so it is
    // refused even when forced.
    afterBuild = [] { GameController::Instance()->ISRegexPattern = "^(betweenLevels|star)$"; };
    GameController& game = StartedGame();
    (void)game;
    struct Case {
        const char* name;
        bool afterAnAd;  // cool-down from a shown ad, else from start-up (with the first-ad offset)
        double seconds;
        int levels;
        bool force;
        // Replaces the usual 60 s wait for this one ask; empty keeps that wait.
        std::optional<float> overrideDelay;
        bool showAds;
        const char* placement;
        bool loaded;
        bool shown;
    };
    // The wait must be more than 60 s. From start-up the count begins at 30, so 30 s later it
    // stands at 60 and is not due, and 31 s later at 61 and is. After an ad it begins at 0, so 61
    // s are needed. Apart from time, 100 levels make an ad due, and 99 do not.
    const Case cases[] = {
        {"10 s after start: cool-down", false, 10, 0, false, {}, true, "betweenLevels", true, false},
        {"30 s after start: equal is not due", false, 30, 0, false, {}, true, "betweenLevels", true, false},
        {"31 s after start: due", false, 31, 0, false, {}, true, "betweenLevels", true, true},
        {"60 s after an ad: not due", true, 60, 0, false, {}, true, "betweenLevels", true, false},
        {"61 s after an ad: due", true, 61, 0, false, {}, true, "betweenLevels", true, true},
        {"99 levels: not due", true, 5, 99, false, {}, true, "betweenLevels", true, false},
        {"100 levels: due", true, 5, 100, false, {}, true, "betweenLevels", true, true},
        {"force skips time and levels", true, 0.5, 0, true, {}, true, "star", true, true},
        {"force, ads off", true, 0.5, 0, true, {}, false, "star", true, false},
        {"force, filtered placement", true, 0.5, 0, true, {}, true, "revive", true, false},
        {"force, not loaded", true, 0.5, 0, true, {}, true, "star", false, false},
        {"due, not loaded", false, 31, 0, false, {}, true, "betweenLevels", false, false},
        {"ads off", false, 31, 0, false, {}, false, "betweenLevels", true, false},
        {"filtered placement", false, 31, 0, false, {}, true, "revive", true, false},
        {"override 0: any positive time", true, 0.5, 0, false, 0.0f, true, "betweenLevels", true, true},
        {"override 120 holds longer", true, 90, 0, false, 120.0f, true, "betweenLevels", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().Reset();
        Network().settings.interactive = false;
        // A NoFill together with a load time of 1e6 s leaves no interstitial ready for the whole
        // row.
        if (!c.loaded) {
            Network().settings.loadSeconds = 1e6f;
            Network().Script(AdKind::Interstitial, {AdOutcome::NoFill});
        }
        // The cool-down restarts at level 5 and the level is raised afterwards, so the manager
        // sees exactly c.levels levels gone by.
        Save().LevelIdx = 5;
        Root().ShowAds = c.showAds;
        Ads().ResetInterstitialCoolDown(!c.afterAnAd);
        // The ready flag is refreshed by the physics step, so a few frames have to pass after the
        // network was reset. They do not add to c.seconds, because the test clock stands still
        // meanwhile.
        Settle();
        now += c.seconds;
        Save().LevelIdx = 5 + c.levels;
        Answers answers;
        Ads().ShowInterstitial(c.placement, answers.Callback(), c.force, c.overrideDelay);
        // No frame runs between the ask and these checks: the decision and the stop of the game's
        // time both happen inside the call.
        EXPECT_EQ(Network().AdOpen(), c.shown);
        EXPECT_EQ(Ads().IsInAd(), c.shown);
        if (c.shown) {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_TRUE(answers.got.empty());
            FinishAd();
            EXPECT_EQ(answers.got, std::vector<bool>{true});
            // A shown ad records its level, from which the next count of levels starts.
            EXPECT_EQ(Ads().LastAdLevel(), 5 + c.levels);
        } else {
            EXPECT_EQ(answers.got, std::vector<bool>{false});
        }
        EXPECT_NE(engine::Time::timeScale(), 0.0f);
        Root().ShowAds = true;
    }
}

TEST_F(AdsTest, InterstitialNameAndAttemptEvent) {
    StartedGame();
    // The first letter is lowered and "Interstitial" is appended, so a placement written with
    // either case gives one event name.
    EXPECT_EQ(AdsManager::InterstitialName("BetweenLevels"), "betweenLevelsInterstitial");
    EXPECT_EQ(AdsManager::InterstitialName("x"), "xInterstitial");
    AppEventRecorder events;
    Settle();
    Answers answers;
    // Forced, because the cool-down has not run out this soon after the start.
    Ads().ShowInterstitial("BetweenLevels", answers.Callback(), true);
    const AppEvent* attempt = events.Last("Interstitial_attempt");
    ASSERT_NE(attempt, nullptr);
    EXPECT_EQ(attempt->dimensions.at("placement"), "betweenLevelsInterstitial");
    // A second ask while one runs is dropped: no answer for it.
    Answers dropped;
    Ads().ShowInterstitial("star", dropped.Callback(), true);
    FinishAd();
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_TRUE(dropped.got.empty());
    // Shown and closed both complete it: recorded once.
    EXPECT_EQ(Designs("Interstitials:ShowSucceeded:" + std::to_string(Save().LevelIdx)), 1);
    EXPECT_EQ(events.Count("ad_interstitial_shown"), 1);
    // The dropped ask does not reach the network either.
    EXPECT_EQ(Network().CountCalls("ShowInsterstitial"), 1u);
}

TEST_F(AdsTest, RewardedLifecycleScripts) {
    StartedGame();
    struct Case {
        const char* name;
        std::vector<AdOutcome> script;
        bool available;
        bool popup;  // the "VideoFailed" message opens and is answered
        std::vector<bool> answers;
        int rewardedSeen;
        const char* closedEvent;  // the close's design event, or none
    };
    // The last part of the close event is the level, 0 here. The middle part is the placement,
    // which is empty when the reward came before the close and still "revive" when the player
    // closed too early.
    const Case cases[] = {
        {"fill", {AdOutcome::Fill}, true, false, {true}, 1, "Rewarded::Closed:0"},
        {"reward then close", {AdOutcome::RewardThenClose}, true, false, {true}, 1, "Rewarded::Closed:0"},
        {"close before reward", {AdOutcome::CloseBeforeReward}, true, false, {false}, 0, "Rewarded:revive:Closed:0"},
        {"fail", {AdOutcome::Fail}, true, true, {false}, 0, nullptr},
        {"no fill", {AdOutcome::NoFill}, false, false, {false}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().Reset();
        Network().settings.interactive = false;
        // With loads this slow no further video arrives during the row, so the scripted outcome is
        // the one being tested and the no-fill row stays unavailable.
        Network().settings.loadSeconds = 1e6f;
        Network().Script(AdKind::Rewarded, c.script);
        // The closed and failed events are expected once per row, and some rows share a name, so
        // earlier records have to go.
        GameAnalytics::ClearRecorded();
        Save().LevelIdx = 0;
        // The save lives on through the rows, so each row checks the difference and not the total.
        const int seenBefore = GameController::Instance()->GetSave()->RewardedAdSeen;
        EXPECT_EQ(Ads().IsRewardedAdAvailable(), c.available);
        Answers answers;
        Ads().ShowRewarded("revive", answers.Callback());
        if (c.available && !c.popup) {
            EXPECT_TRUE(Ads().IsInAd());
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        }
        // A failed show ends inside the call: the game's time runs again at once, but the answer
        // and IsInAd wait until the player has answered the message.
        if (c.popup) {
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            ASSERT_TRUE(UIController::Instance()->OpenMessage() != nullptr);
            EXPECT_EQ(UIController::Instance()->OpenMessage()->Description(),
                      LocalizationManager::Text("VideoFailed"));
            EXPECT_TRUE(answers.got.empty());
            EXPECT_TRUE(Ads().IsInAd());
            EXPECT_TRUE(UIController::Instance()->AnswerMessage(true));
            EXPECT_EQ(Designs("Rewarded:revive:Failed:0"), 1);
        }
        FinishAd();
        // Half a second more, in which a second answer would turn up in the list.
        Frames(30);
        EXPECT_EQ(answers.got, c.answers);
        EXPECT_EQ(GameController::Instance()->GetSave()->RewardedAdSeen - seenBefore, c.rewardedSeen);
        if (c.closedEvent) {
            EXPECT_EQ(Designs(c.closedEvent), 1);
        }
        EXPECT_EQ(engine::Time::timeScale() != 0.0f, true);
    }
}

// The answer to a close is given at the end of its frame, so that a reward raised in the same
// frame still counts. Here a frame ends between the two, and the reward is too late.
TEST_F(AdsTest, ARewardReportedAfterTheCloseFrameCountsNothing) {
    StartedGame();
    Settle();
    Answers answers;
    Network().settings.loadSeconds = 1e6f;
    Ads().ShowRewarded("revive", answers.Callback());
    // The close alone in its frame: false at its end; the late reward finds the ad over.
    CorvaneEvents::onRewardedVideoAdClosedEvent.Raise();
    Frames(1);
    CorvaneEvents::onRewardedVideoAdRewardedEvent.Raise(VideoAdReward{});
    Frames(1);
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_EQ(GameController::Instance()->GetSave()->RewardedAdSeen, 0);
    // The events were raised by hand, so the network's own ad still has to be closed.
    Network().Close();
}

// The counterpart of the test before: no frame ends between reward and close, so together they
// make one true answer.
TEST_F(AdsTest, RewardAndCloseInOneFrameAnswerTrueOnce) {
    StartedGame();
    Answers answers;
    Network().settings.loadSeconds = 1e6f;
    Ads().ShowRewarded("GainMultiplier", answers.Callback());
    CorvaneEvents::onRewardedVideoAdRewardedEvent.Raise(VideoAdReward{});
    CorvaneEvents::onRewardedVideoAdClosedEvent.Raise();
    Frames(2);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    // The first watch of a placement is recorded as FirstWatched and not also as the first of the
    // session.
    EXPECT_EQ(Designs("Rewarded:FirstWatched:GainMultiplier"), 1);
    EXPECT_EQ(Designs("Rewarded:FirstWatchedSession:GainMultiplier"), 0);
    EXPECT_EQ(Designs("Rewarded::Closed:0"), 1);
    Network().Close();
}

TEST_F(AdsTest, RewardedMilestones) {
    StartedGame();
    AppEventRecorder events;
    GenericSaveBase& root = *GameController::Instance()->GetSave();
    Network().settings.loadSeconds = 0;
    struct Case {
        int count;  // the count this completion makes
        double hours;
        const char* event;  // expected, or none
    };
    // The 10th video counts within 48 hours of the install and the 15th within 72. 48.0003 hours
    // is about one second too late. The 20th and 30th have no such limit, as 5000 hours shows. The
    // blank at the end of the first name belongs to the event's name and must stay for the count
    // to match.
    const Case cases[] = {
        {10, 47.9, "10th_rv_first_48h "}, {10, 48.0003, nullptr}, {11, 1, nullptr},
        {15, 71, "15th_rv_first_72h"},    {15, 73, nullptr},       {20, 5000, "20th_rewarded"},
        {30, 5000, "30th_rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        events.events.clear();
        // One less than the row's count, because the reward raised below adds one.
        root.RewardedAdSeen = c.count - 1;
        // The install is moved back from the present, so the age is c.hours when the reward
        // arrives: 47.9 hours are 172440 s.
        root.InstallTime = engine::DateTime::UtcNow() - engine::TimeSpan::FromSeconds(c.hours * 3600);
        Ads().SetAdUnitAndPlacement("rewarded", "");
        // No callback is given: the count and the milestones do not depend on one.
        Ads().ShowRewarded("freeKeys", nullptr);
        CorvaneEvents::onRewardedVideoAdRewardedEvent.Raise(VideoAdReward{});
        EXPECT_EQ(root.RewardedAdSeen, c.count);
        // All the milestone names in the table contain "th_r", so this sum also catches a
        // milestone sent under another row's name.
        int milestones = 0;
        for (const AppEvent& e : events.events)
            milestones += e.name.find("th_r") != std::string::npos;
        EXPECT_EQ(milestones, c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(events.Count(c.event), 1);
        }
        // The reward was raised by hand and the ad is still open. It has to be over before the
        // next row, whose ask would otherwise be dropped.
        Network().Close();
        FinishAd();
    }
}

TEST_F(AdsTest, IsInAdHoldsForAQuarterSecondOfRealTime) {
    StartedGame();
    Settle();
    Answers answers;
    Ads().ShowInterstitial("star", answers.Callback(), true);
    // Stops in the frame in which the answer arrives, so the time read next is that of the
    // completion.
    ASSERT_TRUE(FramesUntil([&] { return !answers.got.empty(); }, 600));
    const double done = engine::Time::unscaledTimeAsDouble();
    EXPECT_TRUE(Ads().IsInAd());
    // The game's time runs again at once, the flag waits in unscaled time.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return !Ads().IsInAd(); }, 600));
    const double held = engine::Time::unscaledTimeAsDouble() - done;
    // Counted in whole frames from the completion's own frame (1/60 s each).
    EXPECT_GE(held, 0.25 - 1.0 / 60 - 1e-6);
    // The accepted range is about 0.233 s to 0.35 s: one frame less than a quarter second, since
    // the completion's own frame may count, and 0.1 s more for the frame that clears the flag.
    EXPECT_LT(held, 0.25 + 0.1);
}

// Without a connection the show fails before the call returns. The checks up to the answer run
// without a single frame, so nothing here may depend on a later update.
TEST_F(AdsTest, OfflineShowFailsInsideTheCallAndTheTimeComesBack) {
    StartedGame();
    Settle();
    NetworkStatus::SetReachable(false);
    Answers answers;
    Ads().ShowInterstitial("star", answers.Callback(), true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Network().AdOpen());
    EXPECT_EQ(Designs("Interstitials:ShowFailed:" + std::to_string(Save().LevelIdx)), 1);
    ASSERT_TRUE(UIController::Instance()->OpenMessage() != nullptr);
    // Answering the message is what delivers the false answer and ends the ad. IsInAd clears at
    // once here, without the quarter second that follows a completed ad.
    UIController::Instance()->AnswerMessage(true);
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_FALSE(Ads().IsInAd());
    // A few frames more show that the failure is not answered a second time.
    Frames(5);
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    // Reachability is shared by the whole process, so it is put back for the tests that follow.
    NetworkStatus::SetReachable(true);
}

// Messages open under the pop-up root.
std::vector<PopUpInfo*> OpenMessages() {
    // Collects the messages themselves, because a failure reported twice would open two, which
    // asking for the one open message would not show. Closed messages may still hang under the
    // root and are left out; without a root the list is empty.
    std::vector<PopUpInfo*> out;
    engine::Transform* root = UIController::Instance()->PopUpRoot.Get();
    for (int i = 0; root && i < root->childCount(); ++i)
        if (auto* info = root->GetChild(i)->gameObject()->GetComponent<PopUpInfo>())
            if (info->isActiveAndEnabled() && !info->IsClosed()) out.push_back(info);
    return out;
}

// Goes through both kinds of ad, with the show failing online and offline. One failure must give
// one message and one false answer, even where several paths could report it.
TEST_F(AdsTest, AFailedVideoShowsItsMessageOncePerFailure) {
    StartedGame();
    struct Case {
        const char* name;
        AdKind kind;
        bool offline;
        bool noTemplate;  // the interface cannot show a message
    };
    const Case cases[] = {
        {"rewarded, show failed", AdKind::Rewarded, false, false},
        {"rewarded, offline", AdKind::Rewarded, true, false},
        {"interstitial, show failed", AdKind::Interstitial, false, false},
        {"interstitial, offline", AdKind::Interstitial, true, false},
        {"rewarded, no message template", AdKind::Rewarded, false, true},
        {"interstitial, no message template", AdKind::Interstitial, true, true},
    };
    UIController& ui = *UIController::Instance();
    // Kept so that a row can take the template away and the next one has it again.
    const engine::Handle<engine::GameObject> messageTemplate = ui.PopUpInfoPrefab;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().Reset();
        Network().settings.interactive = false;
        Network().Script(c.kind, {AdOutcome::Fail});
        Settle();
        ASSERT_TRUE(OpenMessages().empty());
        if (c.noTemplate) ui.PopUpInfoPrefab = nullptr;
        NetworkStatus::SetReachable(!c.offline);
        Answers answers;
        if (c.kind == AdKind::Rewarded)
            Ads().ShowRewarded("freeKeys", answers.Callback());
        else
            Ads().ShowInterstitial("star", answers.Callback(), true);
        // The failure and its message happen inside the call, so connection and template can be
        // restored before any frame runs.
        NetworkStatus::SetReachable(true);
        ui.PopUpInfoPrefab = messageTemplate;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Even offline the network is asked to show, and once: a failure does not lead to a second
        // try.
        EXPECT_EQ(Network().CountCalls(c.kind == AdKind::Rewarded ? "ShowRewardedVideoAd" : "ShowInsterstitial"), 1u);
        if (c.noTemplate) {
            // Nothing to answer: the ad is over at once instead of never.
            EXPECT_TRUE(OpenMessages().empty());
            EXPECT_EQ(answers.got, std::vector<bool>{false});
            EXPECT_FALSE(Ads().IsInAd());
            continue;
        }
        Frames(5);
        std::vector<PopUpInfo*> open = OpenMessages();
        // An assertion, because the lines below read the first element.
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->Description(), LocalizationManager::Text("VideoFailed"));
        EXPECT_EQ(open[0]->AcceptButtonText->text(), LocalizationManager::Text("Ok"));
        // There is nothing to choose, so the message offers just the accept button.
        EXPECT_FALSE(open[0]->DeclineButton->gameObject()->activeSelf());
        // While the message is open the game's time runs but the ad still counts as in progress,
        // so no other ad can start behind it.
        EXPECT_TRUE(answers.got.empty());
        EXPECT_TRUE(Ads().IsInAd());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ui.AnswerMessage(true);
        Frames(2);
        EXPECT_TRUE(OpenMessages().empty());
        EXPECT_EQ(answers.got, std::vector<bool>{false});
        EXPECT_FALSE(Ads().IsInAd());
    }
}

// Each retry that finds no video doubles the next wait. The retries come at 2 s, at 2 + 4 = 6 s
// and at 6 + 8 = 14 s. The video arrives after the second, so the third finds it and puts the
// delay back to 2.
TEST_F(AdsTest, AvailabilityRetryBacksOffUntilAVideoIsThere) {
    StartedGame();
    Network().settings.loadSeconds = 1e6f;
    Network().Script(AdKind::Rewarded, {AdOutcome::NoFill});
    ASSERT_FALSE(Ads().IsRewardedAdAvailable());
    std::vector<double> fires;
    Ads().RVFailedToLoad();
    EXPECT_TRUE(Ads().RewardedRetryPending());
    // This is the wait after the one now running: the retry due in 2 s has been set and the value
    // already doubled.
    EXPECT_EQ(Ads().RewardedRequestDelay(), 4.0f);
    // A second error while one waits changes nothing.
    Ads().RVFailedToLoad();
    EXPECT_EQ(Ads().RewardedRequestDelay(), 4.0f);
    const double start = engine::Time::unscaledTimeAsDouble();
    float delay = Ads().RewardedRequestDelay();
    // Stopped game time does not hold the retry.
    engine::Time::SetTimeScale(0);
    // Up to 1200 frames, or 20 s, which leaves room beyond the last retry at 14 s.
    for (int i = 0; i < 60 * 20 && fires.size() < 3; ++i) {
        Frames(1);
        // A changed delay is the sign that a retry has run: 4 becomes 8, then 16, then 2.
        if (Ads().RewardedRequestDelay() != delay) {
            fires.push_back(engine::Time::unscaledTimeAsDouble() - start);
            delay = Ads().RewardedRequestDelay();
            if (fires.size() == 2) Network().Reset();  // a video arrives
        }
    }
    // Restored before the assertions, which could leave the test with the game's time stopped.
    engine::Time::SetTimeScale(1);
    ASSERT_EQ(fires.size(), 3u);
    EXPECT_NEAR(fires[0], 2, 0.1);
    EXPECT_NEAR(fires[1], 6, 0.1);
    EXPECT_NEAR(fires[2], 14, 0.1);
    EXPECT_EQ(Ads().RewardedRequestDelay(), 2.0f);
    EXPECT_FALSE(Ads().RewardedRetryPending());
}

TEST_F(AdsTest, BannerTable) {
    GameController& game = StartedGame();
    AppEventRecorder events;
    struct Case {
        bool showAds, useBanners, loaded;
        int pauses;
        bool shown;
    };
    // The first row meets all the conditions, and each later row breaks one of them: ads bought
    // off, banners unused, nothing loaded, one pause, two pauses.
    const Case cases[] = {
        {true, true, true, 0, true},   {false, true, true, 0, false}, {true, false, true, 0, false},
        {true, true, false, 0, false}, {true, true, true, 1, false},  {true, true, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.showAds << c.useBanners << c.loaded << c.pauses);
        Root().ShowAds = true;
        while (Ads().BannerPauseCount() > 0) Ads().ResumeBanner();
        // Turning banners off and refreshing hides what the last row left. A row that began with
        // the banner showing would send no ShowBanner event.
        game.UseBanners = false;
        Ads().RefreshBannerDisplay();
        ASSERT_FALSE(AdsManager::BannerIsShown());
        events.events.clear();
        Root().ShowAds = c.showAds;
        game.UseBanners = c.useBanners;
        Ads().TarvikBannerLoaded = c.loaded;
        for (int i = 0; i < c.pauses; ++i) Ads().PauseBanner();
        Ads().RefreshBannerDisplay();
        // The second refresh finds the state unchanged and must not send ShowBanner again, which
        // is why one event is expected and not two.
        Ads().RefreshBannerDisplay();
        EXPECT_EQ(AdsManager::BannerIsShown(), c.shown);
        EXPECT_EQ(Network().BannerShown(), c.shown);
        EXPECT_EQ(events.Count("ShowBanner"), c.shown ? 1 : 0);
    }
    // Resuming the last pause shows it again.
    Root().ShowAds = true;
    game.UseBanners = true;
    Ads().TarvikBannerLoaded = true;
    while (Ads().BannerPauseCount() > 1) Ads().ResumeBanner();
    // The pause count goes from 1 to 0 here, and the banner appears without a call to
    // RefreshBannerDisplay.
    Ads().ResumeBanner();
    EXPECT_TRUE(AdsManager::BannerIsShown());
    // Had the extra resume been counted, the number would stand at -1 and the next pause would
    // bring it to 0, with the banner still showing.
    Ads().PauseBanner();
    Ads().ResumeBanner();
    Ads().ResumeBanner();  // below zero is not counted
    EXPECT_EQ(Ads().BannerPauseCount(), 0);
    game.UseBanners = false;
    Ads().RefreshBannerDisplay();
}

TEST_F(AdsTest, TheBannerLoadsAtStartAndShowsByItsRule) {
    // Set before the game starts, so that the start itself loads the banner.
    afterBuild = [] { GameController::Instance()->UseBanners = true; };
    StartedGame();
    Frames(2);
    EXPECT_EQ(Network().CountCalls("LoadBanner"), 1u);
    EXPECT_TRUE(Ads().TarvikBannerLoaded);
    EXPECT_TRUE(AdsManager::BannerIsShown());
    EXPECT_TRUE(Network().BannerShown());
    EXPECT_EQ(Designs("Banners:Loaded"), 1);
    // A pause hides the banner within the call; no frame is needed.
    Ads().PauseBanner();
    EXPECT_FALSE(Network().BannerShown());
    Ads().ResumeBanner();
}

TEST_F(AdsTest, OfflineBannerLoadIsRecordedAndNeverShown) {
    afterBuild = [] {
        GameController::Instance()->UseBanners = true;
        NetworkStatus::SetReachable(false);
    };
    StartedGame();
    Frames(2);
    NetworkStatus::SetReachable(true);
    EXPECT_EQ(Designs("Banners:LoadFailed"), 1);
    // The failed load leaves this flag off, and that alone keeps the banner hidden although
    // UseBanners is on.
    EXPECT_FALSE(Ads().TarvikBannerLoaded);
    EXPECT_FALSE(AdsManager::BannerIsShown());
}

TEST_F(AdsTest, ResumeRestartsTheCoolDownOnlyAfterMoreThan600Seconds) {
    StartedGame();
    struct Case {
        bool initialized;
        double away;
        bool restarted;
    };
    // (Before initialisation: the next test; the flag cannot be cleared again.)
    const Case cases[] = {{true, 600, false}, {true, 601, true}, {true, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        if (c.initialized) Ads().AdsInitialized();
        Ads().ResetInterstitialCoolDown(false);
        // This time passes before the pause and does not count towards the 600 s away. It keeps
        // the outcomes far apart: an unchanged cool-down reads 5600 or 5010, a restarted one 30.
        now += 5000;
        engine_->SetPaused(true);
        now += c.away;
        engine_->SetPaused(false);
        // Restarted: the first-ad offset again (30 s before due), else the long wait stands.
        const double expected = c.restarted ? 60 - 30 : 5000 + c.away;
        EXPECT_NEAR(Ads().CoolDownElapsed(), expected, 1e-3);
    }
}

TEST_F(AdsTest, ResumeBeforeInitialisationChangesNothing) {
    StartedGame();
    Ads().ResetInterstitialCoolDown(false);
    now += 5000;
    engine_->SetPaused(true);
    now += 601;
    engine_->SetPaused(false);
    EXPECT_FALSE(Ads().Initialized());
    // 5000 + 601 s. After initialisation the same 601 s away would have restarted the cool-down
    // and left 30.
    EXPECT_NEAR(Ads().CoolDownElapsed(), 5601, 1e-3);
}

TEST_F(AdsTest, ACoolDownIgnoresTheWallClock) {
    StartedGame();
    Settle();
    Ads().ResetInterstitialCoolDown(false);
    // The device clock jumps a day ahead: the cool-down still runs from its monotonic start.
    engine::WallClock::SetFixedForTests(engine::DateTime::UtcNow() + engine::TimeSpan::FromSeconds(86400),
                                        engine::TimeSpan());
    Answers answers;
    // Not forced, and the test clock has not moved since the restart, so by the manager's own time
    // 0 s have passed.
    Ads().ShowInterstitial("betweenLevels", answers.Callback());
    // Put back before the checks, so the fixed clock does not reach beyond the ask it is meant
    // for.
    engine::WallClock::Reset();
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_FALSE(Network().AdOpen());
}

TEST_F(AdsTest, ListenerSubscribesOnceAndLeavesWhenDestroyed) {
    StartedGame();
    const size_t before = CorvaneEvents::onInterstitialAdClosedEvent.Count();
    // The one subscription comes from the game's start. Calling InitCallbacks again must not add
    // to it, since a doubled handler would hear each ad event twice.
    EXPECT_EQ(before, 1u);
    auto* listener = Ads().gameObject()->GetComponent<AdsEventListener>();
    ASSERT_NE(listener, nullptr);
    listener->InitCallbacks();
    listener->InitCallbacks();
    EXPECT_EQ(CorvaneEvents::onInterstitialAdClosedEvent.Count(), 1u);
    EXPECT_EQ(CorvaneEvents::onRewardedVideoAdRewardedEvent.Count(), 1u);
    EXPECT_EQ(CorvaneEvents::onBannerAdScreenDismissedEvent.Count(), 1u);
    // Events it does not hear.
    EXPECT_EQ(CorvaneEvents::onInitialized.Count(), 0u);
    EXPECT_EQ(CorvaneEvents::onRewardedVideoAdEndedEvent.Count(), 0u);
    engine::Object::Destroy(listener);
    // Destruction takes effect with the frame, so the listener is still subscribed until one has
    // run.
    Frames(1);
    EXPECT_EQ(CorvaneEvents::onInterstitialAdClosedEvent.Count(), 0u);
    EXPECT_EQ(CorvaneEvents::onRewardedVideoAdRewardedEvent.Count(), 0u);
    // Nothing reaches the manager any more, and nothing crashes.
    CorvaneEvents::onInterstitialAdClosedEvent.Raise();
}

TEST_F(AdsTest, DebugCommandsShowAds) {
    StartedGame();
    Settle();
    engine::LogCapture log;
    engine::DebugConsole::Main().Execute("TestInterstitial");
    FinishAd();
    EXPECT_TRUE(log.Contains("Callback: True"));
    // Makes the next rewarded video close before its reward, so its callback reports false. The
    // log also holds the interstitial's "Callback: True", and the different result tells the two
    // runs apart.
    engine::DebugConsole::Main().Execute("AdNetworkScript rewarded close");
    engine::DebugConsole::Main().Execute("TestRewarded");
    FinishAd();
    Frames(2);
    EXPECT_TRUE(log.Contains("Callback: False"));
}

TEST_F(AdsTest, ATestInterstitialAskedAtStartUpWaitsForTheGame) {
    // The capture has to exist before the start, because the command runs and logs while the game
    // is being set up.
    engine::LogCapture log;
    afterBuild = [] { engine::DebugConsole::Main().Execute("TestInterstitial"); };
    StartedGame();
    EXPECT_TRUE(log.Contains("TestInterstitial: once the game has started"));
    // Waits for either result, so a refused ad fails at the next line and not by running out of
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("Callback: "); }, 600));
    EXPECT_TRUE(log.Contains("Callback: True"));
    EXPECT_EQ(Network().CountCalls("ShowInsterstitial"), 1u);
}

// The shipped flow: levels end, the start screen asks for the between-levels
// interstitial, the pacing rules decide, the card shows and the time comes back.
TEST_F(AdsTest, AnInterstitialBetweenLevelsInTheGame) {
    // With no first-ad offset the cool-down begins at its full 60 s, and since it must be more
    // than that, a single second makes the ad due.
    afterBuild = [] { GameController::Instance()->SecondsBeforeFirstInterstitial = 0; };
    GameController& game = StartedGame();
    Settle();
    Save().LevelIdx = game.ISFirstLevel;
    now += 1;  // just past the first-ad offset
    // One level from start to the return to the start screen. The ask for the interstitial comes
    // within the last call, so AdOpen can be checked straight afterwards.
    auto playALevel = [&] {
        game.StartLevel(false);
        game.LevelComplete(2);
        game.OnEndScreenClicked(ScreenType::StartScreen);
    };
    playALevel();
    ASSERT_TRUE(Network().AdOpen());
    EXPECT_EQ(Network().OpenKind(), AdKind::Interstitial);
    EXPECT_NE(engine::GameObject::Find("AdNetworkCard"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    FinishAd();
    EXPECT_NE(engine::Time::timeScale(), 0.0f);
    // The card's object is removed with the frames after the close, so looking for it at once
    // could still find it.
    Frames(5);
    EXPECT_EQ(engine::GameObject::Find("AdNetworkCard"), nullptr);
    // The next level's end comes within the cool-down: no ad.
    now += 10;
    Settle();
    playALevel();
    EXPECT_FALSE(Network().AdOpen());
    // More than a minute later, once the network has loaded the next one.
    Frames(90);
    // Both steps are needed: the 90 frames let the network load an ad but leave the cool-down
    // where it was, and the 61 s do the reverse.
    now += 61;
    playALevel();
    EXPECT_TRUE(Network().AdOpen());
    FinishAd();
    EXPECT_EQ(Network().CountCalls("ShowInsterstitial"), 2u);
    EXPECT_NE(engine::Time::timeScale(), 0.0f);
}

TEST_F(AdsTest, ARewardedCardInTheWindowWaitsForItsCloseButton) {
    StartedGame();
    // With interaction on, the end of the countdown earns the reward but does not close the card.
    Network().settings.interactive = true;
    Network().settings.countdownSeconds = 1;
    Answers answers;
    Ads().ShowRewarded("unlockEndLevelSkin", answers.Callback());
    ASSERT_TRUE(Network().AdOpen());
    Frames(90);  // past the countdown: the reward is earned, the card waits
    EXPECT_TRUE(Network().AdOpen());
    EXPECT_TRUE(Network().CanClose());
    // The reward is answered when it is earned, while the card is still open.
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    engine::GameObject* close = engine::GameObject::Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInHierarchy());
    Network().Close();
    FinishAd();
    Frames(2);
    // Closing afterwards adds no second answer, and the video is counted once.
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_EQ(GameController::Instance()->GetSave()->RewardedAdSeen, 1);
}

}  // namespace
}  // namespace Nivra::testing
