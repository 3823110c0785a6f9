/*
 * Lets a test store a save, load it again and compare the two in full. A test owns a TempDir,
 * fills it through Write or through the code under test, and looks at the outcome with Read, Has
 * and CorruptCopy. MakeFullSave supplies the data to store and ExpectSameSave checks what came
 * back, so a member added to the save belongs in both functions. The folder and the frozen clock
 * last as long as their guard objects, so both must stay in scope until the last check.
 */
#pragma once
// Helpers shared by the save tests: a temporary data folder, a frozen wall
// clock in a chosen zone, a save with every member away from its default, and
// a member-by-member comparison that also compares date-time kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "frame/GenericGameSave.h"
#include "frame/NivraSave.h"

namespace Nivra::testing {

using Root = GenericGameSave<NivraSave>;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Owns one folder on disk: the constructor makes it under a fresh name and the destructor deletes
// it with all its content.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvelo-save-XXXXXX").string();
        // mkdtemp replaces the six X characters inside `pattern` itself and returns a pointer into
        // that buffer, so the name is copied to path_ before `pattern` goes out of scope.
        char* made = ::mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("mkdtemp failed");
        path_ = made;
    }
    ~TempDir() {
        // The error_code overload reports a failed removal through `ec` instead of throwing, since
        // an exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would hold the same path, and the first of the two to be destroyed would delete the
    // folder under the other. Declaring these also leaves the class without a move.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // Names in the folder that start with `prefix`, sorted.
    std::vector<std::string> Starting(const std::string& prefix) const {
        // Looks at the top level alone and returns bare names, not paths; pass a name to File or
        // Read to reach the file.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            // rfind with position 0 can match at the very start only, so this is a prefix test
            // that doesn't search the rest of the name.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // Directory iteration has no defined order; sorting lets tests compare the list directly.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The one set-aside copy of `name` ("<name>.corrupt.<time>"), or "".
    std::string CorruptCopy(const std::string& name) const {
        // Two or more copies also give "", so an empty result means "not exactly one", not "none".
        // Use Starting to tell these cases apart.
        auto copies = Starting(name + ".corrupt.");
        return copies.size() == 1 ? copies.front() : std::string();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes as given, which matters for deliberately broken saves, and
        // trunc drops any earlier content. The stream closes on return, so the file can be read
        // right after.
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A missing file and an empty one both give ""; ask Has first where the difference matters.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string path_;
};

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SORVELO_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // After a missing fixture the test therefore goes on with an empty string.
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A frozen clock at `utc` in a zone with a constant offset, undone on scope exit.
class ClockGuard {
public:
    // The setting is static and so shared by the whole process; a guard left unnamed would be
    // destroyed at once and undo it before the test ran.
    ClockGuard(DateTime utc, TimeSpan offset) { engine::WallClock::SetFixedForTests(utc, offset); }
    ~ClockGuard() { engine::WallClock::Reset(); }
    ClockGuard(const ClockGuard&) = delete;
    ClockGuard& operator=(const ClockGuard&) = delete;
};

// Equal ticks aren't enough: the same tick count marked Utc on one side and Local on the other
// fails. Returning an AssertionResult lets EXPECT_TRUE print both dates and the numbers of their
// kinds.
inline ::testing::AssertionResult SameDate(DateTime a, DateTime b) {
    if (a.Ticks() == b.Ticks() && a.Kind() == b.Kind()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " kind " << static_cast<int>(a.Kind()) << " vs "
                                         << b.ToString() << " kind " << static_cast<int>(b.Kind());
}

// Every member away from its default; kinds mixed as the game mixes them.
inline Root MakeFullSave() {
    Root root;
    root.LastReviewTime = DateTime(2024, 2, 3, 4, 5, 6, 789, DateTimeKind::Utc);
    root.LastPushAskTime = DateTime(2023, 1, 1, 0, 0, 1, DateTimeKind::Unspecified);
    // Given as a raw tick count instead of calendar fields, so a round trip that drops even the
    // last few ticks fails in SameDate.
    root.InstallTime = DateTime(638'000'000'001'234'567, DateTimeKind::Utc);
    root.InstalledInternetTime = DateTime(2024, 1, 15, 8, 30, 0, DateTimeKind::Local);
    root.LastReviewedVersion = "1.2.3";
    root.ShowAds = false;
    root.ABTestPanel = "PanelB";
    root.joinedABTestPanel = std::nullopt;
    root.SoundActive = false;
    root.MusicActive = false;
    // The largest 32-bit signed value; a reader that goes through a narrower type would change it.
    root.RewardedAdSeen = 2147483647;
    // 1.25 is exact in binary, so the plain EXPECT_EQ in ExpectSameSave needs no tolerance.
    root.dolEstLTV = 1.25;

    NivraSave& s = root.GameSave;
    s.LevelIdx = 42;
    s.HapticsActive = false;
    // The smallest 32-bit value, -2147483648, written as a subtraction because 2147483648 on its
    // own doesn't fit a 32-bit int.
    s.CurrencyAmount = -2147483647 - 1;
    // The last name mixes two-byte UTF-8 letters with quotes and a backslash, which JSON text has
    // to escape on writing and restore on reading.
    s.UnlockedCharacterSkins = {"Base", "Ninja", "\xC3\xA9t\xC3\xA9 \"quoted\" \\ slash"};
    s.SelectedCharacterSkin = "Ninja";
    s.UnlockedRampSkins = {"Ice", "Lava"};
    s.ProposedItems = {"Gold"};
    s.SelectedRampSkin = std::nullopt;
    s.UsedBoost = true;
    s.GiftRatio = 7;
    s.SurpriseGiftRatio = 3;
    s.NeverDied = false;
    s.NeverBought = false;
    s.nextProgressionGift = "Robot";
    s.dailyMissionsGift = "";
    s.dailyMissionsStart = DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Local);
    s.FirstTimeDailyMissionsShownToday = DateTime(2024, 3, 1, 9, 15, 0, 5, DateTimeKind::Local);
    // Three shapes of entry: a complete mission, one whose goal is a bare number cast to the enum,
    // and one where Mission is never set. The number 42 has to come back as 42.
    DailyMissionProgression withMission;
    withMission.Mission = DailyMission{DailyMissionGoal::LoopingXTimes, 5, 150, true};
    withMission.progress = 3;
    withMission.claimed = true;
    DailyMissionProgression unknownGoal;
    unknownGoal.Mission = DailyMission{static_cast<DailyMissionGoal>(42), 1, 2, false};
    DailyMissionProgression noMission;
    noMission.progress = 9;
    s.dailyMissions = std::vector<DailyMissionProgression>{withMission, unknownGoal, noMission};
    s.RVMultCooldown = 1;
    s.KeyAmount = 2;
    s.KeyGivenThisWorld = 1;
    s.LastLevelWorldUnlocked = 40;
    s.lastRewardObtained = DateTime(2024, 3, 2, 23, 59, 59, 999, DateTimeKind::Local);
    // 29 February is a valid date here, as 2024 is a leap year.
    s.dailyRewardStart = DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Local);
    s.FirstTimeDailyRewardsShownToday = DateTime(2024, 3, 2, 10, 0, 0, DateTimeKind::Local);
    // One reward has coins and no skin, the other a skin and no coins, so SkinGift is tested both
    // empty and filled.
    s.DailyRewards = std::vector<DailyReward>{{true, 100, std::nullopt}, {false, 0, std::string("Cowboy")}};
    s.SessionNumber = 12;
    s.LastSessionEnd = DateTime(2024, 3, 2, 20, 0, 0, DateTimeKind::Local);
    s.CurrentSessionStart = DateTime(2024, 3, 3, 8, 0, 0, DateTimeKind::Local);
    s.CurrentLevelStart = DateTime(2024, 3, 3, 8, 1, 0, DateTimeKind::Local);
    s.CurrentTutoStart = DateTime(2024, 3, 3, 8, 2, 0, DateTimeKind::Local);
    s.NeverSeenRV = false;
    s.NotSeenRVThisSession = false;
    s.HighScore = 99;
    return root;
}

inline void ExpectSameMission(const DailyMission& a, const DailyMission& b) {
    EXPECT_EQ(a.Goal, b.Goal);
    EXPECT_EQ(a.Objective, b.Objective);
    EXPECT_EQ(a.CoinReward, b.CoinReward);
    EXPECT_EQ(a.Claimed, b.Claimed);
}

// EXPECT lines let one run report every differing member. The ASSERT lines guard the dereferences
// and indexing after them; when one fails it leaves this function, so later members go unchecked,
// while the calling test carries on.
inline void ExpectSameSave(const Root& a, const Root& b) {
    EXPECT_TRUE(SameDate(a.LastReviewTime, b.LastReviewTime));
    EXPECT_TRUE(SameDate(a.LastPushAskTime, b.LastPushAskTime));
    EXPECT_TRUE(SameDate(a.InstallTime, b.InstallTime));
    EXPECT_TRUE(SameDate(a.InstalledInternetTime, b.InstalledInternetTime));
    EXPECT_EQ(a.LastReviewedVersion, b.LastReviewedVersion);
    EXPECT_EQ(a.ShowAds, b.ShowAds);
    EXPECT_EQ(a.ABTestPanel, b.ABTestPanel);
    EXPECT_EQ(a.joinedABTestPanel, b.joinedABTestPanel);
    EXPECT_EQ(a.SoundActive, b.SoundActive);
    EXPECT_EQ(a.MusicActive, b.MusicActive);
    EXPECT_EQ(a.RewardedAdSeen, b.RewardedAdSeen);
    EXPECT_EQ(a.dolEstLTV, b.dolEstLTV);

    const NivraSave& x = a.GameSave;
    const NivraSave& y = b.GameSave;
    EXPECT_EQ(x.LevelIdx, y.LevelIdx);
    EXPECT_EQ(x.HapticsActive, y.HapticsActive);
    EXPECT_EQ(x.CurrencyAmount, y.CurrencyAmount);
    EXPECT_EQ(x.UnlockedCharacterSkins, y.UnlockedCharacterSkins);
    EXPECT_EQ(x.SelectedCharacterSkin, y.SelectedCharacterSkin);
    EXPECT_EQ(x.UnlockedRampSkins, y.UnlockedRampSkins);
    EXPECT_EQ(x.ProposedItems, y.ProposedItems);
    EXPECT_EQ(x.SelectedRampSkin, y.SelectedRampSkin);
    EXPECT_EQ(x.UsedBoost, y.UsedBoost);
    EXPECT_EQ(x.GiftRatio, y.GiftRatio);
    EXPECT_EQ(x.SurpriseGiftRatio, y.SurpriseGiftRatio);
    EXPECT_EQ(x.NeverDied, y.NeverDied);
    EXPECT_EQ(x.NeverBought, y.NeverBought);
    EXPECT_EQ(x.nextProgressionGift, y.nextProgressionGift);
    EXPECT_EQ(x.dailyMissionsGift, y.dailyMissionsGift);
    EXPECT_TRUE(SameDate(x.dailyMissionsStart, y.dailyMissionsStart));
    EXPECT_TRUE(SameDate(x.FirstTimeDailyMissionsShownToday, y.FirstTimeDailyMissionsShownToday));
    ASSERT_EQ(x.dailyMissions.has_value(), y.dailyMissions.has_value());
    if (x.dailyMissions) {
        // Without equal sizes, the loop could index past the end of y's list.
        ASSERT_EQ(x.dailyMissions->size(), y.dailyMissions->size());
        for (size_t i = 0; i < x.dailyMissions->size(); ++i) {
            const auto& p = (*x.dailyMissions)[i];
            const auto& q = (*y.dailyMissions)[i];
            // Adds the index to failures inside this pass, including those from ExpectSameMission,
            // which can't know which entry it was given.
            SCOPED_TRACE("dailyMissions[" + std::to_string(i) + "]");
            EXPECT_EQ(p.progress, q.progress);
            EXPECT_EQ(p.claimed, q.claimed);
            ASSERT_EQ(p.Mission.has_value(), q.Mission.has_value());
            // Both sides are known to agree here, so testing one is enough; two entries without a
            // mission count as equal.
            if (p.Mission) ExpectSameMission(*p.Mission, *q.Mission);
        }
    }
    EXPECT_EQ(x.RVMultCooldown, y.RVMultCooldown);
    EXPECT_EQ(x.KeyAmount, y.KeyAmount);
    EXPECT_EQ(x.KeyGivenThisWorld, y.KeyGivenThisWorld);
    EXPECT_EQ(x.LastLevelWorldUnlocked, y.LastLevelWorldUnlocked);
    EXPECT_TRUE(SameDate(x.lastRewardObtained, y.lastRewardObtained));
    EXPECT_TRUE(SameDate(x.dailyRewardStart, y.dailyRewardStart));
    EXPECT_TRUE(SameDate(x.FirstTimeDailyRewardsShownToday, y.FirstTimeDailyRewardsShownToday));
    ASSERT_EQ(x.DailyRewards.has_value(), y.DailyRewards.has_value());
    if (x.DailyRewards) {
        ASSERT_EQ(x.DailyRewards->size(), y.DailyRewards->size());
        for (size_t i = 0; i < x.DailyRewards->size(); ++i) {
            SCOPED_TRACE("DailyRewards[" + std::to_string(i) + "]");
            EXPECT_EQ((*x.DailyRewards)[i].Claimed, (*y.DailyRewards)[i].Claimed);
            EXPECT_EQ((*x.DailyRewards)[i].CoinReward, (*y.DailyRewards)[i].CoinReward);
            EXPECT_EQ((*x.DailyRewards)[i].SkinGift, (*y.DailyRewards)[i].SkinGift);
        }
    }
    EXPECT_EQ(x.SessionNumber, y.SessionNumber);
    EXPECT_TRUE(SameDate(x.LastSessionEnd, y.LastSessionEnd));
    EXPECT_TRUE(SameDate(x.CurrentSessionStart, y.CurrentSessionStart));
    EXPECT_TRUE(SameDate(x.CurrentLevelStart, y.CurrentLevelStart));
    EXPECT_TRUE(SameDate(x.CurrentTutoStart, y.CurrentTutoStart));
    EXPECT_EQ(x.NeverSeenRV, y.NeverSeenRV);
    EXPECT_EQ(x.NotSeenRVThisSession, y.NotSeenRVThisSession);
    EXPECT_EQ(x.HighScore, y.HighScore);
}

}  // namespace Nivra::testing
