// The won level's end screen in the shipped scene: badges, the gift bar and
// its cycle, the collect choice, the video bonus, and what the save holds
// after each button and after a quit in the middle.
#include <gtest/gtest.h>

#include "EndScreenTestSupport.h"
#include "engine/ui/RawImage.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/shop/NewSkinPopUp.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"

namespace Nivra::testing {
namespace {

// Checks the badge percentage first as a plain function, then on the drawn screen. The limits are
// exclusive: 100 gives 0 but 101 gives 50, and 200 still gives 50 while 210 gives 25. When a score
// passes several limits the last one passed decides, so 310 gives 1 and not 50.
TEST_F(EndScreenTest, ScoreBadgeTakesTheHighestThresholdExceeded) {
    GameController& game = Game();
    struct Case {
        float score;
        float percent;
    };
    for (const Case& c : {Case{100, 0}, Case{101, 50}, Case{110, 50}, Case{200, 50}, Case{210, 25}, Case{250, 25},
                          Case{260, 5}, Case{300, 5}, Case{310, 1}})
        EXPECT_FLOAT_EQ(UIController::ScorePanelPercent(c.score, game), c.percent) << c.score;

    // On the screen: 260 shows "Top 5%" at 1.2 s; 100 shows no badge at all.
    Win(game, 260);
    // The badge's 1.2 s runs from about three seconds after the win, when the end screen opens, so
    // 4.3 s lands just past it.
    Seconds(3 + 1.3f);
    EXPECT_TRUE(Shown(Ui().ScorePanelRoot));
    EXPECT_EQ(TextOf(Ui().ScorePanelText), "Top 5%");
    ASSERT_TRUE(UntilCollectChoice());
    // Calling the handler directly leaves the end screen whatever look the button has, and plays
    // no video.
    Ui().OnCollectButtonClicked();
    ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    Win(game, 100);
    Seconds(3 + 2);
    // The first win left the badge showing, so this also proves that a later win without one hides
    // it again.
    EXPECT_FALSE(Shown(Ui().ScorePanelRoot));
}

// Each case plants a saved best and wins once. An equal score is not a new best: 100 against 100
// reads "Best: 100". A lower score shows the saved value and leaves it untouched.
TEST_F(EndScreenTest, HighScoreIsNewOnlyAboveTheSavedOne) {
    GameController& game = Game();
    struct Case {
        int saved;
        int score;
        std::string text;
        int savedAfter;
    };
    for (const Case& c : {Case{100, 120, "New best: 120", 120}, Case{100, 100, "Best: 100", 100},
                          Case{100, 50, "Best: 100", 100}, Case{0, 3, "New best: 3", 3}}) {
        // Just the best score is reset between cases; the gift bar keeps climbing. Four cases take
        // it from 0% to 80%. A fifth would fill it, and a full bar shows no collect button to wait
        // for.
        Save().HighScore = c.saved;
        Win(game, c.score);
        Seconds(3 + 1.05f);
        EXPECT_TRUE(Shown(Ui().HighScoreRoot)) << c.score;
        EXPECT_EQ(TextOf(Ui().HighScoreText), c.text);
        EXPECT_EQ(Save().HighScore, c.savedAfter);
        // The file is read while the end screen is still up, so the write cannot be depending on
        // the collect button.
        EXPECT_NE(dir.Read("save.json").find("\"HighScore\":" + std::to_string(c.savedAfter)), std::string::npos)
            << "written at once";
        ASSERT_TRUE(UntilCollectChoice());
        Ui().OnCollectButtonClicked();
        ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    }
}

// Plays a whole gift cycle: five wins, each checked on the first frame of the bar, after it has
// moved, and in the save. The fifth win takes a different way out, since the full bar opens the
// gift pop-up instead of waiting for a button.
TEST_F(EndScreenTest, TheGiftBarFillsOverFiveWinsThenOffersTheGift) {
    GameController& game = Game();
    // The cool-down loses one at each end screen, so 100 is still 95 after the five wins, far from
    // the 0 that brings the offer.
    Save().RVMultCooldown = 100;  // no video offer: every collect is the plain one
    const std::vector<std::string> before = {"0%", "20%", "40%", "60%", "80%"};
    const std::vector<std::string> after = {"20%", "40%", "60%", "80%", "100%"};
    std::string gift;
    for (int level = 0; level < 5; ++level) {
        Win(game, 10);
        // Waits for the condition rather than a fixed time, because the text shows the old
        // percentage only until the bar starts to move.
        ASSERT_TRUE(FramesUntil([] { return Shown(Ui().GiftRoot); }, 60 * 5)) << level;
        EXPECT_EQ(TextOf(Ui().GiftText), before[level]);
        if (level == 0) {
            ASSERT_TRUE(Save().nextProgressionGift.has_value()) << "picked at the first level of the cycle";
            gift = *Save().nextProgressionGift;
            EXPECT_NE(dir.Read("save.json").find(gift), std::string::npos);
        }
        EXPECT_EQ(Save().nextProgressionGift.value_or(""), gift) << "one gift for the whole cycle";
        // The saved step wraps before the picture does: on the fifth win the save already holds 0
        // while the bar is still on its way to 100%.
        EXPECT_EQ(Save().GiftRatio, (level + 1) % 5) << "counted and saved before the bar moves";
        EXPECT_NE(dir.Read("save.json").find("\"GiftRatio\":" + std::to_string((level + 1) % 5)), std::string::npos);
        Seconds(1.6f);
        EXPECT_EQ(TextOf(Ui().GiftText), after[level]);
        EXPECT_NEAR(Ui().GiftFill->fillAmount(), (level + 1) / 5.0f, 1e-4);
        // The gift picture has its own fill value in its material, which must agree with the bar:
        // 0.6 on both after the third win.
        EXPECT_NEAR(Ui().GiftImage->GetFloat("_Fill"), (level + 1) / 5.0f, 1e-4);
        if (level < 4) {
            ASSERT_TRUE(Shown(Ui().CollectButton));
            EXPECT_EQ(Ui().CollectButton->Type, CollectButtonType::Classic);
            Click(Ui().CollectButton.Get());
            ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
        }
    }
    // The full bar collects by itself, showing no button, and then offers the gift.
    EXPECT_TRUE(Ui().endScreenClicked());
    EXPECT_FALSE(Shown(Ui().CollectButton));
    EXPECT_FALSE(Shown(Ui().UnlockEndLevelSkinPopUp));
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui().UnlockEndLevelSkinPopUp); }, 120));
    // The pop-up must offer the skin picked at the first win, not a fresh choice made when the bar
    // fills.
    EXPECT_EQ(Ui().UnlockEndLevelSkinPopUp->UnlockableSkin->Name, gift);
    EXPECT_FALSE(Shown(Ui().GiftRoot));
    EXPECT_FALSE(Shown(Ui().CoinRewardRoot));

    // Refused: the gift is dropped and saved so; the next win picks another.
    Ui().RefuseToUnlockEndLevelSkin();
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    EXPECT_FALSE(Save().nextProgressionGift);
    // The key stays in the file with an explicit null, so an older gift name cannot survive there.
    EXPECT_NE(dir.Read("save.json").find("\"nextProgressionGift\":null"), std::string::npos);
    EXPECT_FALSE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(gift).get()));
}

