// Save files as they may be found on a device: older versions, nulls,
// members from newer versions, a byte-order mark, and files that are damaged.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "frame/SaveFileStore.h"
#include "frame/SaveSerialization.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

// 07:00 UTC, which is 08:00 local with the offset below. Members that default to the current time
// are compared with one of these two readings.
const DateTime kNowUtc(2024, 5, 6, 7, 0, 0, DateTimeKind::Utc);
const TimeSpan kOffset(1, 0, 0);  // the zone the fixtures' local times were written in
const int64_t kHour = TimeSpan::TicksPerHour;

// Combines a pinned clock, which makes "now" defaults comparable, with a temporary folder that
// stands in for the device's data folder. Most checks go through LoadOrCreate, so they cover the
// store's decisions about origin and fallback as well as the decoding.
class SaveFixtures : public ::testing::Test {
protected:
    ClockGuard clock{kNowUtc, kOffset};
    TempDir dir;

    // Installs the fixture as "save.json" and loads it the way start-up does,
    // with sound off and music on as the sound manager's defaults.
    LoadedSave<Root> LoadFixture(const std::string& fixture) {
        // The fixture is copied because loading may rename a damaged save.json; the original must
        // stay where it is for other tests.
        dir.Write("save.json", ReadFixture(fixture));
        return LoadSaveJson();
    }
    // Separate from LoadFixture so that a test can prepare the folder itself, with a backup beside
    // the save or with no file at all.
    LoadedSave<Root> LoadSaveJson() {
        return SaveFileStore::LoadOrCreate<NivraSave>(dir.path(), "save.json", false, true);
    }
};

// Decoding starts from a default-constructed save and overwrites the members it finds, so a member
// added later needs a sensible constructor default to work with files written before it existed.
TEST_F(SaveFixtures, OlderFileWithoutNewMembersKeepsTheirDefaults) {
    auto loaded = LoadFixture("older_missing_members.json");
    ASSERT_EQ(loaded.origin, SaveOrigin::File);
    const Root& r = loaded.root;
    const NivraSave& s = r.GameSave;
    EXPECT_EQ(s.HighScore, 0);
    EXPECT_EQ(s.KeyGivenThisWorld, 0);
    // Stored members as stored.
    EXPECT_TRUE(SameDate(r.InstallTime, DateTime(DateTime(2023, 11, 20, 18, 4, 5).Ticks() + 2'500'000,
                                                 DateTimeKind::Utc)));
    // The kind is part of what is checked: a time stored with an offset comes back as Local, while
    // InstallTime above comes back as Utc.
    EXPECT_TRUE(SameDate(r.InstalledInternetTime, DateTime(2023, 11, 20, 19, 4, 0, DateTimeKind::Local)));
    EXPECT_EQ(r.ABTestPanel, "PanelA");
    EXPECT_FALSE(r.SoundActive);  // from the file, not the fresh-save default
    EXPECT_TRUE(r.MusicActive);
    EXPECT_EQ(r.RewardedAdSeen, 3);
    EXPECT_EQ(s.LevelIdx, 17);
    EXPECT_FALSE(s.HapticsActive);
    EXPECT_EQ(s.CurrencyAmount, 350);
    EXPECT_EQ(s.UnlockedCharacterSkins, (std::vector<std::string>{"Base", "Ninja"}));
    EXPECT_EQ(s.SelectedCharacterSkin, "Ninja");
    EXPECT_EQ(s.ProposedItems, (std::vector<std::string>{"Robot"}));
    EXPECT_TRUE(s.UsedBoost);
    EXPECT_EQ(s.GiftRatio, 2);
    EXPECT_FALSE(s.NeverDied);
    EXPECT_EQ(s.nextProgressionGift, "Robot");
    // Asserted, not expected, because the lines below dereference the optional and index the list.
    ASSERT_TRUE(s.dailyMissions.has_value());
    ASSERT_EQ(s.dailyMissions->size(), 1u);
    ASSERT_TRUE((*s.dailyMissions)[0].Mission.has_value());
    EXPECT_EQ((*s.dailyMissions)[0].Mission->Goal, DailyMissionGoal::CollectXIceCubes);
    EXPECT_EQ((*s.dailyMissions)[0].Mission->Objective, 30);
    EXPECT_EQ((*s.dailyMissions)[0].progress, 12);
    EXPECT_EQ(s.RVMultCooldown, 2);
    EXPECT_EQ(s.KeyAmount, 2);
    EXPECT_EQ(s.LastLevelWorldUnlocked, 15);
    EXPECT_EQ(s.SessionNumber, 8);
    EXPECT_TRUE(SameDate(s.LastSessionEnd, DateTime(2024, 1, 10, 21, 30, 0, DateTimeKind::Local)));
    EXPECT_FALSE(s.NeverSeenRV);
    // Absent members: constructor defaults ("now" for the local times).
    EXPECT_EQ(r.dolEstLTV, 0.0);
    EXPECT_EQ(r.LastReviewedVersion, std::nullopt);
    EXPECT_EQ(s.SurpriseGiftRatio, 0);
    EXPECT_EQ(s.dailyMissionsGift, std::nullopt);
    EXPECT_FALSE(s.DailyRewards.has_value());
    // 07:00 UTC plus the one-hour offset gives 08:00 local. FirstTimeDailyRewardsShownToday
    // differs: its default is the minimum date, not "now".
    EXPECT_TRUE(SameDate(s.CurrentSessionStart, kNowUtc.ToLocalTime()));
    EXPECT_TRUE(SameDate(s.FirstTimeDailyRewardsShownToday, DateTime::MinValue()));
}

