// Writing the whole save and reading it back: values, kinds, member names and
// the shape of the file.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "frame/SaveFileStore.h"
#include "frame/SaveSerialization.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

// The 400 milliseconds are there to test fractions of a second; they appear as ".4" in the written
// text. With the offset below, the local reading is 11:20:30.4.
const DateTime kNowUtc(2024, 3, 3, 10, 20, 30, 400, DateTimeKind::Utc);
const TimeSpan kOffset(1, 0, 0);

// Most tests here write a save to the temporary folder, then either compare the object that comes
// back or examine the text of the file. The clock is pinned because a fresh save takes several
// times from it.
class SaveRoundTrip : public ::testing::Test {
protected:
    ClockGuard clock{kNowUtc, kOffset};
    TempDir dir;

    // Checks that the save came from save.json itself, since an equal save restored from a backup
    // would hide a broken write. If nothing could be loaded, a default Root is returned, so the
    // caller's comparison still runs without dereferencing an empty optional.
    Root WriteAndRead(const Root& root) {
        EXPECT_TRUE(SaveFileStore::Write(root, dir.path(), "save.json").ok());
        SaveOrigin origin = SaveOrigin::Fresh;
        auto back = SaveFileStore::Load<Root>(dir.path(), "save.json", &origin);
        EXPECT_TRUE(back.has_value());
        EXPECT_EQ(origin, SaveOrigin::File);
        return back ? std::move(*back) : Root();
    }
};

