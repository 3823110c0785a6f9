// The ad button on the shipped scene's canvas, tapped through the pointer:
// its badge and clickable state, the ad it plays, its click only on success,
// and the suggestion event once per showing.
#include <gtest/gtest.h>

#include <string>

#include "UIFrameTestSupport.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/LocalizationManager.h"
#include "services/SimulatedAdNetwork.h"
#include "ui/widgets/AdButton.h"

namespace Nivra::testing {
namespace {

// Plays an ad button through pointer taps against a simulated ad network and checks its look, its
// click, the save file and the recorded analytics. A test starts the game, scripts the network,
// builds a button with MakeButton and runs frames so that the button takes up the ad state; only
// then does it tap or compare. The network is one instance shared by the tests of this process, so
// SetUp and TearDown reset it. Inside a test its state carries over, which is why table rows reset
// it themselves.
class AdButtonTest : public UIFrameTest {
protected:
    // The interactive flag is set after Reset, and the table tests repeat the two in this order
    // for each row. With it off, an ad runs to its end without input, which the waits for AdOpen
    // to turn false rely on.
    void SetUp() override {
        UIFrameTest::SetUp();
        Network().Reset();
        Network().settings.interactive = false;
    }
    // Reachability is static state that outlives the fixture, so it is put back here for whichever
    // test runs next.
    void TearDown() override {
        NetworkStatus::SetReachable(true);
        UIFrameTest::TearDown();
        Network().Reset();
    }

