// Writing the save: the previous file becomes the backup, a failed write
// leaves the last good save readable, and failures come back as a status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "frame/SaveFileStore.h"
#include "frame/SaveSerialization.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

// Takes a full path rather than a name inside a TempDir, because the link test reads a target that
// may lie in another folder. Binary mode keeps the bytes as stored. A file that cannot be opened
// gives an empty string, which the caller then sees as a failed decode.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tests tell writes apart by level number: WithLevel stamps a number into a new save, and
// LevelIn reads it back to show which write a file on disk came from.
class SaveWrite : public ::testing::Test {
protected:
    // The pinned clock keeps the times that a new Root takes from "now" the same from run to run.
    ClockGuard clock{DateTime(2024, 5, 6, 7, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    TempDir dir;

    // The hook is set through a static function and so outlives a test. googletest runs TearDown
    // even after a fatal assertion has ended the body early, so a hook left in place cannot make
    // writes fail in the next test.
    void TearDown() override { engine::FileUtil::SetFailureHookForTests(nullptr); }

    Root WithLevel(int level) {
        Root root;
        root.GameSave.LevelIdx = level;
        return root;
    }
    int LevelIn(const std::string& file) { return LevelIn(dir, file); }
    // Decodes the named file directly instead of through SaveFileStore::Load, which could answer
    // from the backup or set a damaged file aside and so hide what is really on disk. ASSERT
    // macros need a function returning void, hence EXPECT here and -1 as the result for a file
    // that did not decode.
    int LevelIn(const TempDir& d, const std::string& file) {
        auto loaded = JSONUtils::Decode<Root>(d.Read(file));
        EXPECT_TRUE(loaded.status.ok() && loaded.value) << file << ": " << loaded.status.ToString();
        return loaded.value ? loaded.value->GameSave.LevelIdx : -1;
    }
};

TEST_F(SaveWrite, EachWriteKeepsThePreviousFileAsBackup) {
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(1), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 1);
    // The first write finds nothing to preserve, so a backup at this point would hold a state that
    // was never a previous save.
    EXPECT_FALSE(dir.Has("save.json.bak"));

    ASSERT_TRUE(SaveFileStore::Write(WithLevel(2), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 2);
    EXPECT_EQ(LevelIn("save.json.bak"), 1);

    ASSERT_TRUE(SaveFileStore::Write(WithLevel(3), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 3);
    // One generation is kept: after writes 1, 2 and 3 the backup holds 2, and level 1 is gone.
    EXPECT_EQ(LevelIn("save.json.bak"), 2);
    // No temporary or link files are left behind.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    // The two are save.json and save.json.bak. A leftover temporary file would raise the count to
    // three.
    EXPECT_EQ(files, 2u);
}

TEST_F(SaveWrite, FailedWriteIsReportedAndTheLastSaveStillLoads) {
    // Two writes leave 6 in the save and 5 in the backup. Reading 6 after a failure therefore
    // shows that the save itself survived; 5 would mean a fallback to the backup, 7 that the
    // failed write got through.
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(5), dir.path(), "save.json").ok());
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(6), dir.path(), "save.json").ok());
    for (auto step : {engine::FileUtil::WriteStep::OpenTemp, engine::FileUtil::WriteStep::Write,
                      engine::FileUtil::WriteStep::Sync, engine::FileUtil::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Returning true makes the write fail at that step. The steps are tried one at a time, and
        // the files from one round stay for the next, so four failures in a row must still leave
        // level 6 readable.
        engine::FileUtil::SetFailureHookForTests([step](engine::FileUtil::WriteStep s, const std::string&) {
            return s == step;
        });
        engine::LogCapture log;
        JsonStatus status = SaveFileStore::Write(WithLevel(7), dir.path(), "save.json");
        EXPECT_FALSE(status.ok());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save> could not write save.json"));
        // Removed before the load, so that the check below sees the files as an ordinary start
        // would.
        engine::FileUtil::SetFailureHookForTests(nullptr);

        auto loaded = SaveFileStore::Load<Root>(dir.path(), "save.json");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->GameSave.LevelIdx, 6);
    }
}

TEST_F(SaveWrite, MissingFolderOrRefusedNameIsAStatusNotACrash) {
    engine::LogCapture log;
    // Write does not create the missing folders; it reports the failure.
    JsonStatus missing = SaveFileStore::Write(WithLevel(1), dir.File("no/such/folder"), "save.json");
    EXPECT_FALSE(missing.ok());
    // A name that climbs out of the folder has its own status code, so a caller can tell a bad
    // name from a disk failure.
    JsonStatus outside = SaveFileStore::Write(WithLevel(1), dir.path(), "../save.json");
    EXPECT_EQ(outside.code(), JsonStatus::Code::InvalidPath);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
    // Looks in the parent folder, where "../save.json" would have put its backup: the name must be
    // refused before a backup is made.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "save.json.bak"));
}

TEST_F(SaveWrite, SavedByOneRunIsLoadedByTheNext) {
    // Both sound defaults are true here and false in the second load. A flag that is true at the
    // end can then have come from the file alone.
    auto first = SaveFileStore::LoadOrCreate<NivraSave>(dir.path(), "save.json", true, true);
    ASSERT_EQ(first.origin, SaveOrigin::Fresh);
    first.root.ABTestPanel = "PanelA";
    first.root.GameSave.LevelIdx = 3;
    first.root.GameSave.UnlockedCharacterSkins = {"Base"};
    ASSERT_TRUE(SaveFileStore::Write(first.root, dir.path(), "save.json").ok());

    auto second = SaveFileStore::LoadOrCreate<NivraSave>(dir.path(), "save.json", false, false);
    EXPECT_EQ(second.origin, SaveOrigin::File);
    ExpectSameSave(second.root, first.root);
    EXPECT_TRUE(second.root.SoundActive);  // the stored flag, not the fresh-save default
}

