// The login reward cycle in the shipped game on a frozen local clock: when
// each day opens, breaks, renewals, and claims written to the save file.
#include <gtest/gtest.h>

#include "ui/meta/ShopManager.h"
#include "DailyTestSupport.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class DailyRewardsGameTest : public DailyGameTest {
protected:
    static std::string Coins(int amount) { return "\"CurrencyAmount\":" + std::to_string(amount); }
};

TEST_F(DailyRewardsGameTest, TheFirstCycleOpensTwoMinutesAfterItsCreation) {
    GameController& game = StartedGame();
    // Every gift skin owned: day 3 pays coins.
    ShopManager::UnlockEverySkin();
    Save().DailyRewards.reset();
    const auto rewards = game.GetDailyRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].CoinReward, 300);
    EXPECT_EQ(rewards[1].CoinReward, 1500);
    EXPECT_EQ(rewards[2].CoinReward, 5000) << "no skin left to give";
    EXPECT_FALSE(rewards[2].SkinGift);
    EXPECT_NE(SaveOnDisk().find("\"DailyRewards\""), std::string::npos) << "a renewal saves";
    EXPECT_EQ(FormatCountdown(game.DailyRewardTimeLeft()), "00:02:00");
    Advance(TimeSpan::FromMinutes(2) - TimeSpan(1));
    EXPECT_EQ(game.FirstClaimableDailyReward(), -1);
    EXPECT_EQ(game.ClaimDailyReward(), -1);
    Advance(TimeSpan(1));
    EXPECT_EQ(game.FirstClaimableDailyReward(), 0);
}

// A whole cycle claimed at 20:00 each day across a month end and a year end:
// each day opens 24 h after the last claim, not at midnight; claims are on
// disk at once and pay once.
TEST_F(DailyRewardsGameTest, ACycleAcrossTheYearEnd) {
    GameController& game = StartedGame();
    ShopManager::UnlockEverySkin();  // day 3 pays coins
    SetLocal(DateTime(2026, 12, 30, 19, 58, 0, DateTimeKind::Local));
    Save().DailyRewards.reset();
    game.GetDailyRewards();
    Advance(TimeSpan::FromMinutes(2));  // 30 Dec 20:00
    int coins = Save().CurrencyAmount;
    EXPECT_EQ(game.ClaimDailyReward(), 0);
    coins += 300;
    EXPECT_EQ(Save().CurrencyAmount, coins);
    EXPECT_NE(SaveOnDisk().find(Coins(coins)), std::string::npos);
    EXPECT_EQ(game.ClaimDailyReward(), -1) << "one day per 24 h";

    Advance(TimeSpan::FromHours(24) - TimeSpan(1));  // 31 Dec 19:59:59.9999999
    EXPECT_EQ(game.ClaimDailyReward(), -1);
    Advance(TimeSpan(1));
    EXPECT_EQ(DateTime::Now().Day(), 31);
    EXPECT_EQ(game.ClaimDailyReward(), 1);
    coins += 1500;
    Advance(TimeSpan::FromHours(24));  // 1 Jan 20:00
    EXPECT_EQ(DateTime::Now().Year(), 2027);
    EXPECT_EQ(game.ClaimDailyReward(), 2);
    coins += 5000;
    EXPECT_EQ(Save().CurrencyAmount, coins);
    EXPECT_NE(SaveOnDisk().find(Coins(coins)), std::string::npos);

    // The next check renews: day 1 opens a day later.
    const auto renewed = game.GetDailyRewards();
    EXPECT_FALSE(renewed[0].Claimed || renewed[1].Claimed || renewed[2].Claimed);
    EXPECT_EQ(Save().dailyRewardStart, DateTime::Now().AddDays(1));
    EXPECT_EQ(game.ClaimDailyReward(), -1);
    Advance(TimeSpan::FromHours(24));
    EXPECT_EQ(game.ClaimDailyReward(), 0);
}

TEST_F(DailyRewardsGameTest, ABreakOfMoreThanTwoDaysRestartsWithDayOneOpen) {
    GameController& game = StartedGame();
    game.GetDailyRewards();
    Advance(TimeSpan::FromMinutes(2));
    ASSERT_EQ(game.ClaimDailyReward(), 0);
    Advance(TimeSpan::FromHours(48));
    EXPECT_EQ(game.FirstClaimableDailyReward(), 1) << "exactly 48 h: day 2 still waits";
    Advance(TimeSpan(1));
    EXPECT_EQ(game.FirstClaimableDailyReward(), 0) << "one tick later: a new cycle, day 1 open";
    EXPECT_EQ(Save().dailyRewardStart, DateTime::Now());
    EXPECT_FALSE((*Save().DailyRewards)[0].Claimed);
}

TEST_F(DailyRewardsGameTest, ClockAndZoneChanges) {
    GameController& game = StartedGame();
    game.GetDailyRewards();
    Advance(TimeSpan::FromMinutes(2));
    ASSERT_EQ(game.ClaimDailyReward(), 0);
    // Set back five hours: the wait grows past a day and reads so.
    Advance(TimeSpan::FromHours(-5));
    EXPECT_EQ(FormatCountdown(game.DailyRewardTimeLeft()), "29:00:00");
    EXPECT_EQ(game.ClaimDailyReward(), -1);
    Advance(TimeSpan::FromHours(5));
    // 20 h later in the same zone day 2 waits; flying 4 h east opens it.
    Advance(TimeSpan::FromHours(20));
    EXPECT_EQ(game.ClaimDailyReward(), -1);
    SetZone(offset_ + TimeSpan::FromHours(4));
    EXPECT_EQ(game.ClaimDailyReward(), 1);
}

TEST_F(DailyRewardsGameTest, DayThreeGivesASkinAndAnUnknownSkinGivesCoins) {
    WithGiftSkins();
    GameController& game = StartedGame();
    auto rewards = game.GetDailyRewards();
    ASSERT_TRUE(rewards[2].SkinGift);
    EXPECT_EQ(rewards[2].CoinReward, 0);
    const std::string skin = *rewards[2].SkinGift;
    for (int day = 0; day < 3; ++day) {
        Advance(TimeSpan::FromHours(24));
        ASSERT_EQ(game.ClaimDailyReward(), day);
    }
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(skin).get()));
    EXPECT_NE(SaveOnDisk().find("\"Claimed\":true,\"CoinReward\":0,\"SkinGift\":\"" + skin), std::string::npos);

    // A new cycle whose skin left the catalogue: the claim pays the no-skin coins.
    game.GetDailyRewards();
    (*Save().DailyRewards)[2].SkinGift = std::string("Retired Skin");
    for (int day = 0; day < 3; ++day) {
        Advance(TimeSpan::FromHours(24));
        ASSERT_EQ(game.ClaimDailyReward(), day);
    }
    const int coins = Save().CurrencyAmount;
    EXPECT_GE(coins, 300 + 1500 + 300 + 1500 + 5000);
    EXPECT_NE(SaveOnDisk().find(Coins(coins)), std::string::npos);
}

TEST_F(DailyRewardsGameTest, ADamagedCycleIsReplaced) {
    GameController& game = StartedGame();
    Save().DailyRewards = std::vector<DailyReward>(2);
    EXPECT_EQ(game.GetDailyRewards().size(), 3u);
    EXPECT_EQ(Save().lastRewardObtained, DateTime::Now() - TimeSpan::FromHours(23) - TimeSpan::FromMinutes(58));
}

}  // namespace
}  // namespace Nivra::testing