// Starts one step short of a full bar, so a single win reaches the gift. The video is asked for
// once despite two taps, and saying no to wearing the skin does not take it back.
TEST_F(EndScreenTest, AGiftWatchedForIsUnlockedOnceAndTheCycleStartsAgain) {
    GameController& game = Game();
    Save().LevelIdx = 1;
    Save().GiftRatio = 4;
    Win(game, 10);
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui().UnlockEndLevelSkinPopUp); }, 60 * 8));
    const std::string gift = Ui().UnlockEndLevelSkinPopUp->UnlockableSkin->Name;
    // The call count below needs a rewarded video loaded before the first tap.
    ASSERT_TRUE(FramesUntil([] { return AdsManager::Instance()->IsRewardedAdAvailable(); }, 180));
    Ui().OnUnlockEndLevelSkinButtonClicked();
    Ui().OnUnlockEndLevelSkinButtonClicked();  // a second tap in the spam delay
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 1u);
    // The shop asks whether to wear the new skin; the answer leads home.
    ASSERT_TRUE(FramesUntil([] { return NewSkinPopUp::Instance() && NewSkinPopUp::Instance()->IsShown(); }, 60 * 3));
    EXPECT_EQ(NewSkinPopUp::Instance()->ShownSkin()->Name, gift);
    // While the pop-up is open, the button the controller names as next to press must be the one
    // in the pop-up, not one on the screen beneath.
    EXPECT_EQ(Ui().NextButtonToPress(), NewSkinPopUp::Instance()->NoButton.Get());
    Click(NewSkinPopUp::Instance()->NoButton.Get());
    ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(gift).get()));
    EXPECT_FALSE(Save().nextProgressionGift);
    const std::string saved = dir.Read("save.json");
    EXPECT_NE(saved.find(gift), std::string::npos) << "the skin is in the save";
    EXPECT_NE(saved.find("\"GiftRatio\":0"), std::string::npos);
    // Counted again at the end, so a request made late by the second tap would show up too.
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 1u);
}