    static SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Instance(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    // No ad of this kind until the test says so.
    static void NoAd(AdKind kind) {
        // 1e6 seconds is over eleven days, so no further load finishes within a test. The setting
        // covers both kinds while the script below covers one: the other kind's first ad is still
        // there, as the table rows with one kind present and the other absent expect.
        Network().settings.loadSeconds = 1e6f;
        Network().Script(kind, {AdOutcome::NoFill});
    }

    // A 300 x 120 button in the middle of the screen with its badge in a corner.
    AdButton* MakeButton(const std::string& adId, bool showIV = false) {
        // The button is a child of the popup root and belongs to the scene; tests that need it
        // gone destroy its game object. Tests change further fields after this returns but before
        // running frames.
        auto* go = engine::ui::CreateUIObject("TestAdButton", UI().PopUpRoot.Get());
        engine::ui::RectOf(go)->SetSizeDelta({300, 120});
        go->AddComponent<engine::ui::Image>()->SetColor(engine::Color::white());
        auto* label = engine::ui::CreateUIObject("Label", go->transform())->AddComponent<engine::ui::Text>();
        auto* badgeObject = engine::ui::CreateUIObject("Badge", go->transform());
        engine::ui::RectOf(badgeObject)->SetSizeDelta({40, 40});
        auto* badge = badgeObject->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<AdButton>();
        button->LabelText = label;
        button->AdImage = badge;
        button->ShowIV = showIV;
        // Green and grey differ from each other and from the white image, so a colour check tells
        // which state was applied last, or that none was.
        button->ActiveColor = engine::Color(0, 1, 0, 1);
        button->UnactiveColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        button->Init("Watch", adId);
        return button;
    }
    static bool BadgeShown(const AdButton* button) { return button->AdImage->gameObject()->activeSelf(); }

    // Counts exact name matches over all records since the last clear, duplicates included.
    // Results add up within a test: a second showing gives 2, not 1 again.
    static int Designs(const std::string& name) {
        int n = 0;
        for (const AnalyticsRecord& r : GameAnalytics::Recorded())
            n += r.kind == AnalyticsRecord::Kind::Design && r.name == name;
        return n;
    }
    // A plain text search in the file on disk, not in the save held in memory. Use levels with the
    // same number of digits in one test, because searching for 4 would also find 41.
    bool Saved(int level) {
        return dir.Read("save.json").find("\"LevelIdx\":" + std::to_string(level)) != std::string::npos;
    }
};

// The badge follows the ad id alone, while clickability also needs an ad of the button's own kind
// and the active flag. For "freeCoins" with only an interstitial there, the badge shows but the
// button stays unclickable.
TEST_F(AdButtonTest, BadgeAndClickableFollowTheAdsOfItsKind) {
    StartedGame();
    struct Case {
        const char* name;
        const char* adId;
        bool showIV;
        bool rewardedThere, interstitialThere;
        bool active;
        bool badge, clickable;
    };
    const Case cases[] = {
        {"no ad id: a plain button, with or without ads", "", false, false, false, true, false, true},
        {"rewarded there", "freeCoins", false, true, false, true, true, true},
        {"no rewarded", "freeCoins", false, false, true, true, true, false},
        {"rewarded there, not active", "freeCoins", false, true, true, false, true, false},
        {"interstitial button, interstitial there", "skip", true, false, true, true, true, true},
        {"interstitial button, only a rewarded there", "skip", true, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().Reset();
        Network().settings.interactive = false;
        // The network is scripted before the button exists, so the button never sees an ad that
        // the row says is missing.
        if (!c.rewardedThere) NoAd(AdKind::Rewarded);
        if (!c.interstitialThere) NoAd(AdKind::Interstitial);
        AdButton* button = MakeButton(c.adId, c.showIV);
        // Set before the first frames, so that the button's own update combines it with the ad
        // state.
        button->active = c.active;
        Frames(2);
        EXPECT_EQ(button->RequireAd, std::string(c.adId) != "");
        EXPECT_EQ(button->AdName.has_value(), std::string(c.adId) != "");
        EXPECT_EQ(BadgeShown(button), c.badge);
        EXPECT_EQ(button->IsClickable(), c.clickable);
        // The event trigger must follow the clickable state, since it is what passes presses on to
        // the button.
        EXPECT_EQ(button->Trigger()->enabled(), c.clickable);
        EXPECT_EQ(button->BackgroundImage()->color(),
                  c.clickable ? engine::Color(0, 1, 0, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
        // The row's button goes before the next row resets the network, so two test buttons never
        // react to the same state.
        engine::Object::Destroy(button->gameObject());
        Frames(1);
    }
    // An ad that arrives makes a waiting button clickable on its own.
    Network().Reset();
    Network().settings.interactive = false;
    NoAd(AdKind::Rewarded);
    AdButton* waiting = MakeButton("freeCoins");
    Frames(2);
    EXPECT_FALSE(waiting->IsClickable());
    // Drops the empty script and the endless load. Nothing is called on the button: one frame must
    // be enough for it to notice the ad.
    Network().Reset();
    Frames(1);
    EXPECT_TRUE(waiting->IsClickable());
}

// Each row taps once and follows the result to its end. OnAdTriggered comes once in every row,
// even when ads are off and neither a show nor a click follows; OnButtonClicked comes only after
// an ad that succeeded.
TEST_F(AdButtonTest, TheClickActsOnlyWhenTheAdSucceeds) {
    StartedGame();
    struct Case {
        const char* name;
        bool showIV;
        AdOutcome outcome;
        bool offline;
        bool adsOff;
        bool message;  // the "VideoFailed" message opens and is answered
        int clicks;
        size_t shows;
    };
    const Case cases[] = {
        {"rewarded, watched", false, AdOutcome::Fill, false, false, false, 1, 1},
        {"rewarded, closed before the reward", false, AdOutcome::CloseBeforeReward, false, false, false, 0, 1},
        {"rewarded, show failed", false, AdOutcome::Fail, false, false, true, 0, 1},
        {"rewarded, offline", false, AdOutcome::Fill, true, false, true, 0, 1},
        {"interstitial inside its cool-down, shown", true, AdOutcome::Fill, false, false, false, 1, 1},
        {"interstitial, show failed", true, AdOutcome::Fail, false, false, true, 0, 1},
        {"interstitial, ads switched off", true, AdOutcome::Fill, false, true, false, 0, 0},
    };
    // Raised before each tap, so the rows use 41 to 47. Finding a row's own number in save.json
    // proves that the save was written during that row and not by an earlier one.
    int level = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network().Reset();
        Network().settings.interactive = false;
        Network().settings.loadSeconds = 1e6f;  // one ad each
        // Scripts the kind this button asks for. With the long load above, that single outcome is
        // all the row gets.
        Network().Script(c.showIV ? AdKind::Interstitial : AdKind::Rewarded, {c.outcome});
        GameController::Instance()->GetSave()->ShowAds = !c.adsOff;
        // The counter grows across rows, so the check below compares the difference and not the
        // total.
        const int seen = GameController::Instance()->GetSave()->RewardedAdSeen;
        AdButton* button = MakeButton(c.showIV ? "skipMission" : "freeCoins", c.showIV);
        int clicks = 0, triggered = 0;
        // Both handlers hold references to this row's locals, so the button has to be destroyed
        // before the row ends.
        button->OnButtonClicked.Add([&] { ++clicks; });
        button->OnAdTriggered.Add([&] {
            ++triggered;
            EXPECT_FALSE(Network().AdOpen()) << "raised before the ad starts";
        });
        Frames(2);
        ASSERT_TRUE(button->IsClickable());
        // Concerns the interstitial row named for its cool-down: that row still expects one show,
        // so the cool-down must not hold back an ad the player asked for by tapping.
        Ads().ResetInterstitialCoolDown(false);
        Save().LevelIdx = ++level;
        // Goes offline only around the tap. The button was found clickable while online, so the
        // offline row tests the show itself and not the refresh.
        NetworkStatus::SetReachable(!c.offline);
        Tap(button, 0);
        NetworkStatus::SetReachable(true);
        EXPECT_EQ(triggered, 1);
        if (c.message) {
            ASSERT_NE(UI().OpenMessage(), nullptr);
            EXPECT_EQ(clicks, 0) << "no answer before the message closes";
            UI().AnswerMessage(true);
        }
        // Waits for both sides, the network's open ad and the manager's own state. The limit of
        // 600 frames is about ten seconds at sixty frames a second.
        ASSERT_TRUE(FramesUntil([&] { return !Network().AdOpen() && !Ads().IsInAd(); }, 600));
        Frames(3);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(triggered, 1);
        // The call names must be spelled exactly as the network records them, "ShowInsterstitial"
        // included. A corrected spelling would count 0, and the zero check on the next line would
        // then pass without testing anything.
        EXPECT_EQ(Network().CountCalls(c.showIV ? "ShowInsterstitial" : "ShowRewardedVideoAd"), c.shows);
        EXPECT_EQ(Network().CountCalls(c.showIV ? "ShowRewardedVideoAd" : "ShowInsterstitial"), 0u);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Reads as (not interstitial and clicked) ? 1 : 0. A watched rewarded ad adds 1; a shown
        // interstitial adds 0 although its click counts.
        EXPECT_EQ(GameController::Instance()->GetSave()->RewardedAdSeen - seen, !c.showIV && c.clicks ? 1 : 0);
        EXPECT_EQ(Saved(level), c.clicks == 1) << "the game is saved with the button's action only";
        // Spent: the network loads no next ad, so the button waits (an offline show spends none).
        EXPECT_EQ(button->IsClickable(), c.adsOff || c.offline) << "refreshed after the result";
        // The flag lives in the game's save and would otherwise carry over into the next row.
        GameController::Instance()->GetSave()->ShowAds = true;
        engine::Object::Destroy(button->gameObject());
        Frames(1);
    }
}

// With an empty ad id the click must not depend on the network, so both kinds are made unavailable
// first. OnAdTriggered stays silent because no ad is involved.
TEST_F(AdButtonTest, APlainButtonActsAtOnceWithoutAnAd) {
    StartedGame();
    NoAd(AdKind::Rewarded);
    NoAd(AdKind::Interstitial);
    // The scene's own ad buttons may have been suggested at start; only this button's records count.
    GameAnalytics::ClearRecorded();
    AdButton* button = MakeButton("");
    int clicks = 0, triggered = 0;
    button->OnButtonClicked.Add([&] { ++clicks; });
    button->OnAdTriggered.Add([&] { ++triggered; });
    Frames(2);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd") + Network().CountCalls("ShowInsterstitial"), 0u);
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        EXPECT_EQ(r.name.find(":Suggested:"), std::string::npos) << r.name;
    // A disabled component ignores a click.
    button->SetEnabled(false);
    // Calls the handler directly, past the pointer and the trigger, so the component's own enabled
    // check has to stop it.
    button->OnClick();
    EXPECT_EQ(clicks, 1);
}

// The level index ends the event name, so it is fixed at 7 before any button exists. Only the
// rewarded kind is withheld: the interstitial button is suggested at once, the other one only
// after the reset.
TEST_F(AdButtonTest, TheSuggestionIsRecordedOncePerShowing) {
    StartedGame();
    Save().LevelIdx = 7;
    NoAd(AdKind::Rewarded);
    AdButton* button = MakeButton("freeCoins");
    MakeButton("skipMission", true);
    Frames(5);
    EXPECT_EQ(Designs("Rewarded:freeCoins:Suggested:7"), 0) << "not suggested while it cannot be clicked";
    EXPECT_EQ(Designs("Rewarded:skipMission:Suggested:7"), 1) << "interstitial buttons record a \"Rewarded:\" text too";
    Network().Reset();
    // Ten frames with a clickable button must still leave one record, which shows that it is not
    // written per frame.
    Frames(10);
    EXPECT_EQ(Designs("Rewarded:freeCoins:Suggested:7"), 1);
    // Hidden and shown again: a new showing.
    button->gameObject()->SetActive(false);
    // Frames must pass while the button is hidden, so that the next activation counts as a new
    // showing.
    Frames(2);
    button->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_EQ(Designs("Rewarded:freeCoins:Suggested:7"), 2);
    EXPECT_EQ(Designs("Rewarded:skipMission:Suggested:7"), 1);
}

TEST_F(AdButtonTest, StartAppliesTheColourOverrides) {
    StartedGame();
    NoAd(AdKind::Rewarded);
    AdButton* button = MakeButton("freeCoins");
    // The overrides are set after Init but before the first frame, because they are applied when
    // the component starts.
    button->OverrideDefaultColor = true;
    button->OverridenColor = engine::Color(1, 0, 0, 1);
    button->OverrideDefaultUnactiveColor = true;
    button->OverridenUnactiveColor = engine::Color(0, 0, 1, 1);
    Frames(2);
    // The override replaces ActiveColor itself, even though the button has no ad yet and shows the
    // blue unactive colour.
    EXPECT_EQ(button->ActiveColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(button->BackgroundImage()->color(), engine::Color(0, 0, 1, 1));
    Network().Reset();
    Frames(1);
    EXPECT_EQ(button->BackgroundImage()->color(), engine::Color(1, 0, 0, 1));
}

// The button is destroyed between the tap and the ad's end. The ad must still finish, count as
// seen and leave the time scale at 1, without calling the subscriber of the destroyed button.
TEST_F(AdButtonTest, AButtonGoneDuringItsAdHearsNothing) {
    StartedGame();
    Network().settings.loadSeconds = 1e6f;
    AdButton* button = MakeButton("freeCoins");
    int clicks = 0;
    button->OnButtonClicked.Add([&] { ++clicks; });
    Frames(2);
    Tap(button, 0);
    ASSERT_TRUE(Network().AdOpen());
    engine::Object::Destroy(button->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Network().AdOpen() && !Ads().IsInAd(); }, 600));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(GameController::Instance()->GetSave()->RewardedAdSeen, 1) << "the ad itself still counts";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AdButtonTest, WithoutAnAdManagerItIsThePlainButtonItLooksLike) {
    StartedGame();
    AdButton* button = MakeButton("freeCoins");
    int clicks = 0;
    button->OnButtonClicked.Add([&] { ++clicks; });
    // Destroyed after Init, so the button starts as an ad button and has to fall back by itself.
    // From here on Ads() must not be used, because it dereferences the instance.
    engine::Object::Destroy(AdsManager::Instance());
    Frames(2);
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_FALSE(BadgeShown(button));
    EXPECT_TRUE(button->IsClickable());
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

// ShowIV and active are moved off their defaults before copying, so a copy that merely started
// fresh would fail. No frame runs in between: the values must be right straight after Instantiate.
TEST_F(AdButtonTest, ACopyKeepsItsSettingsAndItsOwnBadge) {
    StartedGame();
    AdButton* button = MakeButton("freeCoins", true);
    button->active = false;
    engine::GameObject* copy = engine::GameObject::Instantiate(button->gameObject(), UI().PopUpRoot.Get());
    auto* twin = copy->GetComponent<AdButton>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->AdName, std::optional<std::string>("freeCoins"));
    EXPECT_TRUE(twin->RequireAd);
    EXPECT_TRUE(twin->ShowIV);
    EXPECT_FALSE(twin->active);
    ASSERT_NE(twin->AdImage.Get(), nullptr);
    // The badge reference has to point at the copy's own child. If it still pointed at the
    // original's badge, one button would show and hide the badge of the other.
    EXPECT_NE(twin->AdImage.Get(), button->AdImage.Get());
    EXPECT_EQ(twin->AdImage->transform()->parent(), copy->transform());
}

}  // namespace
}  // namespace Nivra::testing
