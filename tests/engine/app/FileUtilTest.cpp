/*
 * Checks FileUtil's atomic write, whole-file read, folder and path-resolving helpers, mostly
 * against real temporary folders. The write tests share a fixture with a fresh folder and a log
 * capture, so a write can be judged by its returned status, the bytes on disk, the number of
 * entries left behind and the log. Failures come from two sources: a hook that makes a chosen step
 * fail, and real conditions such as a missing parent folder. The path tests compare resolved text,
 * and one of them builds real symbolic links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::test::TempFolder;

namespace {

// Reads through a plain stream instead of FileUtil::ReadAll, so a fault in the reader cannot mask
// one in the writer. A file that cannot be opened also gives an empty string, so an empty result
// alone does not prove that the file exists.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts direct children, folders included, without descending. Hidden names are counted and "."
// and ".." are not, so a leftover temporary file raises the result whatever it is called.
size_t EntryCount(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

class FileUtilAtomic : public ::testing::Test {
protected:
    // The hook is static state that outlives the fixture. Clearing it here covers a test that
    // stops early at an ASSERT, which would otherwise make writes in later tests fail.
    void TearDown() override { FileUtil::SetFailureHookForTests(nullptr); }
    TempFolder dir;
    LogCapture log;
};

}  // namespace

TEST_F(FileUtilAtomic, WritesReplacesAndReadsBack) {
    const std::string path = dir / "save.json";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "first").ok());
    EXPECT_EQ(Slurp(path), "first");
    // The explicit length 7 (3 + 1 + 3) keeps the embedded zero byte. Built from the literal
    // alone, the string would end at "sec" and binary content would go untested.
    ASSERT_TRUE(FileUtil::WriteAtomic(path, std::string("sec\0ond", 7)).ok());
    auto read = FileUtil::ReadAll(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::string("sec\0ond", 7));
    // Empty content must give an empty file, not a missing one. The fallback "x" tells the two
    // apart, because a failed read would yield "x".
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "").ok());
    EXPECT_EQ(FileUtil::ReadAll(path).value_or("x"), "");
    EXPECT_EQ(EntryCount(dir.path()), 1u) << "no temporary file may be left behind";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(FileUtilAtomic, LargeContentSurvivesPartialWrites) {
    // 3145745 bytes, an odd number, so any loop that works in even-sized chunks has to end on a
    // short one.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // The pattern 7, 38, 69, ... repeats only every 256 bytes, so a stretch shifted by anything
    // but a multiple of 256 shows up in the comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + 7);
    const std::string path = dir / "big.bin";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, big).ok());
    EXPECT_EQ(FileUtil::ReadAll(path).value_or(""), big);
}

// Every step of the write can fail; none may damage the previous file or
// leave a temporary file, and each must be reported and logged.
TEST_F(FileUtilAtomic, FailureAtAnyStepKeepsTheOldFile) {
    const std::string path = dir / "save.json";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "old contents").ok());
    for (auto step : {FileUtil::WriteStep::OpenTemp, FileUtil::WriteStep::Write, FileUtil::WriteStep::Sync,
                      FileUtil::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Without this, the error logged for an earlier step would satisfy the Contains check for
        // the current one.
        log.Clear();
        // Returning true makes the step fail. Only the chosen step does, so the others run for
        // real; at Rename the new content already sits in another file, which must be gone again
        // for the entry count of 1 to hold.
        FileUtil::SetFailureHookForTests([step](FileUtil::WriteStep s, const std::string&) { return s == step; });
        FileStatus status = FileUtil::WriteAtomic(path, "NEW CONTENTS THAT MUST NOT APPEAR");
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.code(), FileStatus::Code::IoError);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json"));
        EXPECT_EQ(Slurp(path), "old contents");
        EXPECT_EQ(EntryCount(dir.path()), 1u);
    }
    FileUtil::SetFailureHookForTests(nullptr);
    EXPECT_TRUE(FileUtil::WriteAtomic(path, "new").ok());
    EXPECT_EQ(Slurp(path), "new");
}

TEST_F(FileUtilAtomic, RealSystemFailuresAreReportedNotThrown) {
    // A missing folder.
    FileStatus missing = FileUtil::WriteAtomic(dir / "no/such/folder/file.txt", "x");
    EXPECT_EQ(missing.code(), FileStatus::Code::NotFound);
    // A folder where the file should be: the rename cannot replace it.
    std::filesystem::create_directory(dir / "taken");
    EXPECT_FALSE(FileUtil::WriteAtomic(dir / "taken", "x").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    // A file used as a folder.
    ASSERT_TRUE(FileUtil::WriteAtomic(dir / "plain", "x").ok());
    EXPECT_FALSE(FileUtil::WriteAtomic(dir / "plain/child", "x").ok());
    EXPECT_FALSE(FileUtil::WriteAtomic("", "x").ok());
    // Four writes failed above: the missing folder, "taken", "plain/child" and the empty path. The
    // lower bound allows a write to log more than one line.
    EXPECT_GE(log.Count(LogLevel::Error), 4u);
    // The two entries are "taken" and "plain". The failed writes may leave no temporary file and
    // must not have created "no/such/folder" on the way.
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

TEST_F(FileUtilAtomic, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the injected failures cover this";
    const std::string path = dir / "prefs.json";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "old").ok());
    // Replacing a file through a rename needs write permission on the folder, not on the file, so
    // the folder is what gets locked.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    // EXPECT, not ASSERT, so that the test always reaches the chmod that restores 0755. Entries
    // cannot be deleted from a folder that stays read-only.
    EXPECT_FALSE(FileUtil::WriteAtomic(path, "new").ok());
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(Slurp(path), "old");
}

TEST_F(FileUtilAtomic, KeepsTheModeOfAnExistingFile) {
    const std::string path = dir / "secret";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "a").ok());
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // A rename puts a new file in place of the old one, with a mode of its own unless the old mode
    // is carried over. Here 0600 must not widen to a mode that lets others read the file.
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "b").ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileUtil, ReadAllMissingIsQuietNotFound) {
    TempFolder dir;
    LogCapture log;
    // Starts as Ok, so the NotFound below can only have been set by ReadAll.
    FileStatus status = FileStatus::Ok();
    EXPECT_FALSE(FileUtil::ReadAll(dir / "absent.json", &status).has_value());
    EXPECT_TRUE(status.IsNotFound());
    EXPECT_TRUE(log.Lines().empty());
    // A folder is not a file: an error, logged.
    EXPECT_FALSE(FileUtil::ReadAll(dir.path(), &status).has_value());
    EXPECT_EQ(status.code(), FileStatus::Code::InvalidPath);
    // The absent file logged nothing, so this single error belongs to the read of the folder.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(FileUtil, CreateDirectoriesAndRemove) {
    TempFolder dir;
    LogCapture log;
    EXPECT_TRUE(FileUtil::CreateDirectories(dir / "a/b/c").ok());
    EXPECT_TRUE(FileUtil::IsDirectory(dir / "a/b/c"));
    EXPECT_TRUE(FileUtil::CreateDirectories(dir / "a/b/c").ok()) << "an existing folder is fine";
    ASSERT_TRUE(FileUtil::WriteAtomic(dir / "f", "x").ok());
    EXPECT_FALSE(FileUtil::CreateDirectories(dir / "f").ok()) << "a file is not a folder";
    EXPECT_FALSE(FileUtil::CreateDirectories(dir / "f/g").ok());
    EXPECT_TRUE(FileUtil::Remove(dir / "f").ok());
    EXPECT_FALSE(FileUtil::Exists(dir / "f"));
    EXPECT_TRUE(FileUtil::Remove(dir / "f").ok()) << "already absent";
}

struct ResolveCase {
    const char* name;
    const char* expected;  // relative to the folder; nullptr: refused
};

class ResolveUnderTable : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveUnderTable, StaysInsideTheFolder) {
    const ResolveCase& c = GetParam();
    LogCapture log;
    // The test never creates this folder; the expected answers follow from the text of the name.
    auto resolved = FileUtil::ResolveUnder("/data/app", c.name);
    if (c.expected) {
        ASSERT_TRUE(resolved.has_value()) << c.name;
        EXPECT_EQ(*resolved, std::string("/data/app/") + c.expected);
        EXPECT_TRUE(log.Lines().empty());
    } else {
        EXPECT_FALSE(resolved.has_value()) << c.name << " -> " << resolved.value_or("");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
    }
}

// Harmless forms are tidied ("a//b" becomes "a/b"), and dots inside a longer name are kept. A ".."
// component is refused even when the result would stay inside, as in "a/../b", and so are names
// that mean the folder itself, such as "." or "./".
INSTANTIATE_TEST_SUITE_P(
    Names, ResolveUnderTable,
    ::testing::Values(ResolveCase{"save.json", "save.json"},
                      ResolveCase{"my save.json", "my save.json"},
                      ResolveCase{"sub/save.json", "sub/save.json"},
                      ResolveCase{"./save.json", "save.json"},
                      ResolveCase{"a//b", "a/b"},
                      ResolveCase{"..hidden", "..hidden"},
                      ResolveCase{"file..json", "file..json"},
                      ResolveCase{"", nullptr},
                      ResolveCase{".", nullptr},
                      ResolveCase{"./", nullptr},
                      ResolveCase{"..", nullptr},
                      ResolveCase{"../x", nullptr},
                      ResolveCase{"a/../../b", nullptr},
                      ResolveCase{"a/../b", nullptr},
                      ResolveCase{"a/..", nullptr},
                      ResolveCase{"/etc/passwd", nullptr},
                      ResolveCase{"//etc/passwd", nullptr},
                      ResolveCase{"..\\x", nullptr},
                      ResolveCase{"a\nb", nullptr}));

TEST(FileUtil, ResolveUnderFolderForms) {
    LogCapture log;
    // The join must give exactly one slash: a trailing one is not doubled, and the root gives
    // "/x", not "//x".
    EXPECT_EQ(FileUtil::ResolveUnder("/data/app/", "x").value_or(""), "/data/app/x");
    EXPECT_EQ(FileUtil::ResolveUnder("/", "x").value_or(""), "/x");
    EXPECT_EQ(FileUtil::ResolveUnder("rel", "x").value_or(""), "rel/x");
    EXPECT_FALSE(FileUtil::ResolveUnder("", "x").has_value());
    // The view's length of 3 carries the zero byte in. A C string made from the same bytes would
    // end after "a" and name a different file.
    EXPECT_FALSE(FileUtil::ResolveUnder("/data/app", std::string_view("a\0b", 3)).has_value());
}

TEST(FileUtil, ResolveUnderRefusesALinkOutOfTheFolder) {
    TempFolder dir;
    TempFolder outside;
    std::filesystem::create_directory(dir / "inner");
    std::filesystem::create_directory_symlink(outside.path(), dir / "escape");
    std::filesystem::create_directory_symlink(dir / "inner", dir / "alias");
    LogCapture log;
    EXPECT_FALSE(FileUtil::ResolveUnder(dir.path(), "escape/file").has_value());
    EXPECT_FALSE(FileUtil::ResolveUnder(dir.path(), "escape").has_value());
    // A link whose target stays inside is accepted, and the result keeps the link's own name
    // instead of the resolved "inner/file".
    EXPECT_EQ(FileUtil::ResolveUnder(dir.path(), "alias/file").value_or(""), dir / "alias/file");
    // Neither "new" nor "file" exists yet, so the link check must cope with a path whose tail is
    // missing.
    EXPECT_EQ(FileUtil::ResolveUnder(dir.path(), "inner/new/file").value_or(""), dir / "inner/new/file");
}

TEST(FileUtil, IsBareFileName) {
    // Dots are refused only when they make up the whole name as "." or "..". Non-ASCII letters
    // pass, while a control character such as a tab does not.
    for (const char* good : {"save.json", "a", "..x", "x..", "with space", "ünïcödé.txt"})
        EXPECT_TRUE(FileUtil::IsBareFileName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "/abs", "a\\b", "tab\there", "dir/"})
        EXPECT_FALSE(FileUtil::IsBareFileName(bad)) << bad;
}