// Collects the names at one level, without descending into nested objects. A set ignores order, so
// the tests fix which members exist, not where they stand in the file.
std::set<std::string> Keys(const Json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

TEST_F(SaveRoundTrip, FullSaveComesBackEqualInEveryMember) {
    Root full = MakeFullSave();
    Root back = WriteAndRead(full);
    ExpectSameSave(back, full);
    // The record reached through the root's accessor is the root's own.
    EXPECT_EQ(back.GetSave(), &back.GameSave);
    EXPECT_EQ(back.GetSave()->LevelForAds(), 42);
}

// These defaults are also what older files get for members they lack, so changing one in the
// constructor changes how existing saves load.
TEST_F(SaveRoundTrip, FreshSaveHasTheDefaultsAndComesBackEqual) {
    Root fresh;
    // The minimum date stands for "has not happened yet". InstallTime starts at the current time
    // in UTC, while the session, level and reward times further down start at the local reading.
    EXPECT_TRUE(SameDate(fresh.LastReviewTime, DateTime::MinValue()));
    EXPECT_TRUE(SameDate(fresh.LastPushAskTime, DateTime::MinValue()));
    EXPECT_TRUE(SameDate(fresh.InstallTime, kNowUtc));
    EXPECT_TRUE(SameDate(fresh.InstalledInternetTime, DateTime::MinValue()));
    EXPECT_EQ(fresh.LastReviewedVersion, std::nullopt);
    EXPECT_TRUE(fresh.ShowAds);
    EXPECT_EQ(fresh.ABTestPanel, "NotSet");
    EXPECT_EQ(fresh.joinedABTestPanel, "NotSet");
    EXPECT_EQ(GenericSaveBase::DEFAULT_PANEL, "NotSet");
    EXPECT_TRUE(fresh.SoundActive);
    EXPECT_TRUE(fresh.MusicActive);
    EXPECT_EQ(fresh.RewardedAdSeen, 0);
    EXPECT_EQ(fresh.dolEstLTV, 0.0);

    const NivraSave& s = fresh.GameSave;
    const DateTime nowLocal = kNowUtc.ToLocalTime();
    EXPECT_EQ(nowLocal.Kind(), DateTimeKind::Local);
    EXPECT_EQ(s.LevelIdx, 0);
    EXPECT_TRUE(s.HapticsActive);
    EXPECT_EQ(s.CurrencyAmount, 0);
    EXPECT_TRUE(s.UnlockedCharacterSkins.empty());
    EXPECT_EQ(s.SelectedCharacterSkin, "Base");
    EXPECT_TRUE(s.UnlockedRampSkins.empty());
    EXPECT_TRUE(s.ProposedItems.empty());
    EXPECT_EQ(s.SelectedRampSkin, "Ice");
    EXPECT_FALSE(s.UsedBoost);
    EXPECT_EQ(s.GiftRatio, 0);
    EXPECT_EQ(s.SurpriseGiftRatio, 0);
    EXPECT_TRUE(s.NeverDied);
    EXPECT_TRUE(s.NeverBought);
    EXPECT_EQ(s.nextProgressionGift, std::nullopt);
    EXPECT_EQ(s.dailyMissionsGift, std::nullopt);
    EXPECT_TRUE(SameDate(s.dailyMissionsStart, nowLocal));
    EXPECT_TRUE(SameDate(s.FirstTimeDailyMissionsShownToday, DateTime::MinValue()));
    // "None" and not an empty list: the two are stored differently, as null and as [].
    EXPECT_EQ(s.dailyMissions, std::nullopt);
    EXPECT_EQ(s.RVMultCooldown, 4);
    EXPECT_EQ(s.KeyAmount, 0);
    EXPECT_EQ(s.KeyGivenThisWorld, 0);
    EXPECT_EQ(s.LastLevelWorldUnlocked, 0);
    EXPECT_TRUE(SameDate(s.lastRewardObtained, nowLocal));
    EXPECT_TRUE(SameDate(s.dailyRewardStart, nowLocal));
    EXPECT_TRUE(SameDate(s.FirstTimeDailyRewardsShownToday, DateTime::MinValue()));
    EXPECT_FALSE(s.DailyRewards.has_value());
    EXPECT_EQ(s.SessionNumber, 0);
    EXPECT_TRUE(SameDate(s.LastSessionEnd, nowLocal));
    EXPECT_TRUE(SameDate(s.CurrentSessionStart, nowLocal));
    EXPECT_TRUE(SameDate(s.CurrentLevelStart, nowLocal));
    EXPECT_TRUE(SameDate(s.CurrentTutoStart, nowLocal));
    EXPECT_TRUE(s.NeverSeenRV);
    EXPECT_TRUE(s.NotSeenRVThisSession);
    EXPECT_EQ(s.HighScore, 0);
    EXPECT_EQ(s.LevelForAds(), 0);

    // A fresh save is the case richest in nulls, empty lists and minimum dates, which the full
    // save may not cover.
    ExpectSameSave(WriteAndRead(fresh), fresh);
}

TEST_F(SaveRoundTrip, FileHasExactlyTheStoredMembersAndNoComputedOnes) {
    Root full = MakeFullSave();
    ASSERT_TRUE(SaveFileStore::Write(full, dir.path(), "save.json").ok());
    const std::string text = dir.Read("save.json");
    // Parsed by the JSON library directly, so that a mistake shared by the project's own writer
    // and reader cannot cancel out.
    Json doc = Json::parse(text);

    const std::set<std::string> rootKeys = {
        "LastReviewTime", "LastPushAskTime", "InstallTime", "InstalledInternetTime", "LastReviewedVersion",
        "ShowAds",        "ABTestPanel",     "joinedABTestPanel", "SoundActive",     "MusicActive",
        "RewardedAdSeen", "dolEstLTV",       "GameSave"};
    // Equality works both ways: a lost member fails and so does an added one. Names matter because
    // a renamed member would be ignored as unknown in existing saves, and its value would fall
    // back to the default.
    EXPECT_EQ(Keys(doc), rootKeys);
    const std::set<std::string> recordKeys = {
        "LevelIdx",           "HapticsActive",
        "CurrencyAmount",     "UnlockedCharacterSkins",
        "SelectedCharacterSkin", "UnlockedRampSkins",
        "ProposedItems",      "SelectedRampSkin",
        "UsedBoost",          "GiftRatio",
        "SurpriseGiftRatio",  "NeverDied",
        "NeverBought",        "nextProgressionGift",
        "dailyMissionsGift",  "dailyMissionsStart",
        "FirstTimeDailyMissionsShownToday", "dailyMissions",
        "RVMultCooldown",     "KeyAmount",
        "KeyGivenThisWorld",  "LastLevelWorldUnlocked",
        "lastRewardObtained", "dailyRewardStart",
        "FirstTimeDailyRewardsShownToday", "DailyRewards",
        "SessionNumber",      "LastSessionEnd",
        "CurrentSessionStart", "CurrentLevelStart",
        "CurrentTutoStart",   "NeverSeenRV",
        "NotSeenRVThisSession", "HighScore"};
    EXPECT_EQ(Keys(doc["GameSave"]), recordKeys);
    // Indexing with 0 requires MakeFullSave to supply at least one mission and one daily reward.
    EXPECT_EQ(Keys(doc["GameSave"]["dailyMissions"][0]), (std::set<std::string>{"Mission", "progress", "claimed"}));
    // Caption is the one computed member that is stored; it is written for the file's sake and not
    // read back.
    EXPECT_EQ(Keys(doc["GameSave"]["dailyMissions"][0]["Mission"]),
              (std::set<std::string>{"Goal", "Objective", "CoinReward", "Claimed", "Caption"}));
    EXPECT_EQ(Keys(doc["GameSave"]["DailyRewards"][0]),
              (std::set<std::string>{"Claimed", "CoinReward", "SkinGift"}));
    EXPECT_EQ(text.find("LevelForAds"), std::string::npos);
    // Searches the whole text, values included. The caption "CompleteLevels" would match as well,
    // so MakeFullSave must not contain a mission with that goal.
    EXPECT_EQ(text.find("Complete"), std::string::npos);
}

TEST_F(SaveRoundTrip, FileIsCompactUtf8WithNullsNumbersAndDateKinds) {
    Root fresh;
    ASSERT_TRUE(SaveFileStore::Write(fresh, dir.path(), "save.json").ok());
    const std::string text = dir.Read("save.json");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '{');  // no byte-order mark
    // Called without arguments, dump() produces no indentation and no spaces, so parsing the text
    // and dumping it again must give the same bytes.
    EXPECT_EQ(text, Json::parse(text).dump());  // no indentation, no spaces
    EXPECT_NE(text.find("\"LastReviewedVersion\":null"), std::string::npos);
    EXPECT_NE(text.find("\"nextProgressionGift\":null"), std::string::npos);
    EXPECT_NE(text.find("\"dailyMissions\":null"), std::string::npos);
    EXPECT_NE(text.find("\"DailyRewards\":null"), std::string::npos);
    // The fraction is kept even for zero, which marks the value as a floating-point number and not
    // an integer.
    EXPECT_NE(text.find("\"dolEstLTV\":0.0"), std::string::npos);
    EXPECT_NE(text.find("\"UnlockedCharacterSkins\":[]"), std::string::npos);
    EXPECT_NE(text.find("\"ShowAds\":true"), std::string::npos);
    EXPECT_NE(text.find("\"RVMultCooldown\":4"), std::string::npos);
    // The suffix carries the kind of the date: none here, "Z" for UTC on the next line, and the
    // offset for a local time after that. Without it, the reader could not tell which values to
    // move to the device's zone. The last two are the same instant, 10:20 UTC and 11:20 at +01:00.
    EXPECT_NE(text.find("\"LastReviewTime\":\"0001-01-01T00:00:00\""), std::string::npos);
    EXPECT_NE(text.find("\"InstallTime\":\"2024-03-03T10:20:30.4Z\""), std::string::npos);
    EXPECT_NE(text.find("\"CurrentSessionStart\":\"2024-03-03T11:20:30.4+01:00\""), std::string::npos);
}

