#include "frame/SaveSerialization.h"

namespace Nivra {

using M = JsonMembers;

void to_json(Json& j, const DailyMission& m) {
    j = Json::object();
    j["Goal"] = static_cast<int32_t>(m.Goal);
    j["Objective"] = m.Objective;
    j["CoinReward"] = m.CoinReward;
    j["Claimed"] = m.Claimed;
    j["Caption"] = m.Caption();
}

void ReadJson(const Json& j, DailyMission& m) {
    M::ReadEnum(j, "Goal", m.Goal);
    M::Read(j, "Objective", m.Objective);
    M::Read(j, "CoinReward", m.CoinReward);
    M::Read(j, "Claimed", m.Claimed);
    // "Caption" follows from the goal; whatever the file says is ignored.
}

void to_json(Json& j, const DailyMissionProgression& p) {
    j = Json::object();
    j["Mission"] = p.Mission ? Json(*p.Mission) : Json(nullptr);
    j["progress"] = p.progress;
    j["claimed"] = p.claimed;
}

void ReadJson(const Json& j, DailyMissionProgression& p) {
    M::ReadRecord(j, "Mission", p.Mission);
    M::Read(j, "progress", p.progress);
    M::Read(j, "claimed", p.claimed);
}

void to_json(Json& j, const DailyReward& r) {
    j = Json::object();
    j["Claimed"] = r.Claimed;
    j["CoinReward"] = r.CoinReward;
    j["SkinGift"] = M::Text(r.SkinGift);
}

void ReadJson(const Json& j, DailyReward& r) {
    M::Read(j, "Claimed", r.Claimed);
    M::Read(j, "CoinReward", r.CoinReward);
    M::Read(j, "SkinGift", r.SkinGift);
}

void to_json(Json& j, const NivraSave& s) {
    j = Json::object();
    j["LevelIdx"] = s.LevelIdx;
    j["HapticsActive"] = s.HapticsActive;
    j["CurrencyAmount"] = s.CurrencyAmount;
    j["UnlockedCharacterSkins"] = s.UnlockedCharacterSkins;
    j["SelectedCharacterSkin"] = M::Text(s.SelectedCharacterSkin);
    j["UnlockedRampSkins"] = s.UnlockedRampSkins;
    j["ProposedItems"] = s.ProposedItems;
    j["SelectedRampSkin"] = M::Text(s.SelectedRampSkin);
    j["UsedBoost"] = s.UsedBoost;
    j["GiftRatio"] = s.GiftRatio;
    j["SurpriseGiftRatio"] = s.SurpriseGiftRatio;
    j["NeverDied"] = s.NeverDied;
    j["NeverBought"] = s.NeverBought;
    j["nextProgressionGift"] = M::Text(s.nextProgressionGift);
    j["dailyMissionsGift"] = M::Text(s.dailyMissionsGift);
    j["dailyMissionsStart"] = M::Date(s.dailyMissionsStart);
    j["FirstTimeDailyMissionsShownToday"] = M::Date(s.FirstTimeDailyMissionsShownToday);
    j["dailyMissions"] = M::Records(s.dailyMissions);
    j["RVMultCooldown"] = s.RVMultCooldown;
    j["KeyAmount"] = s.KeyAmount;
    j["KeyGivenThisWorld"] = s.KeyGivenThisWorld;
    j["LastLevelWorldUnlocked"] = s.LastLevelWorldUnlocked;
    j["lastRewardObtained"] = M::Date(s.lastRewardObtained);
    j["dailyRewardStart"] = M::Date(s.dailyRewardStart);
    j["FirstTimeDailyRewardsShownToday"] = M::Date(s.FirstTimeDailyRewardsShownToday);
    j["DailyRewards"] = M::Records(s.DailyRewards);
    j["SessionNumber"] = s.SessionNumber;
    j["LastSessionEnd"] = M::Date(s.LastSessionEnd);
    j["CurrentSessionStart"] = M::Date(s.CurrentSessionStart);
    j["CurrentLevelStart"] = M::Date(s.CurrentLevelStart);
    j["CurrentTutoStart"] = M::Date(s.CurrentTutoStart);
    j["NeverSeenRV"] = s.NeverSeenRV;
    j["NotSeenRVThisSession"] = s.NotSeenRVThisSession;
    j["HighScore"] = s.HighScore;
}

void ReadJson(const Json& j, NivraSave& s) {
    M::Read(j, "LevelIdx", s.LevelIdx);
    M::Read(j, "HapticsActive", s.HapticsActive);
    M::Read(j, "CurrencyAmount", s.CurrencyAmount);
    M::Read(j, "UnlockedCharacterSkins", s.UnlockedCharacterSkins);
    M::Read(j, "SelectedCharacterSkin", s.SelectedCharacterSkin);
    M::Read(j, "UnlockedRampSkins", s.UnlockedRampSkins);
    M::Read(j, "ProposedItems", s.ProposedItems);
    M::Read(j, "SelectedRampSkin", s.SelectedRampSkin);
    M::Read(j, "UsedBoost", s.UsedBoost);
    M::Read(j, "GiftRatio", s.GiftRatio);
    M::Read(j, "SurpriseGiftRatio", s.SurpriseGiftRatio);
    M::Read(j, "NeverDied", s.NeverDied);
    M::Read(j, "NeverBought", s.NeverBought);
    M::Read(j, "nextProgressionGift", s.nextProgressionGift);
    M::Read(j, "dailyMissionsGift", s.dailyMissionsGift);
    M::Read(j, "dailyMissionsStart", s.dailyMissionsStart);
    M::Read(j, "FirstTimeDailyMissionsShownToday", s.FirstTimeDailyMissionsShownToday);
    M::ReadRecords(j, "dailyMissions", s.dailyMissions);
    M::Read(j, "RVMultCooldown", s.RVMultCooldown);
    M::Read(j, "KeyAmount", s.KeyAmount);
    M::Read(j, "KeyGivenThisWorld", s.KeyGivenThisWorld);
    M::Read(j, "LastLevelWorldUnlocked", s.LastLevelWorldUnlocked);
    M::Read(j, "lastRewardObtained", s.lastRewardObtained);
    M::Read(j, "dailyRewardStart", s.dailyRewardStart);
    M::Read(j, "FirstTimeDailyRewardsShownToday", s.FirstTimeDailyRewardsShownToday);
    M::ReadRecords(j, "DailyRewards", s.DailyRewards);
    M::Read(j, "SessionNumber", s.SessionNumber);
    M::Read(j, "LastSessionEnd", s.LastSessionEnd);
    M::Read(j, "CurrentSessionStart", s.CurrentSessionStart);
    M::Read(j, "CurrentLevelStart", s.CurrentLevelStart);
    M::Read(j, "CurrentTutoStart", s.CurrentTutoStart);
    M::Read(j, "NeverSeenRV", s.NeverSeenRV);
    M::Read(j, "NotSeenRVThisSession", s.NotSeenRVThisSession);
    M::Read(j, "HighScore", s.HighScore);
}

void WriteBaseMembers(Json& j, const GenericSaveBase& s) {
    j["LastReviewTime"] = M::Date(s.LastReviewTime);
    j["LastPushAskTime"] = M::Date(s.LastPushAskTime);
    j["InstallTime"] = M::Date(s.InstallTime);
    j["InstalledInternetTime"] = M::Date(s.InstalledInternetTime);
    j["LastReviewedVersion"] = M::Text(s.LastReviewedVersion);
    j["ShowAds"] = s.ShowAds;
    j["ABTestPanel"] = M::Text(s.ABTestPanel);
    j["joinedABTestPanel"] = M::Text(s.joinedABTestPanel);
    j["SoundActive"] = s.SoundActive;
    j["MusicActive"] = s.MusicActive;
    j["RewardedAdSeen"] = s.RewardedAdSeen;
    j["dolEstLTV"] = s.dolEstLTV;
}

void ReadBaseMembers(const Json& j, GenericSaveBase& s) {
    M::Read(j, "LastReviewTime", s.LastReviewTime);
    M::Read(j, "LastPushAskTime", s.LastPushAskTime);
    M::Read(j, "InstallTime", s.InstallTime);
    M::Read(j, "InstalledInternetTime", s.InstalledInternetTime);
    M::Read(j, "LastReviewedVersion", s.LastReviewedVersion);
    M::Read(j, "ShowAds", s.ShowAds);
    M::Read(j, "ABTestPanel", s.ABTestPanel);
    M::Read(j, "joinedABTestPanel", s.joinedABTestPanel);
    M::Read(j, "SoundActive", s.SoundActive);
    M::Read(j, "MusicActive", s.MusicActive);
    M::Read(j, "RewardedAdSeen", s.RewardedAdSeen);
    M::Read(j, "dolEstLTV", s.dolEstLTV);
}

}  // namespace Nivra