// With no video to pay for the gift the pop-up is skipped. Unlike a refusal, which clears the
// gift, this keeps it, though the step still wraps from 4 to 0.
TEST_F(EndScreenTest, WithoutAVideoTheFullBarKeepsItsGiftAndGoesHome) {
    NoVideos();
    GameController& game = Game();
    Save().LevelIdx = 1;
    Save().GiftRatio = 4;
    Win(game, 10);
    ASSERT_TRUE(UntilScreen(ScreenType::EndScreen));
    // The limit adds up to 5.4 s. Its 1.6 matches the wait for the bar in the five-win test, its
    // 1.8 the longest collect timed in the coins test, and 0.5 is slack.
    ASSERT_TRUE(UntilScreen(ScreenType::StartScreen, 1.6f + 1.5f + 1.8f + 0.5f));
    EXPECT_FALSE(Shown(Ui().UnlockEndLevelSkinPopUp));
    EXPECT_TRUE(Save().nextProgressionGift) << "kept for the next cycle";
    EXPECT_EQ(Save().GiftRatio, 0);
}

// Pins the order of the choice: the chest room comes first, then the video, then the plain button.
// The video needs a finished cool-down, an available ad and a level index of at least 2 after the
// win.
TEST_F(EndScreenTest, CollectChoiceOrder) {
    struct Case {
        const char* name;
        int level;
        int keys;
        int cooldown;
        bool videos;
        CollectButtonType look;
        ScreenType leadsTo;
    };
    const Case cases[] = {
        {"three keys and a lockable skin: chest room, over the video", 5, 3, 1, true, CollectButtonType::ChestRoom,
         ScreenType::ChestRoom},
        {"two keys are not enough", 5, 2, 1, true, CollectButtonType::Ad, ScreenType::StartScreen},
        {"cool-down still running", 5, 0, 2, true, CollectButtonType::Classic, ScreenType::StartScreen},
        {"no video available", 5, 0, 1, false, CollectButtonType::Classic, ScreenType::StartScreen},
        {"never before level index 2 (the won level 0 makes it 1)", 0, 0, 1, true, CollectButtonType::Classic,
         ScreenType::StartScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture by hand so that no case inherits another's save or scripted ads.
        // The framework's own TearDown then closes the last case.
        TearDown();
        SetUp();
        if (!c.videos) NoVideos();
        GameController& game = Game();
        Save().LevelIdx = c.level;
        Save().KeyAmount = c.keys;
        Save().RVMultCooldown = c.cooldown;  // less one at this end screen
        // One win takes this to 2, or 40%. A full bar would collect by itself and never show the
        // button under test.
        Save().GiftRatio = 1;
        if (!Ui().ChestRoomRoot)  // the room itself is another screen's; any will do here
            Ui().ChestRoomRoot = engine::GameObject::Create("ChestRoom")->AddComponent<ChestRoom>();
        Win(game, 10);
        ASSERT_TRUE(UntilCollectChoice());
        ASSERT_TRUE(Shown(Ui().CollectButton));
        EXPECT_EQ(Ui().CollectButton->Type, c.look);
        EXPECT_EQ(Shown(Ui().NoThanksForRVMultiplyObject), c.look == CollectButtonType::Ad);
        // Making the offer restarts the cool-down at 4, whether or not the video is watched. When
        // the chest room wins over the video, the cool-down goes from 1 to 0 and stays there, so
        // the offer is not used up.
        EXPECT_EQ(Save().RVMultCooldown, c.look == CollectButtonType::Ad ? 4 : c.cooldown - 1);
        if (c.look == CollectButtonType::Ad)
            Ui().OnNoThanksButtonClickedForRVMultiply();
        else
            Click(Ui().CollectButton.Get());
        EXPECT_TRUE(UntilScreen(c.leadsTo));
    }
}

// Three keys would normally lead to the chest room. With the handle empty the choice must fall
// through to another look, and collecting must still reach the start screen.
TEST_F(EndScreenTest, WithoutAChestRoomKeysDoNotLeadThere) {
    GameController& game = Game();
    Ui().ChestRoomRoot = engine::Handle<ChestRoom>();  // a scene built without the room
    Save().KeyAmount = 3;
    Save().GiftRatio = 1;
    Win(game, 10);
    ASSERT_TRUE(UntilCollectChoice());
    EXPECT_NE(Ui().CollectButton->Type, CollectButtonType::ChestRoom);
    Ui().OnCollectButtonClicked();
    EXPECT_TRUE(UntilScreen(ScreenType::StartScreen));
}

// The cool-down goes 4, 3, 2, 1, 0, so the fourth win makes the offer and sets it back to 4, which
// puts the next one on the eighth.
TEST_F(EndScreenTest, ANewSaveSeesTheFirstVideoOfferOnTheFourthWin) {
    GameController& game = Game();
    Save().LevelIdx = 2;
    // The expected pattern rests on this starting value, so a changed default stops the test here
    // instead of failing in the list below.
    ASSERT_EQ(Save().RVMultCooldown, 4);
    std::vector<CollectButtonType> looks;
    for (int i = 0; i < 8; ++i) {
        Save().GiftRatio = 1;  // never a full bar here
        Win(game, 10);
        ASSERT_TRUE(UntilCollectChoice());
        looks.push_back(Ui().CollectButton->Type);
        Ui().OnCollectButtonClicked();
        ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    }
    using T = CollectButtonType;
    EXPECT_EQ(looks, (std::vector<T>{T::Classic, T::Classic, T::Classic, T::Ad, T::Classic, T::Classic, T::Classic,
                                     T::Ad}));
}

// The level's coins were credited at the landing: collecting only shows them;
// the video adds the bonus once; whatever the way out, nothing is counted twice.
TEST_F(EndScreenTest, CoinsInTheSaveAfterEachWayOfCollecting) {
    struct Case {
        const char* name;
        AdOutcome video;
        bool watch;
        int bonus;
        float leavesAfter;  // seconds from the click: 0.3 + 0.05 x coins
    };
    // The bonus is a fixed 500, not a multiple of the 120 won. Leaving times follow from the coins
    // flying: 0.3 + 0.05 x 20 = 1.3 s with the bonus, and 0.3 + 0.05 x 30 = 1.8 s without.
    const Case cases[] = {
        {"video watched: 20 coins fly, the bonus is added", AdOutcome::Fill, true, 500, 1.3f},
        {"video closed early: the plain reward", AdOutcome::CloseBeforeReward, true, 0, 1.8f},
        {"video failing: the plain reward", AdOutcome::Fail, true, 0, 1.8f},
        {"no thanks: the plain reward", AdOutcome::Fill, false, 0, 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameController& game = Game();
        Save().LevelIdx = 5;
        Save().RVMultCooldown = 1;
        Save().GiftRatio = 1;
        Save().CurrencyAmount = 1000;
        Win(game, 120);
        // Checked before any button is touched: 1000 + 120 is already in the wallet, so later
        // changes can come from the bonus alone.
        ASSERT_EQ(Save().CurrencyAmount, 1120);
        ASSERT_TRUE(UntilCollectChoice());
        ASSERT_EQ(Ui().CollectButton->Type, CollectButtonType::Ad);
        Network().Script(AdKind::Rewarded, {c.video});
        if (c.watch) {
            Click(Ui().CollectButton.Get());
            Click(Ui().CollectButton.Get());  // a second tap in the spam delay asks nothing more
            // A video that fails opens a message that holds up the collect, so the condition
            // answers it while polling.
            ASSERT_TRUE(FramesUntil([] {
                if (Ui().OpenMessage()) Ui().AnswerMessage(true);  // "no video available"
                return Ui().endScreenClicked();
            }, 120));
        } else {
            Click(Ui().NoThanksForRVMultiplyObject->GetComponent<CustomButton>());
        }
        EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), c.watch ? 1u : 0u);
        EXPECT_EQ(Ui().upgradableGain(), c.bonus > 0);
        EXPECT_EQ(Save().CurrencyAmount, 1120 + c.bonus) << "credited before any coin flies";
        EXPECT_NE(dir.Read("save.json").find("\"CurrencyAmount\":" + std::to_string(1120 + c.bonus)),
                  std::string::npos);
        // Brackets the moment of leaving: with 1.3 s expected, the end screen must still be there
        // at 1.25 s and be gone by 1.35 s.
        Seconds(c.leavesAfter - 0.05f);
        EXPECT_EQ(Ui().currentScreen(), ScreenType::EndScreen);
        Seconds(0.1f);
        EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
        // Both ways of collecting are called again from the start screen, where neither may credit
        // coins or start a second bonus.
        Ui().OnCollectButtonClicked();  // late taps and back presses change nothing
        Ui().ShowRVAndMultiplyGain();
        Seconds(1);
        EXPECT_EQ(Save().CurrencyAmount, 1120 + c.bonus);
        EXPECT_EQ(Ui().shownCurrency(), 1120 + c.bonus) << "the counter ends on the wallet";
    }
}

