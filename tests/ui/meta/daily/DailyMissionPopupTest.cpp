// The daily-missions pop-up in the shipped game on a frozen local clock: what
// it shows, its countdown, progress from play, claims and skips paid once and
// saved before the coins fly, the gift, and the ways out.
#include <gtest/gtest.h>

#include "DailyPopupsTestSupport.h"
#include "ui/meta/ShopManager.h"
#include "ui/popups/DarkBG.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using G = DailyMissionGoal;

class DailyMissionPopupTest : public DailyPopupsTest {
protected:
    static std::string Timer() { return TextOf(Missions().NextMissionTimer.Get()); }
    static std::string Coins(int amount) { return "\"CurrencyAmount\":" + std::to_string(amount); }
    static void SetProgress(int i, int progress) { (*Save().dailyMissions)[static_cast<size_t>(i)].progress = progress; }
    static void CompleteAll() {
        for (auto& p : *Save().dailyMissions) p.progress = p.Mission->Objective;
    }
};

TEST_F(DailyMissionPopupTest, AFreshPlayerSeesThreeMissionsTheGiftAndTheTimeLeft) {
    WithGiftSkins();
    StartedGame();
    Open("ShowDailyMissions");
    ASSERT_TRUE(Missions().IsShown());
    EXPECT_TRUE(UI().DailyMissionPopUpShown);
    EXPECT_FALSE(UI().DailyButtonOpened);
    EXPECT_EQ(UI().LastDailyMissionPopupSeen, DateTime::Now());
    EXPECT_TRUE(Shown(Missions().TitleText.Get()) && Shown(Missions().CrossButton.Get())) << "popped in";
    EXPECT_EQ(DarkBG::Instance()->transform()->parent()->gameObject(), Missions().Root.Get()) << "dimmed behind";

    // Row 1 of a fresh player: two levels to finish.
    EXPECT_EQ(TextOf(Row(0).MissionText.Get()), "Complete 2 levels");
    EXPECT_EQ(TextOf(Row(0).ProgressionText.Get()), "0/2");
    EXPECT_EQ(TextOf(Row(0).CoinAmountText.Get()), "+100");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Row(i).SkipButton.Get())) << i;
        EXPECT_FALSE(Shown(Row(i).ClaimButton.Get())) << i;
        EXPECT_FALSE(Shown(Row(i).CheckPicto.Get())) << i;
        EXPECT_FALSE(Row(i).IsReadyToClaim()) << i;
    }
    EXPECT_EQ(TextOf(Missions().ProgressionText.Get()), "0/3");
    EXPECT_TRUE(Shown(Missions().ExplanationText.Get()));
    EXPECT_FALSE(Shown(Missions().ClaimGiftButton.Get()));
    EXPECT_TRUE(Shown(Missions().GiftBGPicto.Get()));
    EXPECT_TRUE(Shown(Missions().RarityBox.Get())) << "the gift is a skin of rarity 1 to 3";
    EXPECT_FALSE(Missions().IsRewardToClaim());

    EXPECT_EQ(Timer(), "New missions in 24:00:00");
    Advance(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    Frames(1);
    EXPECT_EQ(Timer(), "New missions in 22:59:59");
}

// Countdowns at each boundary: they never wrap past a day, a clock set back
// counts the extra hours, and at the interval the text stays as it was.
TEST_F(DailyMissionPopupTest, TheCountdownAcrossTheBoundaries) {
    StartedGame();
    SetLocal(DateTime(2026, 12, 31, 23, 0, 0, DateTimeKind::Local));
    Save().dailyMissions.reset();
    Open("ShowDailyMissions");
    const struct {
        const char* what;
        TimeSpan move;
        const char* expected;
    } steps[] = {
        {"year end", TimeSpan::FromHours(1), "New missions in 23:00:00"},
        {"clock set back 30 h", TimeSpan::FromHours(-30), "New missions in 53:00:00"},
        {"a second and a half before the end", TimeSpan::FromHours(53) - TimeSpan::FromSeconds(1.5), "New missions in 00:00:01"},
        {"at the end: left as it was", TimeSpan::FromSeconds(1.5), "New missions in 00:00:01"},
    };
    for (const auto& step : steps) {
        Advance(step.move);
        Frames(1);
        EXPECT_EQ(Timer(), step.expected) << step.what;
    }
    SetZone(TimeSpan::FromHours(-1));  // west: local time went back 3 h
    Frames(1);
    EXPECT_EQ(Timer(), "New missions in 03:00:00") << "a time-zone change";
}

