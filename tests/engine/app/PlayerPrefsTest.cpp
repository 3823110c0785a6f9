/*
 * Checks that PlayerPrefs keeps typed values in memory and carries them to prefs.json in
 * Application's data folder and back. Changes reach the file through Save, called directly or set
 * off by a pause or quit of the application. Restart drops the memory, so reads after it show what
 * the file really holds. Other tests write the file themselves to see how damaged or unsupported
 * content is loaded, or make a write step fail to see that nothing is lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::test::TempFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the reload, so values from an earlier test are dropped and the
        // next read looks in this test's own folder.
        Application::ConfigureForTests(data.path(), SORVELO_CONTENT_DIR);
        PlayerPrefs::ReloadForTests();
    }
    void TearDown() override { FileUtil::SetFailureHookForTests(nullptr); }

    // Reads the raw text without going through PlayerPrefs, so the stored form can be checked. A
    // missing file gives an empty string.
    std::string FileText() const {
        std::ifstream in(PlayerPrefs::filePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The ASSERT is possible because the method returns void. It ends only this method, so the
    // calling test carries on after a failed write.
    void WriteFile(const std::string& text) const { ASSERT_TRUE(FileUtil::WriteAtomic(PlayerPrefs::filePath(), text).ok()); }
    // Forgets memory, as a new run of the game would.
    static void Restart() { PlayerPrefs::ReloadForTests(); }

    TempFolder data;
};

}  // namespace

TEST_F(PlayerPrefsTest, TypedValuesSurviveSaveAndRestart) {
    EXPECT_EQ(PlayerPrefs::filePath(), data / "prefs.json");
    PlayerPrefs::SetInt("EnvironmentID", 3);
    // The lowest int, -2147483648, has no positive counterpart in an int, so it catches code that
    // handles the digits and the sign separately.
    PlayerPrefs::SetInt("Negative", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetFloat("Whole", 3.0f);
    PlayerPrefs::SetString("DebugLoc", "French");
    PlayerPrefs::SetString("Quoted", "a \"b\"\n\u00e9");
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("EnvironmentID"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f) << "float must come back bit for bit";
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("DebugLoc"), "French");
    EXPECT_EQ(PlayerPrefs::GetString("Quoted"), "a \"b\"\n\u00e9");

    // The type is kept: a float of 3 is not an int, and the other way round.
    EXPECT_EQ(PlayerPrefs::GetInt("Whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("EnvironmentID", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("EnvironmentID", "none"), "none");

    auto json = nlohmann::json::parse(FileText());
    EXPECT_TRUE(json["EnvironmentID"].is_number_integer());
    // The value must be stored as 3.0, not 3: the kind of number in the file is what tells a float
    // from an int after a restart.
    EXPECT_TRUE(json["Whole"].is_number_float());
    // Widened directly, 0.1f would be about 0.10000000149. The short text 0.1 reads as the double
    // 0.1, and narrowing that gives the same float back, so both this check and the bit-for-bit
    // one hold.
    EXPECT_EQ(json["Volume"].get<double>(), 0.1) << "written as its short text";
}

TEST_F(PlayerPrefsTest, DefaultsHasDeleteAndDeleteAll) {
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("a", "dflt"), "dflt");
    // Asking for a missing key returns the default without storing it, so reads alone leave
    // nothing to save.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(PlayerPrefs::Save().ok());
    EXPECT_FALSE(FileUtil::Exists(PlayerPrefs::filePath())) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("a", "now text");  // a key holds one type at a time
    EXPECT_EQ(PlayerPrefs::GetInt("a", -5), -5);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "now text");
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // Saving after DeleteAll writes an empty object; the file is neither removed nor left with its
    // old entries.
    EXPECT_EQ(nlohmann::json::parse(FileText()), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheOldFileAndRetries) {
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    const std::string before = FileText();

    PlayerPrefs::SetInt("coins", 999);
    LogCapture log;
    // Fails the Write step for whatever path is being written, since the path argument is ignored.
    FileUtil::SetFailureHookForTests([](FileUtil::WriteStep s, const std::string&) {
        return s == FileUtil::WriteStep::Write;
    });
    EXPECT_FALSE(PlayerPrefs::Save().ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
    EXPECT_EQ(FileText(), before);
    // The mark must outlive the failed save. Save writes nothing when there are no changes, so
    // clearing it too early would turn the retry into a no-op and lose the 999.
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 999) << "memory keeps the change";

    FileUtil::SetFailureHookForTests(nullptr);
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 999);
}

TEST_F(PlayerPrefsTest, CorruptFileStartsEmptyAndIsKeptAside) {
    // Being valid JSON is not enough: "[1, 2]" and the bare string parse, but are not objects, and
    // count as corrupt. So does an empty file, unlike a missing one, which is a normal start.
    for (const char* corrupt : {"{\"a\": 1", "[1, 2]", "not json", "\"text\"", ""}) {
        SCOPED_TRACE(corrupt);
        WriteFile(corrupt);
        // Removes the copy set aside in the previous round, so the Exists check can only be met by
        // this round's file.
        std::filesystem::remove(PlayerPrefs::filePath() + ".corrupt");
        Restart();
        // Created after Restart, yet it must see the error: the file is loaded at the first
        // access, here HasKey, and not during the reload.
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
        EXPECT_TRUE(FileUtil::Exists(PlayerPrefs::filePath() + ".corrupt"));
        PlayerPrefs::SetInt("a", 5);
        ASSERT_TRUE(PlayerPrefs::Save().ok());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    }
}

TEST_F(PlayerPrefsTest, UnsupportedEntriesAreSkippedOthersKept) {
    // No Restart is needed, because nothing has been read since SetUp and the first GetInt loads
    // this text. The two long integers lie outside the int range, which ends at 2147483647, and
    // 1e300 is far above the largest float, about 3.4e38.
    WriteFile(R"({"ok": 4, "flag": true, "list": [1], "obj": {}, "nothing": null,
                  "huge": 99999999999, "tiny": -99999999999, "big": 1e300, "f": 2.5, "s": "x"})");
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
    for (const char* skipped : {"flag", "list", "obj", "nothing", "huge", "tiny", "big"})
        EXPECT_FALSE(PlayerPrefs::HasKey(skipped)) << skipped;
    // One warning for each of the seven skipped entries, and none for the three that load.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7u);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    PlayerPrefs::SetFloat("v", 1.5f);
    // JSON has no notation for NaN or infinity. The refused calls leave the earlier 1.5 in place
    // and log one warning each.
    PlayerPrefs::SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("v", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("v"), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(PlayerPrefsTest, FollowsTheDataFolder) {
    PlayerPrefs::SetString("where", "first");
    ASSERT_TRUE(PlayerPrefs::Save().ok());

    TempFolder other;
    // There is no reload here on purpose: PlayerPrefs itself has to notice that the folder changed
    // and stop answering from the old values.
    Application::ConfigureForTests(other.path(), SORVELO_CONTENT_DIR);
    EXPECT_FALSE(PlayerPrefs::HasKey("where")) << "a new folder has its own preferences";
    PlayerPrefs::SetString("where", "second");
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    EXPECT_TRUE(FileUtil::Exists(other / "prefs.json"));

    Application::ConfigureForTests(data.path(), SORVELO_CONTENT_DIR);
    EXPECT_EQ(PlayerPrefs::GetString("where"), "first");
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingDataFolder) {
    Application::ConfigureForTests(data / "not/yet/there", SORVELO_CONTENT_DIR);
    PlayerPrefs::SetInt("k", 1);
    // WriteAtomic reports NotFound for a missing parent folder, so Save has to create the whole
    // chain "not/yet/there" first.
    ASSERT_TRUE(PlayerPrefs::Save().ok());
    EXPECT_TRUE(FileUtil::Exists(data / "not/yet/there/prefs.json"));
}

TEST_F(PlayerPrefsTest, SavedWhenTheApplicationPausesOrQuits) {
    PlayerPrefs::SetInt("k", 1);
    Application::NotifyPause(true);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // The cleared mark alone would not prove a write; dropping the memory forces the value to come
    // from the file.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);

    Application::NotifyPause(false);
    PlayerPrefs::SetInt("k", 2);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "resuming does not save";
    Application::NotifyQuitting();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}