// Stops the engine between the collect and the return home, then starts again on the same save. It
// holds because everything is credited before the coins fly; the animation itself writes nothing
// that matters.
TEST_F(EndScreenTest, QuittingMidAnimationLosesNothingAndGainsNothingTwice) {
    {
        GameController& game = Game();
        Save().LevelIdx = 5;
        Save().RVMultCooldown = 1;
        Save().GiftRatio = 2;
        Save().CurrencyAmount = 1000;
        Win(game, 120);
        ASSERT_TRUE(UntilCollectChoice());
        Click(Ui().CollectButton.Get());
        ASSERT_TRUE(FramesUntil([] { return Ui().endScreenClicked(); }, 120));
        // With the bonus the flight lasts 1.3 s, so 0.5 s falls well inside it.
        Seconds(0.5f);  // coins in flight
        ASSERT_EQ(Ui().currentScreen(), ScreenType::EndScreen);
        StopEngine();
    }
    // The next start: the level counted once, its coins and the bonus kept, the gift step kept.
    GameController& game = StartedGame();
    EXPECT_EQ(Save().LevelIdx, 6);
    // 1000 to start, 120 for the level and 500 for the video, each counted once.
    EXPECT_EQ(Save().CurrencyAmount, 1620);
    EXPECT_EQ(Save().GiftRatio, 3);
    EXPECT_EQ(Save().RVMultCooldown, 4);
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    (void)game;
}

