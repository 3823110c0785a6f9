/*
 * Converts the save's records to JSON objects and back. One member list per record serves both
 * directions: to_json runs it with a JsonMemberWriter over a const record, ReadJson with a
 * JsonMemberReader over a mutable one, so the names written and the names read cannot drift apart.
 * A field missing from its list is neither saved nor restored. The base members have their own
 * pair of functions, because they share one object with the root's "GameSave" member.
 */
#include "frame/SaveSerialization.h"

#include "frame/JsonMemberVisitors.h"

namespace Nivra {

namespace {

// Each record's stored members, in the order they are written.
template <class V, class R>
void VisitDailyMission(V& visit, R& r) {
    // The quoted names are the file's format: renaming one means that values stored under the old
    // name are no longer looked up.
    visit("Goal", r.Goal);
    visit("Objective", r.Objective);
    visit("CoinReward", r.CoinReward);
    visit("Claimed", r.Claimed);
}

template <class V, class R>
void VisitDailyMissionProgression(V& visit, R& r) {
    // The lower-case "progress" and "claimed" follow the field names here, unlike the "Claimed" of
    // a DailyMission, so the case must be kept as it is.
    visit("Mission", r.Mission);
    visit("progress", r.progress);
    visit("claimed", r.claimed);
}

template <class V, class R>
void VisitDailyReward(V& visit, R& r) {
    visit("Claimed", r.Claimed);
    visit("CoinReward", r.CoinReward);
    visit("SkinGift", r.SkinGift);
}

template <class V, class R>
void VisitNivraSave(V& visit, R& r) {
    // These members form an object of their own. In a root whose GameSave is a NivraSave they sit
    // under "GameSave", apart from the base members.
    visit("LevelIdx", r.LevelIdx);
    visit("HapticsActive", r.HapticsActive);
    visit("CurrencyAmount", r.CurrencyAmount);
    visit("UnlockedCharacterSkins", r.UnlockedCharacterSkins);
    visit("SelectedCharacterSkin", r.SelectedCharacterSkin);
    visit("UnlockedRampSkins", r.UnlockedRampSkins);
    visit("ProposedItems", r.ProposedItems);
    visit("SelectedRampSkin", r.SelectedRampSkin);
    visit("UsedBoost", r.UsedBoost);
    visit("GiftRatio", r.GiftRatio);
    visit("SurpriseGiftRatio", r.SurpriseGiftRatio);
    visit("NeverDied", r.NeverDied);
    visit("NeverBought", r.NeverBought);
    visit("nextProgressionGift", r.nextProgressionGift);
    visit("dailyMissionsGift", r.dailyMissionsGift);
    visit("dailyMissionsStart", r.dailyMissionsStart);
    visit("FirstTimeDailyMissionsShownToday", r.FirstTimeDailyMissionsShownToday);
    visit("dailyMissions", r.dailyMissions);
    visit("RVMultCooldown", r.RVMultCooldown);
    visit("KeyAmount", r.KeyAmount);
    visit("KeyGivenThisWorld", r.KeyGivenThisWorld);
    visit("LastLevelWorldUnlocked", r.LastLevelWorldUnlocked);
    visit("lastRewardObtained", r.lastRewardObtained);
    visit("dailyRewardStart", r.dailyRewardStart);
    visit("FirstTimeDailyRewardsShownToday", r.FirstTimeDailyRewardsShownToday);
    visit("DailyRewards", r.DailyRewards);
    visit("SessionNumber", r.SessionNumber);
    visit("LastSessionEnd", r.LastSessionEnd);
    visit("CurrentSessionStart", r.CurrentSessionStart);
    visit("CurrentLevelStart", r.CurrentLevelStart);
    visit("CurrentTutoStart", r.CurrentTutoStart);
    visit("NeverSeenRV", r.NeverSeenRV);
    visit("NotSeenRVThisSession", r.NotSeenRVThisSession);
    visit("HighScore", r.HighScore);
}

template <class V, class R>
void VisitGenericSaveBase(V& visit, R& r) {
    // These names land directly in the root object. "GameSave" must not be used here, as the
    // root's to_json assigns that key afterwards and would overwrite it.
    visit("LastReviewTime", r.LastReviewTime);
    visit("LastPushAskTime", r.LastPushAskTime);
    visit("InstallTime", r.InstallTime);
    visit("InstalledInternetTime", r.InstalledInternetTime);
    visit("LastReviewedVersion", r.LastReviewedVersion);
    visit("ShowAds", r.ShowAds);
    visit("ABTestPanel", r.ABTestPanel);
    visit("joinedABTestPanel", r.joinedABTestPanel);
    visit("SoundActive", r.SoundActive);
    visit("MusicActive", r.MusicActive);
    visit("RewardedAdSeen", r.RewardedAdSeen);
    visit("dolEstLTV", r.dolEstLTV);
}

}  // namespace

void to_json(Json& j, const DailyMission& r) {
    // Replaces whatever j held, and must come before the visit: assigned later, the empty object
    // would discard the members.
    j = Json::object();
    JsonMemberWriter writer{j};
    VisitDailyMission(writer, r);
    // Added outside the shared list because Caption() is a computed result: in the list, the
    // reader would be asked to fill it too.
    j["Caption"] = r.Caption();  // written for readers of the file, never read back
}

void ReadJson(const Json& j, DailyMission& r) {
    JsonMemberReader reader{j};
    VisitDailyMission(reader, r);
}

void to_json(Json& j, const DailyMissionProgression& r) {
    j = Json::object();
    // A named variable is needed, since the visit functions take the visitor by non-const
    // reference and a temporary would not bind.
    JsonMemberWriter writer{j};
    VisitDailyMissionProgression(writer, r);
}

void ReadJson(const Json& j, DailyMissionProgression& r) {
    JsonMemberReader reader{j};
    VisitDailyMissionProgression(reader, r);
}

void to_json(Json& j, const DailyReward& r) {
    j = Json::object();
    JsonMemberWriter writer{j};
    VisitDailyReward(writer, r);
}

void ReadJson(const Json& j, DailyReward& r) {
    JsonMemberReader reader{j};
    VisitDailyReward(reader, r);
}

void to_json(Json& j, const NivraSave& r) {
    j = Json::object();
    JsonMemberWriter writer{j};
    VisitNivraSave(writer, r);
}

void ReadJson(const Json& j, NivraSave& r) {
    JsonMemberReader reader{j};
    VisitNivraSave(reader, r);
}

// Unlike the to_json functions, this adds to j without resetting it. The caller makes the object
// first and adds "GameSave" after this returns.
void WriteBaseMembers(Json& j, const GenericSaveBase& s) {
    JsonMemberWriter writer{j};
    VisitGenericSaveBase(writer, s);
}

// Reads from the whole root object but asks only for the base names; the root's ReadJson fetches
// "GameSave" separately.
void ReadBaseMembers(const Json& j, GenericSaveBase& s) {
    JsonMemberReader reader{j};
    VisitGenericSaveBase(reader, s);
}

}  // namespace Nivra