TEST_F(SaveRoundTrip, CaptionFollowsTheGoalAndIsNeverRead) {
    // 7 and -1 have no caption of their own and fall through to "DoSomething", so an unexpected
    // number in a save still produces a text.
    const std::pair<int, const char*> captions[] = {
        {0, "CompleteLevels"}, {1, "CollectCubes"}, {2, "CollectCoins"},  {3, "CollectKeys"}, {4, "UnlockSkin"},
        {5, "EnterFury"},      {6, "PerformLooping"}, {7, "DoSomething"}, {-1, "DoSomething"}};
    for (auto [goal, caption] : captions) {
        DailyMission mission;
        mission.Goal = static_cast<DailyMissionGoal>(goal);
        SCOPED_TRACE(caption);
        EXPECT_EQ(mission.Caption(), caption);
        EXPECT_EQ(Json(mission)["Caption"], caption);
        // The goal is stored as its number. Renumbering the enum would change the meaning of
        // missions in existing saves.
        EXPECT_EQ(Json(mission)["Goal"], goal);
    }

    // The stored caption contradicts goal 3 on purpose: "CollectKeys" afterwards can only have
    // been derived from the goal.
    Json doc = Json::parse(R"({"Goal":3,"Objective":2,"CoinReward":50,"Claimed":false,"Caption":"Anything"})");
    DailyMission read;
    ReadJson(doc, read);
    EXPECT_EQ(read.Goal, DailyMissionGoal::CollectXKeys);
    EXPECT_EQ(read.Caption(), "CollectKeys");
    EXPECT_EQ(Json(read)["Caption"], "CollectKeys");
}