// Back never starts a video. On the collect choice it takes the plain reward, and on the gift
// pop-up it counts as a refusal, which clears the gift.
TEST_F(EndScreenTest, TheBackButtonCollectsOrRefusesTheGift) {
    GameController& game = Game();
    // Today's missions were seen: no missions pop-up opens over the next level to take the back press.
    Save().FirstTimeDailyMissionsShownToday = engine::DateTime::Now();
    Save().LevelIdx = 5;
    Save().RVMultCooldown = 1;
    Save().GiftRatio = 1;
    const int coins = Save().CurrencyAmount;
    Win(game, 40);
    ASSERT_TRUE(UntilCollectChoice());
    ASSERT_EQ(Ui().CollectButton->Type, CollectButtonType::Ad);
    Ui().HandleBackButton();
    EXPECT_TRUE(Ui().endScreenClicked()) << "collects, without the bonus";
    EXPECT_FALSE(Ui().upgradableGain());
    EXPECT_EQ(Network().CountCalls("ShowRewardedVideoAd"), 0u);
    ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    EXPECT_EQ(Save().CurrencyAmount, coins + 40);

    // Skips to the last step of the cycle, so the second win opens the gift pop-up instead of the
    // collect choice.
    Save().GiftRatio = 4;
    Win(game, 40);
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui().UnlockEndLevelSkinPopUp); }, 60 * 8));
    Ui().HandleBackButton();
    EXPECT_EQ(Ui().currentScreen(), ScreenType::StartScreen);
    EXPECT_FALSE(Save().nextProgressionGift);
}