TEST_F(DailyMissionPopupTest, FinishedLevelsFillTheRowAndOfferTheClaim) {
    GameController& game = StartedGame();
    game.GetDailyMissions();
    for (int level = 0; level < 2; ++level) {
        game.StartLevel(false);
        game.LevelComplete(1);
    }
    Open("ShowDailyMissions");
    EXPECT_EQ(TextOf(Row(0).ProgressionText.Get()), "2/2");
    EXPECT_FLOAT_EQ(Row(0).ProgressionImage->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(Row(0).ClaimButton.Get()));
    EXPECT_FALSE(Shown(Row(0).SkipButton.Get()));
    EXPECT_TRUE(Row(0).IsReadyToClaim());
    EXPECT_TRUE(Missions().IsRewardToClaim());
    EXPECT_EQ(TextOf(Missions().ProgressionText.Get()), "1/3") << "a complete mission counts for the gift";
}

// A tap on the claim button credits the save at once (before the coins fly);
// the row cannot pay twice, the pop-up stays while coins fly, and the claim
// is still there after a restart.
TEST_F(DailyMissionPopupTest, AClaimPaysOnceAndIsOnDiskBeforeTheCoinsFly) {
    GameController& game = StartedGame();
    game.GetDailyMissions();
    SetProgress(0, 5);  // 5/2: progress is not capped
    Open("ShowDailyMissions");
    EXPECT_EQ(TextOf(Row(0).ProgressionText.Get()), "5/2");
    const int coins = Save().CurrencyAmount;
    Tap(Row(0).ClaimButton.Get(), 0);
    EXPECT_TRUE(Missions().EarningCoins);
    EXPECT_NE(SaveOnDisk().find(Coins(coins + 100)), std::string::npos) << "credited at once";
    EXPECT_TRUE((*Save().dailyMissions)[0].claimed);
    EXPECT_FALSE(Shown(Row(0).ClaimButton.Get()));
    EXPECT_TRUE(Shown(Row(0).CheckPicto.Get()));
    EXPECT_TRUE(Shown(Row(0).ClaimedBG.Get()));

    Row(0).OnClaimButtonClicked(false);  // a second press or a stale row
    Row(0).OnClaimButtonClicked(true);
    EXPECT_EQ(Save().CurrencyAmount, coins + 100);

    // The cross while coins fly: the pop-up stays and its countdown stops.
    Missions().Hide();
    EXPECT_TRUE(Missions().IsShown());
    EXPECT_FALSE(Missions().IsTimerRunning());
    Seconds(1);
    EXPECT_FALSE(Missions().EarningCoins);
    EXPECT_EQ(TextOf(Missions().ProgressionText.Get()), "1/3");
    Tap(Missions().CrossButton.Get());
    EXPECT_FALSE(Missions().IsShown());
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);

    StopEngine();
    StartedGame();
    EXPECT_TRUE((*Save().dailyMissions)[0].claimed);
    EXPECT_EQ(Save().CurrencyAmount, coins + 100);
    Open("ShowDailyMissions");
    EXPECT_FALSE(Shown(Row(0).ClaimButton.Get()));
    EXPECT_TRUE(Shown(Row(0).CheckPicto.Get()));
}

TEST_F(DailyMissionPopupTest, ASkipAfterTheVideoClaimsAnUnfinishedMission) {
    StartedGame();
    Open("ShowDailyMissions");
    const int coins = Save().CurrencyAmount;
    AdButton* skip = Row(1).SkipButton.Get();
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->AdName.value_or(""), "rewardedVideo");
    skip->OnButtonClicked.Raise();  // the video reported success
    EXPECT_EQ(Save().CurrencyAmount, coins + 100);
    EXPECT_NE(SaveOnDisk().find(Coins(coins + 100)), std::string::npos);
    EXPECT_FALSE(Shown(Row(1).SkipButton.Get()));
    EXPECT_TRUE(Shown(Row(1).CheckPicto.Get()));
    EXPECT_EQ(TextOf(Missions().ProgressionText.Get()), "1/3");
}