TEST(DailyMissionProgression, CompleteWhenObjectiveReachedOrNoMission) {
    // Complete means that progress has reached the objective or gone past it: with an objective of
    // 3, 2 is not enough while 3 and 4 are. An objective of 0 is complete from the start, and so
    // is a progression without a mission.
    struct Case {
        bool hasMission;
        int objective;
        int progress;
        bool complete;
    } cases[] = {{false, 0, 0, true}, {true, 3, 2, false}, {true, 3, 3, true}, {true, 3, 4, true}, {true, 0, 0, true}};
    for (const Case& c : cases) {
        DailyMissionProgression p;
        // The 10 is the coin reward, which plays no part in completion.
        if (c.hasMission) p.Mission = DailyMission{DailyMissionGoal::EarnXCoins, c.objective, 10, false};
        p.progress = c.progress;
        EXPECT_EQ(p.Complete(), c.complete) << c.hasMission << " " << c.objective << " " << c.progress;
    }
}

TEST_F(SaveRoundTrip, ToJsonMatchesTheFileAndFromJsonReadsIt) {
    Root full = MakeFullSave();
    ASSERT_TRUE(SaveFileStore::Write(full, dir.path(), "save.json").ok());
    const std::string text = JSONUtils::ToJson(full);
    // Byte equality ties the two ways out together, so text from ToJson can be used as file
    // content, as other tests do when they prepare a backup.
    EXPECT_EQ(text, dir.Read("save.json"));
    auto back = JSONUtils::FromJson<Root>(text);
    ASSERT_TRUE(back.has_value());
    ExpectSameSave(*back, full);
}

TEST_F(SaveRoundTrip, LocalTimesWrittenInOneZoneReadBackInTheDevicesCurrentZone) {
    Root full = MakeFullSave();
    ASSERT_TRUE(SaveFileStore::Write(full, dir.path(), "save.json").ok());
    // The player travels: the device is now at UTC-04:00.
    engine::WallClock::SetFixedForTests(kNowUtc, TimeSpan(-4, 0, 0));
    auto back = SaveFileStore::Load<Root>(dir.path(), "save.json");
    ASSERT_TRUE(back.has_value());
    // Five hours earlier on the wall clock, the same instant.
    const DateTime wrote = full.GameSave.CurrentSessionStart;
    const DateTime read = back->GameSave.CurrentSessionStart;
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    // For example, 11:20 stored with +01:00 is 10:20 UTC and is read as 06:20 at -04:00. The
    // difference in ticks is five hours because ticks of a Local value count wall-clock time.
    EXPECT_EQ(wrote.Ticks() - read.Ticks(), 5 * TimeSpan::TicksPerHour);
    // UTC and unspecified values do not move.
    EXPECT_TRUE(SameDate(back->InstallTime, full.InstallTime));
    EXPECT_TRUE(SameDate(back->LastPushAskTime, full.LastPushAskTime));
}

}  // namespace
}  // namespace Nivra::testing
