// The daily-reward pop-up in the shipped game on a frozen local clock: the
// first cycle's countdown, the day opening under the player's eyes, a claim
// paid once and saved before the coins fly, the clock's boundaries, day 3.
#include <gtest/gtest.h>

#include "DailyPopupsTestSupport.h"
#include "ui/meta/ShopManager.h"
#include "ui/popups/DarkBG.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class DailyRewardPopupTest : public DailyPopupsTest {
protected:
    static std::string Timer() { return TextOf(Rewards().NextRewardTimer.Get()); }
    static std::string ButtonText() { return TextOf(Rewards().NextRewardButtonTimer.Get()); }
    static std::string Coins(int amount) { return "\"CurrencyAmount\":" + std::to_string(amount); }
    static bool Claimed(int day) { return (*Save().DailyRewards)[static_cast<size_t>(day)].Claimed; }
    // A new cycle whose day 1 opens at local time `open`.
    void CycleOpeningAt(DateTime open) {
        SetLocal(open - TimeSpan::FromMinutes(2));
        Save().DailyRewards.reset();
        GameController::Instance()->GetDailyRewards();
        Advance(TimeSpan::FromMinutes(2));
    }
};

TEST_F(DailyRewardPopupTest, TheFirstCycleCountsDownToDayOneAndOpensIt) {
    StartedGame();
    Save().DailyRewards.reset();
    Open("ShowDailyRewards");
    ASSERT_TRUE(Rewards().IsShown());
    EXPECT_TRUE(UI().DailyRewardPopUpShown);
    EXPECT_EQ(Timer(), "Next reward in 00:02:00");
    EXPECT_EQ(ButtonText(), "Next reward in 00:02:00");
    EXPECT_EQ(Rewards().ClaimRewardButtonBG->color(), Rewards().DefaultButtonColor);
    EXPECT_TRUE(Shown(Rewards().CrossButton.Get())) << "nothing to claim: the cross shows";
    EXPECT_TRUE(Shown(Rewards().NextRewardButton.Get()));
    EXPECT_EQ(TextOf(Day(0).DayText.Get()), "Day 1");
    EXPECT_EQ(TextOf(Day(0).CoinRewardText.Get()), "300");
    EXPECT_EQ(TextOf(Day(1).CoinRewardText.Get()), "1500");
    EXPECT_TRUE(Shown(Day(2).SkinReward.Get())) << "day 3 is a gift skin";
    EXPECT_FALSE(Shown(Day(2).CoinReward.Get()));
    EXPECT_TRUE(Shown(Rewards().RarityBox.Get()));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Day(i).Claimable) << i;
    EXPECT_FALSE(Rewards().IsRewardToClaim(true));

    Advance(TimeSpan::FromMinutes(2) - TimeSpan::FromSeconds(1));
    Frames(1);
    EXPECT_EQ(Timer(), "Next reward in 00:00:01");
    Advance(TimeSpan::FromSeconds(1));
    Frames(2);
    EXPECT_TRUE(Day(0).Claimable) << "the day opens while the pop-up shows";
    EXPECT_EQ(TextOf(Day(0).DayText.Get()), "Today");
    EXPECT_TRUE(Shown(Day(0).Sun.Get()));
    EXPECT_TRUE(Day(0).IsPulsing());
    EXPECT_FALSE(Day(1).Claimable) << "days open in order";
    EXPECT_EQ(ButtonText(), "Claim");
    EXPECT_EQ(Rewards().ClaimRewardButtonBG->color(), Rewards().ActiveButtonColor);
    const engine::Quaternion before = Day(0).Sun->transform()->localRotation();
    Frames(30);
    EXPECT_NE(Day(0).Sun->transform()->localRotation(), before) << "the rays turn";
}

// A tap on the claim button credits the save at once; a second tap pays
// nothing; the pop-up stays while the coins fly; after a restart day 1 is
// still claimed and nothing waits.
TEST_F(DailyRewardPopupTest, AClaimPaysOnceAndIsOnDiskBeforeTheCoinsFly) {
    StartedGame();
    CycleOpeningAt(DateTime(2026, 6, 1, 20, 0, 0, DateTimeKind::Local));
    Open("ShowDailyRewards");
    ASSERT_TRUE(Rewards().IsRewardToClaim(false));
    EXPECT_FALSE(Shown(Rewards().CrossButton.Get())) << "the player claims first";
    const int coins = Save().CurrencyAmount;
    Tap(Rewards().NextRewardButton.Get(), 0);
    EXPECT_TRUE(Claimed(0));
    EXPECT_EQ(Save().lastRewardObtained, DateTime::Now());
    EXPECT_NE(SaveOnDisk().find(Coins(coins + 300)), std::string::npos) << "credited at once";
    EXPECT_TRUE(Rewards().EarningCoins);
    EXPECT_FALSE(Day(0).Claimable);
    EXPECT_FALSE(Day(0).IsPulsing());

    Rewards().OnClaimRewardButtonClicked();
    Day(0).ClaimReward();
    EXPECT_EQ(Save().CurrencyAmount, coins + 300);
    EXPECT_FALSE(Claimed(1));

    BackKey();
    EXPECT_TRUE(Rewards().IsShown()) << "coins are flying";
    Seconds(1);
    EXPECT_FALSE(Rewards().EarningCoins);
    EXPECT_TRUE(Shown(Rewards().CrossButton.Get()));
    Rewards().Show();  // again while open: one backdrop entry
    Frames(40);
    EXPECT_EQ(DarkBG::Instance()->Count(Rewards().Root.Get()), 1);
    EXPECT_EQ(Timer(), "Next reward in 24:00:00");
    EXPECT_TRUE(Shown(Day(0).Check.Get()));
    Tap(Rewards().CrossButton.Get());
    EXPECT_FALSE(Rewards().IsShown());
    EXPECT_EQ(DarkBG::Instance()->Count(Rewards().Root.Get()), 0);
    EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);

    StopEngine();
    StartedGame();
    EXPECT_TRUE(Claimed(0));
    EXPECT_EQ(Save().CurrencyAmount, coins + 300);
    EXPECT_FALSE(Rewards().IsRewardToClaim(true));
}

