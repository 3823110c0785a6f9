// Daily missions and the login reward cycle, on the device's local clock.
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/math/SaturatingInt.h"
#include "frame/DailyMissionDraw.h"
#include "frame/DailyRewardRules.h"
#include "frame/GameController.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {
namespace {

// The rarity range handed to the shop for both gifts, the daily missions' and the login cycle's.
constexpr int kGiftRarityMin = 1;
constexpr int kGiftRarityMax = 3;

// Turns an empty order into "no order", so the shop is not given an empty text to read as a list.
std::optional<std::string> OrderList(const std::string& order) {
    if (order.empty()) return std::nullopt;
    return order;
}

// Coins through the shop (which saves and counts them for the coin mission);
// without a shop straight into the save.
void Credit(GameController& game, NivraSave& save, int coins) {
    // The early return matters: the shop already counts the coins for the mission, and going on
    // would count them twice.
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->GainCurrency(coins);
        return;
    }
    // Saturates, so a balance near the integer limit stops there instead of wrapping to a negative
    // amount.
    save.CurrencyAmount = engine::SaturatingAdd(save.CurrencyAmount, coins);
    // This call can redraw the mission list, so callers must not use a reference into that list
    // after Credit.
    game.IncrementDailyMissions(DailyMissionGoal::EarnXCoins, coins);
    game.SaveGame();
}

// Claimed counts as done by itself, because a skipped mission is claimed without its goal being
// reached.
bool Done(const DailyMissionProgression& p) { return p.Complete() || p.claimed; }

}  // namespace

// Returns a copy of the current missions, drawing three new ones first if needed. The other
// mission methods call it before they read the save, so they never work on an expired list.
// Changes have to go to the save, not to the copy.
std::vector<DailyMissionProgression> GameController::GetDailyMissions() {
    NivraSave* save = GameSave();
    if (!save) return {};
    const engine::DateTime now = engine::DateTime::Now();
    // A list is kept only if it holds exactly three missions and its time is not over. The limit
    // itself still counts: with a 24-hour interval and a start at 10:00, the list is valid at
    // 10:00 the next day and redrawn just after.
    if (save->dailyMissions && save->dailyMissions->size() == 3 &&
        now <= save->dailyMissionsStart.AddHours(DailyMissionsIntervalHours))
        return *save->dailyMissions;

    std::shared_ptr<SkinObject> gift;
    if (ShopManager* shop = ShopManager::Instance())
        gift = shop->GetLockedItemInRarityRange(kGiftRarityMin, kGiftRarityMax, OrderList(DailyMissionsSkinUnlockOrder),
                                                false, true, true);
    // No locked skin in the range means no gift, and IsDailyMissionsGiftClaimable then answers
    // false for the whole period.
    save->dailyMissionsGift = gift ? std::optional<std::string>(gift->Name) : std::nullopt;
    save->dailyMissionsStart = now;
    save->dailyMissions = DrawDailyMissions(DailyMissionsDefinition, save->LevelIdx,
                                            {EasyMissionReward, MediumMissionReward, HardMissionReward});
    engine::Log::Info("Daily> new missions drawn");
    return *save->dailyMissions;
}

void GameController::IncrementDailyMissions(DailyMissionGoal goal, int incrementAmount) {
    // Renews an expired list first, so the amount goes to the new missions and not to ones about
    // to be dropped.
    GetDailyMissions();
    NivraSave* save = GameSave();
    if (!save || !save->dailyMissions) return;
    // Iterates by reference to change the save itself. If two missions share the goal, both
    // advance by the full amount.
    for (DailyMissionProgression& p : *save->dailyMissions)
        if (p.Mission && p.Mission->Goal == goal) p.progress = engine::SaturatingAdd(p.progress, incrementAmount);
}

// Pays one mission. With skipped set, an unfinished mission can be claimed too, but a claimed one
// is refused in both cases.
bool GameController::ClaimDailyMission(int index, bool skipped) {
    std::vector<DailyMissionProgression> missions = GetDailyMissions();
    NivraSave* save = GameSave();
    if (!save || index < 0 || index >= static_cast<int>(missions.size())) return false;
    DailyMissionProgression& p = (*save->dailyMissions)[static_cast<size_t>(index)];
    if (!p.Mission || p.claimed || (!skipped && !p.Complete())) return false;
    // Marked before the payment, because Credit can save: the file then never holds the coins
    // without the claim.
    p.claimed = true;
    Credit(*this, *save, p.Mission->CoinReward);
    return true;
}

// There is no claimed flag for the gift. An unlocked skin or a cleared gift name stands for it, so
// a name the shop does not know still counts as claimable.
bool GameController::IsDailyMissionsGiftClaimable() {
    std::vector<DailyMissionProgression> missions = GetDailyMissions();
    NivraSave* save = GameSave();
    if (!save || !save->dailyMissionsGift || missions.size() != 3) return false;
    if (!std::all_of(missions.begin(), missions.end(), Done)) return false;
    std::shared_ptr<SkinObject> skin = ShopManager::GetSkinWithName(*save->dailyMissionsGift);
    return !skin || !ShopManager::IsSkinUnlocked(skin.get());
}