// Walked, jumped and landed in the shipped level: the end screen shows the
// landing's coins without crediting them again, and its button leads home.
TEST_F(EndScreenTest, AWalkedLevelEndsOnTheEndScreenAndItsButtonLeadsHome) {
    GameController& game = Game();
    Save().LevelIdx = 1;
    // Rebuilds the level to match the index just written to the save.
    game.GenerateNextLevel(1);
    const int coins = Save().CurrencyAmount;
    Ui().OnStartScreenClicked(false);
    // The saved index moving from 1 to 2 marks the landing. The coins are read right after it,
    // before the end screen opens, so the amount is the landing's own credit.
    ASSERT_TRUE(FramesUntil([&] { return Save().LevelIdx == 2; }, 60 * 120));
    const int credited = Save().CurrencyAmount - coins;
    EXPECT_GT(credited, 0);
    EXPECT_EQ(static_cast<float>(credited), game.LastScore);
    ASSERT_TRUE(UntilScreen(ScreenType::EndScreen, 4));
    EXPECT_TRUE(Shown(Ui().EndScreen));
    ASSERT_TRUE(UntilCollectChoice());
    EXPECT_EQ(TextOf(Ui().CoinRewardText), "+" + std::to_string(credited));
    // Runs 30 more frames after the release, so a late reaction to the stray tap would still be
    // caught.
    Tap(Ui().EndScreen.Get(), 30);  // a tap beside the controls leads nowhere
    EXPECT_EQ(Ui().currentScreen(), ScreenType::EndScreen);
    EXPECT_FALSE(Ui().endScreenClicked());
    Tap(Ui().CollectButton->gameObject());
    EXPECT_TRUE(Ui().endScreenClicked()) << "the button, tapped";
    ASSERT_TRUE(UntilScreen(ScreenType::StartScreen));
    EXPECT_FALSE(Shown(Ui().EndScreen));
    // The total is the same as at the landing, so collecting has added nothing.
    EXPECT_EQ(Save().CurrencyAmount, coins + credited);
    EXPECT_NE(dir.Read("save.json").find("\"CurrencyAmount\":" + std::to_string(coins + credited)),
              std::string::npos);
}

}  // namespace
}  // namespace Nivra::testing