// Day 1 claimed at 20:00 the day before a month end, a year end and a leap
// day: day 2 opens exactly 24 h later (not at midnight) and day 3 24 h after that.
TEST_F(DailyRewardPopupTest, EachDayOpensTwentyFourHoursAfterTheLastClaim) {
    StartedGame();
    ShopManager::UnlockEverySkin();  // day 3 pays coins
    const DateTime opens[] = {
        DateTime(2026, 1, 30, 20, 0, 0, DateTimeKind::Local),
        DateTime(2026, 12, 30, 20, 0, 0, DateTimeKind::Local),
        DateTime(2028, 2, 27, 20, 0, 0, DateTimeKind::Local),
    };
    for (const DateTime open : opens) {
        CycleOpeningAt(open);
        ASSERT_TRUE(Rewards().IsRewardToClaim(true)) << open.ToString();
        Rewards().OnClaimRewardButtonClicked();
        ASSERT_TRUE(Claimed(0));
        for (int day = 1; day < 3; ++day) {
            Advance(TimeSpan::FromHours(24) - TimeSpan(1));
            EXPECT_FALSE(Rewards().IsRewardToClaim(true)) << open.ToString() << " day " << day + 1 << " one tick early";
            Advance(TimeSpan(1));
            EXPECT_TRUE(Rewards().IsRewardToClaim(true)) << open.ToString() << " day " << day + 1;
            EXPECT_TRUE(Day(day).Claimable);
            const int coins = Save().CurrencyAmount;
            Rewards().OnClaimRewardButtonClicked();
            EXPECT_TRUE(Claimed(day));
            EXPECT_EQ(Save().CurrencyAmount, coins + (day == 1 ? 1500 : 5000));
            Seconds(1);
        }
        EXPECT_EQ(DateTime::Now().Hour(), 20);
        EXPECT_FALSE(Rewards().IsRewardToClaim(true)) << "a renewed cycle opens a day later";
    }
}

// The clock's odd moves after a claim at 20:00: a break of exactly 48 h and
// one tick more, a time-zone change, a clock set back.
TEST_F(DailyRewardPopupTest, BreaksZonesAndAClockSetBack) {
    StartedGame();
    const struct {
        const char* what;
        TimeSpan move;      // after the day-1 claim
        TimeSpan zoneShift; // added to the zone's offset
        bool dayOneAgain;   // the cycle restarted, day 1 open
        bool dayTwo;
        const char* countdown;
    } cases[] = {
        {"48 h later", TimeSpan::FromHours(48), TimeSpan(), false, true, "Next reward in 24:00:00"},
        {"48 h and a tick", TimeSpan::FromHours(48) + TimeSpan(1), TimeSpan(), true, false, "Next reward in 24:00:00"},
        {"20 h, then 4 h east", TimeSpan::FromHours(20), TimeSpan::FromHours(4), false, true, "Next reward in 24:00:00"},
        {"20 h, then 3 h west", TimeSpan::FromHours(20), TimeSpan::FromHours(-3), false, false, "Next reward in 07:00:00"},
        {"clock set back 5 h", TimeSpan::FromHours(-5), TimeSpan(), false, false, "Next reward in 29:00:00"},
    };
    for (const auto& c : cases) {
        CycleOpeningAt(DateTime(2026, 6, 1, 20, 0, 0, DateTimeKind::Local));
        Rewards().OnClaimRewardButtonClicked();
        ASSERT_TRUE(Claimed(0)) << c.what;
        Seconds(1);
        Advance(c.move);
        SetZone(offset_ + c.zoneShift);
        Rewards().Show();
        Frames(40);
        EXPECT_EQ(Day(0).Claimable, c.dayOneAgain) << c.what;
        EXPECT_EQ(Day(1).Claimable, c.dayTwo) << c.what;
        EXPECT_EQ(Claimed(0), !c.dayOneAgain) << c.what;
        EXPECT_EQ(Timer(), c.countdown) << c.what;
        Rewards().Hide();
        SetZone(engine::TimeSpan::FromHours(2));
    }
}

TEST_F(DailyRewardPopupTest, WithEverySkinOwnedDayThreeOffersCoinsAndNoBadge) {
    StartedGame();
    ShopManager::UnlockEverySkin();
    Save().DailyRewards.reset();
    Open("ShowDailyRewards");
    EXPECT_TRUE(Shown(Day(2).CoinReward.Get()));
    EXPECT_EQ(TextOf(Day(2).CoinRewardText.Get()), "5000");
    EXPECT_FALSE(Shown(Day(2).SkinReward.Get()));
    EXPECT_FALSE(Shown(Rewards().RarityBox.Get()));
}

}  // namespace
}  // namespace Nivra::testing