bool GameController::ClaimDailyMissionsGift() {
    if (!IsDailyMissionsGiftClaimable()) return false;
    NivraSave* save = GameSave();
    std::shared_ptr<SkinObject> skin = ShopManager::GetSkinWithName(*save->dailyMissionsGift);
    if (skin) {
        ShopManager* shop = ShopManager::Instance();
        // Without a shop the gift name stays in the save, so the gift can still be claimed later.
        if (!shop) return false;
        shop->UnlockSkin(skin, false, nullptr);
        return true;
    }
    // A gift the shop no longer knows pays coins once: clearing the name
    // records it (the panel then shows the gift as claimed).
    save->dailyMissionsGift = std::nullopt;
    Credit(*this, *save, DailyRewardsDefinition.NoSkinCoins);
    return true;
}

// Refreshes the list first, so the countdown belongs to the current period instead of running
// below zero on an old one. Without a save it is a default time span.
engine::TimeSpan GameController::DailyMissionsTimeLeft() {
    GetDailyMissions();
    NivraSave* save = GameSave();
    if (!save) return engine::TimeSpan();
    return save->dailyMissionsStart.AddHours(DailyMissionsIntervalHours) - engine::DateTime::Now();
}

std::vector<DailyReward> GameController::GetDailyRewards() {
    NivraSave* save = GameSave();
    if (!save) return {};
    const engine::DateTime now = engine::DateTime::Now();
    // The stored list is dereferenced here, so NeedsRenewal has to answer true when there is none.
    if (!DailyRewardRules::NeedsRenewal(save->DailyRewards, save->lastRewardObtained, now)) return *save->DailyRewards;

    const bool damaged = !save->DailyRewards || save->DailyRewards->size() != 3;
    // A finished cycle puts the start of the next one a day ahead, since today's reward has been
    // taken. The damaged test comes first and guards the access to day 3.
    if (!damaged && (*save->DailyRewards)[2].Claimed) {
        save->dailyRewardStart = now.AddDays(1);
        save->lastRewardObtained = now;
    } else {
        // A broken-off or damaged cycle starts today. The last claim is set back a full day, or 23
        // h 58 min for a damaged list: at 12:00 it becomes 12:02 of the day before, so a 24-hour
        // interval has two minutes left.
        save->dailyRewardStart = now;
        save->lastRewardObtained =
            damaged ? now - (engine::TimeSpan::FromHours(23) + engine::TimeSpan::FromMinutes(58)) : now.AddDays(-1);
    }
    std::vector<DailyReward> rewards(3);
    rewards[0].CoinReward = DailyRewardsDefinition.Day1Coins;
    rewards[1].CoinReward = DailyRewardsDefinition.Day2Coins;
    // The old cycle's day 3 is not kept out of the new choice.
    save->DailyRewards = std::nullopt;
    std::shared_ptr<SkinObject> gift;
    if (ShopManager* shop = ShopManager::Instance())
        gift = shop->GetLockedItemInRarityRange(kGiftRarityMin, kGiftRarityMax, OrderList(DailyLoginSkinUnlockOrder),
                                                true, true, false);
    if (gift)
        rewards[2].SkinGift = gift->Name;
    else
        rewards[2].CoinReward = DailyRewardsDefinition.NoSkinCoins;
    save->DailyRewards = rewards;
    engine::Log::Info("Daily> new reward cycle");
    // Saved at once, so a restart finds the same gift and dates instead of drawing again.
    SaveGame();
    return rewards;
}

int GameController::FirstClaimableDailyReward() {
    std::vector<DailyReward> rewards = GetDailyRewards();
    NivraSave* save = GameSave();
    if (!save) return -1;
    return DailyRewardRules::FirstClaimable(rewards, save->dailyRewardStart, save->lastRewardObtained,
                                            engine::DateTime::Now());
}

// Claims the first reward that is due and returns its index from 0, or -1 if there is none.
int GameController::ClaimDailyReward() {
    const int day = FirstClaimableDailyReward();
    NivraSave* save = GameSave();
    if (day < 0 || !save) return -1;
    // The list exists here, because FirstClaimableDailyReward has just fetched or renewed it.
    DailyReward& reward = (*save->DailyRewards)[static_cast<size_t>(day)];
    reward.Claimed = true;
    save->lastRewardObtained = engine::DateTime::Now();
    std::shared_ptr<SkinObject> skin = reward.SkinGift ? ShopManager::GetSkinWithName(*reward.SkinGift) : nullptr;
    int coins = reward.CoinReward;
    // A day-3 skin the shop no longer knows pays the no-skin coins instead of nothing.
    if (reward.SkinGift && !skin && coins <= 0) coins = DailyRewardsDefinition.NoSkinCoins;
    // Coins win over the skin: a reward holding both pays only the coins.
    if (coins > 0) {
        Credit(*this, *save, coins);
    } else if (skin) {
        if (ShopManager* shop = ShopManager::Instance()) shop->UnlockSkin(skin, false, nullptr);
    }
    // The claim is on disk before any animation, whatever the branch wrote.
    SaveGame();
    return day;
}

// Counts from the last claim, not from the start of the cycle: after a claim at 09:00 with a
// 24-hour interval, 13 hours are left at 20:00.
engine::TimeSpan GameController::DailyRewardTimeLeft() {
    GetDailyRewards();
    NivraSave* save = GameSave();
    if (!save) return engine::TimeSpan();
    return save->lastRewardObtained.AddHours(DailyRewardsIntervalHours) - engine::DateTime::Now();
}

}  // namespace Nivra