TEST_F(SaveWrite, DefaultFolderIsThePersistentDataFolder) {
    // The overloads without a folder ask Application for it. Both configured folders are the
    // temporary one, so the files land where LevelIn looks.
    engine::Application::ConfigureForTests(dir.path(), dir.path());
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(8), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 8);
    auto loaded = SaveFileStore::LoadOrCreate<NivraSave>("save.json", true, true);
    EXPECT_EQ(loaded.origin, SaveOrigin::File);
    EXPECT_EQ(loaded.root.GameSave.LevelIdx, 8);
}

TEST_F(SaveWrite, ALinkInPlaceOfTheSaveIsReplacedByARegularFile) {
    TempDir elsewhere;
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "link inside the folder" : "link outside the folder");
        TempDir d;
        const std::string target = inside ? d.File("real.json") : elsewhere.File("real.json");
        { std::ofstream(target) << JSONUtils::ToJson(WithLevel(4)); }
        std::filesystem::create_symlink(target, d.File("save.json"));
        engine::LogCapture log;
        // The first write meets the link and replaces it, the second meets a regular file. That is
        // why exactly one warning is expected below for two writes.
        for (int level : {5, 6}) ASSERT_TRUE(SaveFileStore::Write(WithLevel(level), d.path(), "save.json").ok());
        EXPECT_FALSE(std::filesystem::is_symlink(d.File("save.json")));
        auto loaded = SaveFileStore::Load<Root>(d.path(), "save.json");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->GameSave.LevelIdx, 6);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "was a symbolic link"), 1u);
        // The link's target is left as it was.
        auto target_save = JSONUtils::Decode<Root>(ReadAll(target));
        // A write that followed the link would leave 5 or 6 here instead of 4.
        EXPECT_EQ(target_save.value ? target_save.value->GameSave.LevelIdx : -1, 4);
    }
}

TEST_F(SaveWrite, AFolderInPlaceOfTheSaveIsSetAsideOnLoadAndOnWrite) {
    {
        TempDir d;
        std::filesystem::create_directory(d.File("save.json"));
        d.Write("save.json.bak", JSONUtils::ToJson(WithLevel(9)));
        // Starts as a value the test does not expect, so Backup must have been set by Load.
        SaveOrigin origin = SaveOrigin::Fresh;
        auto loaded = SaveFileStore::Load<Root>(d.path(), "save.json", &origin);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(origin, SaveOrigin::Backup);
        EXPECT_EQ(loaded->GameSave.LevelIdx, 9);
        EXPECT_FALSE(d.CorruptCopy("save.json").empty());
        ASSERT_TRUE(SaveFileStore::Write(WithLevel(10), d.path(), "save.json").ok());
        EXPECT_EQ(LevelIn(d, "save.json"), 10);
    }
    {
        TempDir d;
        std::filesystem::create_directory(d.File("save.json"));
        ASSERT_TRUE(SaveFileStore::Write(WithLevel(11), d.path(), "save.json").ok());
        EXPECT_EQ(LevelIn(d, "save.json"), 11);
        // The folder is renamed whole, not deleted, so whatever it held can still be recovered.
        EXPECT_TRUE(std::filesystem::is_directory(d.File(d.CorruptCopy("save.json"))));
    }
}

TEST_F(SaveWrite, LeftoversOfUnfinishedWritesAreRemovedAtLoad) {
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(2), dir.path(), "save.json").ok());
    // Temporary names end in a process id and a number. A file with this process's own id can only
    // be a leftover at load time, and 999999999 stands for a process that no longer runs.
    const std::string own = std::to_string(::getpid());
    // pid 1 is alive on every system: its temporary file may still be written.
    for (const std::string& name : std::vector<std::string>{".save.json.tmp." + own + ".3", ".save.json.tmp.999999999.0",
                                    "save.json.bak.new", ".save.json.tmp.1.0", ".other.json.tmp.999999999.0"})
        dir.Write(name, "{}");
    engine::LogCapture log;
    auto loaded = SaveFileStore::Load<Root>(dir.path(), "save.json");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->GameSave.LevelIdx, 2);
    EXPECT_EQ(dir.Starting(".save.json.tmp."), std::vector<std::string>{".save.json.tmp.1.0"});
    EXPECT_FALSE(dir.Has("save.json.bak.new"));
    EXPECT_TRUE(dir.Has(".other.json.tmp.999999999.0"));
    // The three are the temporary files of this process and of the dead one, plus
    // save.json.bak.new. The file of process 1 and the one belonging to other.json stay and are
    // not reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "left by a write that did not finish"), 3u);
}

TEST_F(SaveWrite, EachCorruptSaveIsKeptUpToAFewCopies) {
    // Two runs beyond the limit, so old copies have to be dropped more than once.
    const int runs = SaveFileStore::kKeptCorruptFiles + 2;
    for (int i = 0; i < runs; ++i) {
        // The run number makes the copies distinguishable; with no backup present, Load has
        // nothing to return.
        dir.Write("save.json", "{broken " + std::to_string(i));
        EXPECT_FALSE(SaveFileStore::Load<Root>(dir.path(), "save.json").has_value());
    }
    auto copies = dir.Starting("save.json.corrupt.");
    ASSERT_EQ(copies.size(), static_cast<size_t>(SaveFileStore::kKeptCorruptFiles));
    // The newest ones stay, the oldest went first.
    EXPECT_EQ(dir.Read(copies.back()), "{broken " + std::to_string(runs - 1));
    for (const std::string& c : copies) EXPECT_NE(dir.Read(c), "{broken 0");
}

}  // namespace
}  // namespace Nivra::testing