// Whether null is a value depends on the member's type. Optional text takes it as "none", even
// where the constructor sets a text such as "Base" or "NotSet". Numbers, flags, dates and plain
// lists have no way to hold it, so they keep what the constructor gave them.
TEST_F(SaveFixtures, NullTextStaysNullAndOtherNullsKeepDefaults) {
    engine::LogCapture log;
    auto loaded = LoadFixture("null_members.json");
    ASSERT_EQ(loaded.origin, SaveOrigin::File);
    const Root& r = loaded.root;
    const NivraSave& s = r.GameSave;
    // Text members: null is read as null, the default is not restored.
    EXPECT_EQ(s.SelectedRampSkin, std::nullopt);
    EXPECT_EQ(s.SelectedCharacterSkin, std::nullopt);
    EXPECT_EQ(r.ABTestPanel, std::nullopt);
    EXPECT_EQ(r.LastReviewedVersion, std::nullopt);
    EXPECT_EQ(s.nextProgressionGift, std::nullopt);
    // Members that cannot be null keep their defaults, with a warning each.
    EXPECT_TRUE(r.ShowAds);
    EXPECT_EQ(r.RewardedAdSeen, 0);
    EXPECT_EQ(r.dolEstLTV, 0.0);
    EXPECT_TRUE(SameDate(r.InstallTime, kNowUtc));
    EXPECT_EQ(s.CurrencyAmount, 0);
    EXPECT_TRUE(s.UnlockedRampSkins.empty());
    EXPECT_TRUE(SameDate(s.lastRewardObtained, kNowUtc.ToLocalTime()));
    // The warning names the member, which lets a log show which values of a player's save were
    // replaced by defaults.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSON> null for CurrencyAmount, default kept"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSON> null for ShowAds, default kept"));
    // Null list elements are dropped.
    EXPECT_EQ(s.UnlockedCharacterSkins, (std::vector<std::string>{"Base", "Ninja"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSON> null element 1 of UnlockedCharacterSkins dropped"));
    ASSERT_TRUE(s.dailyMissions.has_value());
    // Records follow another rule than list elements: a progression whose Mission is null stays in
    // the list, without a mission.
    ASSERT_EQ(s.dailyMissions->size(), 2u);
    EXPECT_FALSE((*s.dailyMissions)[0].Mission.has_value());
    // With no mission there is no objective to reach, so the progression counts as complete
    // whatever its progress is.
    EXPECT_TRUE((*s.dailyMissions)[0].Complete());
    EXPECT_EQ((*s.dailyMissions)[0].progress, 4);
    ASSERT_TRUE((*s.dailyMissions)[1].Mission.has_value());
    EXPECT_EQ((*s.dailyMissions)[1].Mission->Goal, DailyMissionGoal::EarnXCoins);
    EXPECT_EQ((*s.dailyMissions)[1].progress, 0);
    ASSERT_TRUE(s.DailyRewards.has_value());
    ASSERT_EQ(s.DailyRewards->size(), 2u);
    EXPECT_EQ((*s.DailyRewards)[0].SkinGift, std::nullopt);
    EXPECT_EQ((*s.DailyRewards)[1].SkinGift, "Cowboy");
    EXPECT_EQ(s.LevelIdx, 5);

    // Written again, the nulls are nulls in the file.
    ASSERT_TRUE(SaveFileStore::Write(r, dir.path(), "save.json").ok());
    const std::string text = dir.Read("save.json");
    // The search text has no space after the colon and so depends on the compact output that the
    // round-trip tests check.
    EXPECT_NE(text.find("\"SelectedRampSkin\":null"), std::string::npos);
    EXPECT_NE(text.find("\"ABTestPanel\":null"), std::string::npos);
}

TEST_F(SaveFixtures, NullRecordsAndArraysBecomeNoneExceptTheProgressRecord) {
    engine::LogCapture log;
    // Decoded straight from text, without the file store, because what matters here is the
    // decoder's result and its warnings.
    auto root = JSONUtils::Decode<Root>(R"({"ABTestPanel":"P","GameSave":null})");
    ASSERT_TRUE(root.status.ok() && root.value);
    EXPECT_EQ(root.value->ABTestPanel, "P");
    // "Ice" is set by the record's constructor, so finding it shows that the record was left as
    // built and not blanked.
    EXPECT_EQ(root.value->GameSave.SelectedRampSkin, "Ice");  // a fresh record
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSON> null for GameSave, default kept"));

    auto arrays = JSONUtils::Decode<Root>(
        R"({"GameSave":{"dailyMissions":null,"DailyRewards":null,"ProposedItems":null}})");
    ASSERT_TRUE(arrays.status.ok() && arrays.value);
    // The two optional lists become "none" on null. ProposedItems is a plain list, for which null
    // and empty end up the same.
    EXPECT_FALSE(arrays.value->GameSave.dailyMissions.has_value());
    EXPECT_FALSE(arrays.value->GameSave.DailyRewards.has_value());
    EXPECT_TRUE(arrays.value->GameSave.ProposedItems.empty());

    // An empty array is a present list with nothing in it, which is not the same as "none". An
    // array holding just a null also ends up present and empty: the element is dropped, the list
    // stays.
    auto empty = JSONUtils::Decode<Root>(R"({"GameSave":{"dailyMissions":[],"DailyRewards":[null]}})");
    ASSERT_TRUE(empty.status.ok() && empty.value);
    ASSERT_TRUE(empty.value->GameSave.dailyMissions.has_value());
    EXPECT_TRUE(empty.value->GameSave.dailyMissions->empty());
    ASSERT_TRUE(empty.value->GameSave.DailyRewards.has_value());
    EXPECT_TRUE(empty.value->GameSave.DailyRewards->empty());
}

TEST_F(SaveFixtures, UnknownMembersAreIgnoredAndCaptionIsNotRead) {
    auto loaded = LoadFixture("unknown_members.json");
    ASSERT_EQ(loaded.origin, SaveOrigin::File);
    const NivraSave& s = loaded.root.GameSave;
    EXPECT_EQ(loaded.root.ABTestPanel, "PanelC");
    EXPECT_EQ(s.LevelIdx, 9);
    EXPECT_EQ(s.HighScore, 4);
    ASSERT_TRUE(s.dailyMissions && s.dailyMissions->size() == 1);
    const DailyMission& m = *(*s.dailyMissions)[0].Mission;
    EXPECT_EQ(m.Goal, DailyMissionGoal::LoopingXTimes);
    EXPECT_EQ(m.CoinReward, 60);
    // Caption is worked out from Goal, so whatever the file says under that name has no effect;
    // LoopingXTimes gives "PerformLooping".
    EXPECT_EQ(m.Caption(), "PerformLooping");
    ASSERT_TRUE(s.DailyRewards && s.DailyRewards->size() == 1);
    EXPECT_EQ((*s.DailyRewards)[0].CoinReward, 20);
    // Unknown members are not carried to the next write.
    ASSERT_TRUE(SaveFileStore::Write(loaded.root, dir.path(), "save.json").ok());
    const std::string text = dir.Read("save.json");
    EXPECT_EQ(text.find("PetName"), std::string::npos);
    EXPECT_EQ(text.find("SchemaVersion"), std::string::npos);
    EXPECT_NE(text.find("\"Caption\":\"PerformLooping\""), std::string::npos);
}

TEST_F(SaveFixtures, ByteOrderMarkIsSkipped) {
    auto loaded = LoadFixture("bom.json");
    ASSERT_EQ(loaded.origin, SaveOrigin::File);
    EXPECT_EQ(loaded.root.ABTestPanel, "PanelB");
    EXPECT_EQ(loaded.root.GameSave.LevelIdx, 3);
    EXPECT_EQ(loaded.root.GameSave.CurrencyAmount, 12);
    // Compared byte by byte, so UTF-8 text must pass through the load unchanged. The first escape
    // ends at the letter t because t is not a hexadecimal digit.
    EXPECT_EQ(loaded.root.GameSave.SelectedCharacterSkin, "\xC3\xA9t\xC3\xA9");
    // Our own writes carry no mark.
    ASSERT_TRUE(SaveFileStore::Write(loaded.root, dir.path(), "save.json").ok());
    // A file that began with a mark is written back without it: the first byte is already the
    // opening brace.
    EXPECT_EQ(dir.Read("save.json").front(), '{');
}

// A document that is just null decodes without error but yields no value. The store therefore
// treats it like a missing file: no copy is set aside and no error is logged, unlike the damaged
// files below.
TEST_F(SaveFixtures, NullDocumentCountsAsNoFile) {
    engine::LogCapture log;
    auto loaded = LoadFixture("null_document.json");
    EXPECT_EQ(loaded.origin, SaveOrigin::Fresh);
    EXPECT_FALSE(loaded.root.SoundActive);
    EXPECT_TRUE(loaded.root.MusicActive);
    EXPECT_TRUE(dir.Starting("save.json.corrupt").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// "Create" happens in memory: the folder stays empty until the first Write. A missing file is the
// normal first start, so it is logged as information, not as an error.
TEST_F(SaveFixtures, NoFileGivesAFreshSaveWithSoundDefaultsAndWritesNothing) {
    engine::LogCapture log;
    auto loaded = LoadSaveJson();
    EXPECT_EQ(loaded.origin, SaveOrigin::Fresh);
    EXPECT_FALSE(loaded.root.SoundActive);
    EXPECT_TRUE(loaded.root.MusicActive);
    EXPECT_EQ(loaded.root.GameSave.LevelIdx, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "JSON> Loading save.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "JSON> File not found save.json"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(dir.Has("save.json"));
    EXPECT_FALSE(dir.Has("save.json.bak"));

    // The flags are the reverse of those in LoadSaveJson. With both combinations checked, swapping
    // the two arguments inside the store would fail one of them.
    auto other = SaveFileStore::LoadOrCreate<NivraSave>(dir.path(), "save.json", true, false);
    EXPECT_TRUE(other.root.SoundActive);
    EXPECT_FALSE(other.root.MusicActive);
}

// The name labels a failing case in the test output; the bytes go into the file exactly as given.
struct DamagedCase {
    const char* name;
    std::string bytes;
};

// Used by two tests, one without a backup and one with it. Some entries are not valid JSON, others
// parse but hold the wrong type, and both kinds are damage. One wrong member rejects the whole
// document: 1.5 for KeyAmount is not rounded, and "12" in quotes is not converted to a number. A
// file with no content is damage too, unlike a missing file or a null document.
std::vector<DamagedCase> DamagedFiles() {
    return {
        {"truncated", ReadFixture("truncated.json")},
        {"corrupt", ReadFixture("corrupt.json")},
        {"out of range", ReadFixture("out_of_range.json")},
        {"empty", ""},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"array root", "[1,2,3]"},
        {"text where an integer belongs", R"({"GameSave":{"LevelIdx":"12"}})"},
        {"fraction where an integer belongs", R"({"GameSave":{"KeyAmount":1.5}})"},
        {"bad date-time", R"({"InstallTime":"yesterday"})"},
        {"record that is not an object", R"({"GameSave":{"dailyMissions":[5]}})"},
        {"GameSave that is not an object", R"({"GameSave":"nope"})"},
    };
}

TEST_F(SaveFixtures, DamagedFileIsSetAsideAndAFreshSaveStarts) {
    for (const DamagedCase& c : DamagedFiles()) {
        SCOPED_TRACE(c.name);
        // A folder per case, so that the copy found by CorruptCopy belongs to the current case and
        // not to an earlier one.
        TempDir fresh;
        fresh.Write("save.json", c.bytes);
        engine::LogCapture log;
        auto loaded = SaveFileStore::LoadOrCreate<NivraSave>(fresh.path(), "save.json", false, true);
        EXPECT_EQ(loaded.origin, SaveOrigin::Fresh);
        EXPECT_EQ(loaded.root.GameSave.LevelIdx, 0);
        EXPECT_FALSE(loaded.root.SoundActive);
        EXPECT_TRUE(loaded.root.MusicActive);
        // The damaged file is moved, not copied. The next start then finds no save.json and does
        // not meet the same damage again.
        EXPECT_FALSE(fresh.Has("save.json"));
        const std::string copy = fresh.CorruptCopy("save.json");
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(fresh.Read(copy), c.bytes);  // kept as it was
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save> save.json cannot be loaded"));
        // The log gives the name of the copy, so the file can be found from the message.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept aside as " + copy));
    }
}

TEST_F(SaveFixtures, DamagedFileFallsBackToTheBackup) {
    Root previous = MakeFullSave();
    // Kept as text so that the backup can be compared byte for byte after the later write.
    const std::string previousText = JSONUtils::ToJson(previous);
    for (const DamagedCase& c : DamagedFiles()) {
        SCOPED_TRACE(c.name);
        TempDir d;
        d.Write("save.json", c.bytes);
        d.Write("save.json.bak", previousText);
        engine::LogCapture log;
        // Same damage as in the test above, but a readable backup now takes precedence over a
        // fresh save. The origin tells the caller that the state is one write old.
        auto loaded = SaveFileStore::LoadOrCreate<NivraSave>(d.path(), "save.json", true, true);
        EXPECT_EQ(loaded.origin, SaveOrigin::Backup);
        ExpectSameSave(loaded.root, previous);
        EXPECT_FALSE(d.CorruptCopy("save.json").empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Save> save.json unusable, restored from save.json.bak"));

        // The next write puts the save back in place and keeps the backup.
        loaded.root.GameSave.LevelIdx = 43;
        // The store must cope with save.json being absent here, as the load has moved the damaged
        // file away.
        ASSERT_TRUE(SaveFileStore::Write(loaded.root, d.path(), "save.json").ok());
        auto again = SaveFileStore::Load<Root>(d.path(), "save.json");
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->GameSave.LevelIdx, 43);
        // There was no save.json to turn into a backup, so the existing backup has to stay.
        // Replacing it with the damaged file would lose the last good state.
        EXPECT_EQ(d.Read("save.json.bak"), previousText);
    }
}

// Both files are set aside, not just the first one. A damaged backup left in place would be tried
// again on a later fallback.
TEST_F(SaveFixtures, DamagedFileAndDamagedBackupGiveAFreshSave) {
    dir.Write("save.json", ReadFixture("truncated.json"));
    dir.Write("save.json.bak", ReadFixture("corrupt.json"));
    auto loaded = LoadSaveJson();
    EXPECT_EQ(loaded.origin, SaveOrigin::Fresh);
    EXPECT_FALSE(dir.CorruptCopy("save.json").empty());
    EXPECT_FALSE(dir.CorruptCopy("save.json.bak").empty());
    EXPECT_FALSE(dir.Has("save.json.bak"));
}

TEST_F(SaveFixtures, MissingOrNullFileStartsFreshWhateverTheBackupHolds) {
    // A player who deletes the save to start over starts over.
    Root previous = MakeFullSave();
    for (const char* file : {"", "null"}) {
        SCOPED_TRACE(file);
        TempDir d;
        // The first entry creates no file at all, which is not the same as creating one without
        // content: that would count as damage and bring the backup back.
        if (*file) d.Write("save.json", file);
        d.Write("save.json.bak", JSONUtils::ToJson(previous));
        auto loaded = SaveFileStore::LoadOrCreate<NivraSave>(d.path(), "save.json", true, true);
        // The backup answers for damage only. Using it for a missing or null file would undo a
        // deliberate reset.
        EXPECT_EQ(loaded.origin, SaveOrigin::Fresh);
        EXPECT_EQ(loaded.root.GameSave.LevelIdx, 0);
    }
}

// Needs neither the folder nor the fixed clock, as it decodes text and looks at the integers
// alone.
TEST(SaveIntegers, ThirtyTwoBitRangeIsEnforcedNotWrapped) {
    // What counts is the value, not the spelling: 3.0 and 1e3 are whole numbers in range and are
    // read as 3 and 1000. The values just past each end must fail. 4294967296 and 4294967295
    // matter because cutting them to 32 bits gives 0 and -1, which look like ordinary values. The
    // minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an int
    // before the minus applies.
    struct Case {
        const char* value;
        std::optional<int32_t> read;  // none: the document is corrupt
    } cases[] = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"3.0", 3},
        {"-0.0", 0},
        {"1e3", 1000},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"4294967295", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1e10", std::nullopt},
        {"2.5", std::nullopt},
        {"\"7\"", std::nullopt},
        {"true", std::nullopt},
        {"[]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (const char* member : {"LevelIdx", "HighScore"}) {
            // For LevelIdx and 3.0 this builds {"GameSave":{"LevelIdx":3.0}}.
            std::string text = std::string(R"({"GameSave":{")") + member + "\":" + c.value + "}}";
            auto loaded = JSONUtils::Decode<Root>(text);
            if (c.read) {
                ASSERT_TRUE(loaded.status.ok()) << loaded.status.ToString();
                ASSERT_TRUE(loaded.value.has_value());
                const NivraSave& s = loaded.value->GameSave;
                EXPECT_EQ(std::string(member) == "LevelIdx" ? s.LevelIdx : s.HighScore, *c.read);
            } else {
                EXPECT_TRUE(loaded.status.IsCorrupt());
                // A corrupt document yields no value at all, so a caller cannot pick up a
                // half-filled save by mistake.
                EXPECT_FALSE(loaded.value.has_value());
                // The message carries the path of the offending member, which is what makes a
                // damaged save traceable from a log.
                EXPECT_NE(loaded.status.message().find(std::string("GameSave.") + member), std::string::npos)
                    << loaded.status.message();
            }
        }
    }
    // Root members and record members too.
    auto root = JSONUtils::Decode<Root>(R"({"RewardedAdSeen":2147483648})");
    EXPECT_TRUE(root.status.IsCorrupt());
    auto nested = JSONUtils::Decode<Root>(
        R"({"GameSave":{"dailyMissions":[{"Mission":{"Goal":0,"CoinReward":-2147483649}}]}})");
    EXPECT_TRUE(nested.status.IsCorrupt());
    // The path includes list positions, counted from 0.
    EXPECT_NE(nested.status.message().find("GameSave.dailyMissions[0].Mission.CoinReward"), std::string::npos)
        << nested.status.message();
    // An enum is read under the same range rule. Cut to 32 bits, 4294967296 would become 0, which
    // is a valid goal, so the range has to be checked before the number is turned into a
    // DailyMissionGoal.
    auto goal = JSONUtils::Decode<Root>(R"({"GameSave":{"dailyMissions":[{"Mission":{"Goal":4294967296}}]}})");
    EXPECT_TRUE(goal.status.IsCorrupt());
}

}  // namespace
}  // namespace Nivra::testing
