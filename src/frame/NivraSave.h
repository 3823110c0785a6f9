#pragma once
// The player's progress record: level, currencies, skins, daily missions and
// rewards, session times, settings. Lives under the save root's "GameSave".
//
// Times marked local are read from the device's local clock; the constructor
// reads it once so every "now" default is the same instant.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "frame/DailyMissionProgression.h"
#include "frame/DailyReward.h"
#include "frame/GameSpecificSave.h"

namespace Nivra {

class NivraSave : public GameSpecificSave {
public:
    NivraSave();

    int LevelForAds() const override { return LevelIdx; }

    int32_t LevelIdx = 0;  // next level to play; 0 is the tutorial
    bool HapticsActive = true;
    int32_t CurrencyAmount = 0;
    std::vector<std::string> UnlockedCharacterSkins;
    std::optional<std::string> SelectedCharacterSkin = std::string("Base");
    std::vector<std::string> UnlockedRampSkins;
    std::vector<std::string> ProposedItems;  // skins already offered, not offered again
    std::optional<std::string> SelectedRampSkin = std::string("Ice");
    bool UsedBoost = false;
    int32_t GiftRatio = 0;
    int32_t SurpriseGiftRatio = 0;
    bool NeverDied = true;
    bool NeverBought = true;
    std::optional<std::string> nextProgressionGift;
    std::optional<std::string> dailyMissionsGift;
    engine::DateTime dailyMissionsStart;               // local
    engine::DateTime FirstTimeDailyMissionsShownToday;  // MinValue until shown
    std::optional<std::vector<DailyMissionProgression>> dailyMissions;
    int32_t RVMultCooldown = 4;
    int32_t KeyAmount = 0;
    int32_t KeyGivenThisWorld = 0;
    int32_t LastLevelWorldUnlocked = 0;
    engine::DateTime lastRewardObtained;               // local
    engine::DateTime dailyRewardStart;                 // local
    engine::DateTime FirstTimeDailyRewardsShownToday;  // MinValue until shown
    std::optional<std::vector<DailyReward>> DailyRewards;
    int32_t SessionNumber = 0;
    engine::DateTime LastSessionEnd;       // local
    engine::DateTime CurrentSessionStart;  // local
    engine::DateTime CurrentLevelStart;    // local
    engine::DateTime CurrentTutoStart;     // local
    bool NeverSeenRV = true;
    bool NotSeenRVThisSession = true;
    int32_t HighScore = 0;
};

}  // namespace Nivra