TEST_F(DailyMissionPopupTest, TheGiftSkinAfterAllThreeIsUnlockedOnce) {
    WithGiftSkins();
    AppEventRecorder events;
    StartedGame();
    Save().dailyMissions.reset();
    Open("ShowDailyMissions");
    Save().dailyMissionsGift = std::string("Snow Fox");
    CompleteAll();
    for (int i = 0; i < 3; ++i) Row(i).OnClaimButtonClicked(false);
    Seconds(1);
    EXPECT_TRUE(Missions().RefreshProgression(false));
    EXPECT_TRUE(Shown(Missions().ClaimGiftButton.Get()));
    EXPECT_FALSE(Shown(Missions().ProgressionBarRoot.Get()));
    EXPECT_TRUE(Missions().IsRewardToClaim());

    Missions().ClaimPrizeButton->OnButtonClicked.Raise();  // after the video
    const auto fox = ShopManager::GetSkinWithName("Snow Fox");
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(fox.get()));
    EXPECT_NE(SaveOnDisk().find("Snow Fox"), std::string::npos);
    ASSERT_TRUE(events.Last("RVUnlockSkin"));
    EXPECT_EQ(events.Last("RVUnlockSkin")->dimensions.at("id"), "SnowFox");
    EXPECT_EQ(events.Count("RVUnlock"), 1);
    EXPECT_TRUE(Shown(Missions().ClaimedBG.Get()));
    EXPECT_FALSE(Shown(Missions().ClaimGiftButton.Get()));
    EXPECT_FALSE(Missions().IsRewardToClaim());

    const int unlocked = static_cast<int>(Save().UnlockedCharacterSkins.size());
    Missions().OnClaimPrizeClicked();
    EXPECT_EQ(static_cast<int>(Save().UnlockedCharacterSkins.size()), unlocked);
    EXPECT_EQ(events.Count("RVUnlock"), 1) << "nothing more to claim";
}

// The gift panel's coin cases: a gift the shop lost pays 5000 coins once;
// no gift at all reads as claimed when all three are done and pays nothing.
TEST_F(DailyMissionPopupTest, GiftsWithoutASkin) {
    StartedGame();
    Open("ShowDailyMissions");
    Save().dailyMissionsGift = std::string("Retired Skin");
    CompleteAll();
    EXPECT_TRUE(Missions().RefreshProgression(false));
    EXPECT_TRUE(Shown(Missions().CoinLayout.Get()));
    EXPECT_FALSE(Shown(Missions().GiftBGPicto.Get()));
    EXPECT_FALSE(Shown(Missions().RarityBox.Get()));
    EXPECT_EQ(TextOf(Missions().CoinLayoutText.Get()), "5000");
    const int coins = Save().CurrencyAmount;
    Missions().ClaimPrizeButton->OnButtonClicked.Raise();
    EXPECT_EQ(Save().CurrencyAmount, coins + 5000);
    EXPECT_NE(SaveOnDisk().find(Coins(coins + 5000)), std::string::npos);
    EXPECT_FALSE(Save().dailyMissionsGift) << "recorded: it cannot pay again";
    EXPECT_TRUE(Missions().EarningCoins);
    Missions().OnClaimPrizeClicked();
    EXPECT_EQ(Save().CurrencyAmount, coins + 5000);
    EXPECT_TRUE(Shown(Missions().ClaimedBG.Get()));
    EXPECT_FALSE(Shown(Missions().CoinLayoutText.Get())) << "no gift left: no amount promised";
    EXPECT_FALSE(Missions().RefreshProgression(false));
}

TEST_F(DailyMissionPopupTest, TheBackButtonClosesItExceptWhileCoinsFly) {
    GameController& game = StartedGame();
    game.GetDailyMissions();
    SetProgress(0, 2);
    Open("ShowDailyMissions");
    Row(0).OnClaimButtonClicked(false);
    BackKey();
    EXPECT_TRUE(Missions().IsShown()) << "coins are flying";
    Seconds(1);
    BackKey();
    EXPECT_FALSE(Missions().IsShown());
    EXPECT_NE(DarkBG::Instance()->transform()->parent()->gameObject(), Missions().Root.Get()) << "backdrop let go";
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
}

// The interval ends while the pop-up is closed: the next opening shows new
// missions with nothing claimed.
TEST_F(DailyMissionPopupTest, NewMissionsAfterTheInterval) {
    GameController& game = StartedGame();
    game.GetDailyMissions();
    SetProgress(0, 2);
    game.ClaimDailyMission(0, false);
    Advance(TimeSpan::FromHours(24) + TimeSpan(1));
    Open("ShowDailyMissions");
    EXPECT_EQ(TextOf(Row(0).ProgressionText.Get()), "0/2");
    EXPECT_TRUE(Shown(Row(0).SkipButton.Get()));
    EXPECT_EQ(Timer(), "New missions in 24:00:00");
}

}  // namespace
}  // namespace Nivra::testing
