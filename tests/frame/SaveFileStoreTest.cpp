// Writing the save: the previous file becomes the backup, a failed write
// leaves the last good save readable, and failures come back as a status.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "frame/SaveFileStore.h"
#include "frame/SaveSerialization.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

class SaveWrite : public ::testing::Test {
protected:
    ClockGuard clock{DateTime(2024, 5, 6, 7, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    TempDir dir;

    void TearDown() override { engine::FileUtil::SetFailureHookForTests(nullptr); }

    Root WithLevel(int level) {
        Root root;
        root.GameSave.LevelIdx = level;
        return root;
    }
    int LevelIn(const std::string& file) {
        auto loaded = JSONUtils::Decode<Root>(dir.Read(file));
        EXPECT_TRUE(loaded.status.ok() && loaded.value) << file << ": " << loaded.status.ToString();
        return loaded.value ? loaded.value->GameSave.LevelIdx : -1;
    }
};

TEST_F(SaveWrite, EachWriteKeepsThePreviousFileAsBackup) {
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(1), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 1);
    EXPECT_FALSE(dir.Has("save.json.bak"));

    ASSERT_TRUE(SaveFileStore::Write(WithLevel(2), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 2);
    EXPECT_EQ(LevelIn("save.json.bak"), 1);

    ASSERT_TRUE(SaveFileStore::Write(WithLevel(3), dir.path(), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 3);
    EXPECT_EQ(LevelIn("save.json.bak"), 2);
    // No temporary or link files are left behind.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(SaveWrite, FailedWriteIsReportedAndTheLastSaveStillLoads) {
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(5), dir.path(), "save.json").ok());
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(6), dir.path(), "save.json").ok());
    for (auto step : {engine::FileUtil::WriteStep::OpenTemp, engine::FileUtil::WriteStep::Write,
                      engine::FileUtil::WriteStep::Sync, engine::FileUtil::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        engine::FileUtil::SetFailureHookForTests([step](engine::FileUtil::WriteStep s, const std::string&) {
            return s == step;
        });
        engine::LogCapture log;
        JsonStatus status = SaveFileStore::Write(WithLevel(7), dir.path(), "save.json");
        EXPECT_FALSE(status.ok());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save> could not write save.json"));
        engine::FileUtil::SetFailureHookForTests(nullptr);

        auto loaded = SaveFileStore::Load<Root>(dir.path(), "save.json");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->GameSave.LevelIdx, 6);
    }
}

TEST_F(SaveWrite, MissingFolderOrRefusedNameIsAStatusNotACrash) {
    engine::LogCapture log;
    JsonStatus missing = SaveFileStore::Write(WithLevel(1), dir.File("no/such/folder"), "save.json");
    EXPECT_FALSE(missing.ok());
    JsonStatus outside = SaveFileStore::Write(WithLevel(1), dir.path(), "../save.json");
    EXPECT_EQ(outside.code(), JsonStatus::Code::InvalidPath);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "save.json.bak"));
}

TEST_F(SaveWrite, SavedByOneRunIsLoadedByTheNext) {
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
    engine::Application::ConfigureForTests(dir.path(), dir.path());
    ASSERT_TRUE(SaveFileStore::Write(WithLevel(8), "save.json").ok());
    EXPECT_EQ(LevelIn("save.json"), 8);
    auto loaded = SaveFileStore::LoadOrCreate<NivraSave>("save.json", true, true);
    EXPECT_EQ(loaded.origin, SaveOrigin::File);
    EXPECT_EQ(loaded.root.GameSave.LevelIdx, 8);
}

}  // namespace
}  // namespace Nivra::testing
