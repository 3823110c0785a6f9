/*
 * Checks the static Application interface: its identity and folders, frame pacing, quit and pause
 * notifications, and which web addresses it agrees to open. Application keeps its state between
 * calls, so the fixture configures it afresh for each test with a temporary data folder, and some
 * tests configure it again halfway to see what gets reset. Environment variables are changed
 * through a scope guard that restores them. Addresses are mostly tested headless, where an
 * accepted one is recorded in openedURLs(); the last test turns headless off and lets a script
 * placed first in PATH receive the address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::test::TempFolder;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    // The data member is constructed before SetUp runs, so its path is ready to be handed over
    // here.
    void SetUp() override { Application::ConfigureForTests(data.path(), SORVELO_CONTENT_DIR); }
    TempFolder data;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv or unsetenv changes the variable. A null value removes the variable for the
    // scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left as an empty string; the
    // optional keeps those two cases apart.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(ApplicationTest, IdentityAndFolders) {
    EXPECT_EQ(Application::productName(), "Sorvelo");
    EXPECT_EQ(Application::platform(), "Linux");
    const std::string& v = Application::version();
    // Two dots mean three parts, as in 1.2.3. Checking the shape keeps the test valid when the
    // version number changes.
    EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
    EXPECT_TRUE(Application::isHeadless());

    EXPECT_EQ(Application::persistentDataPath(), data.path());
    Application::SetPersistentDataPath(data / "nested/place/");
    EXPECT_EQ(Application::persistentDataPath(), data / "nested/place") << "trailing slash dropped";
    EXPECT_TRUE(FileUtil::IsDirectory(data / "nested/place")) << "created when first asked for";

    EXPECT_EQ(Application::contentPath(), SORVELO_CONTENT_DIR);
    EXPECT_EQ(Application::ContentFile("scenes/a.json").value_or(""), std::string(SORVELO_CONTENT_DIR) + "/scenes/a.json");
    LogCapture log;
    // A path that climbs out of the content folder with ".." gives no value, unlike the relative
    // path above.
    EXPECT_FALSE(Application::ContentFile("../secret").has_value());
}

TEST_F(ApplicationTest, DataFolderChangesAreCounted) {
    // The counter is compared with its value at the start, as earlier configuration may already
    // have moved it.
    uint64_t before = Application::persistentDataGeneration();
    Application::SetPersistentDataPath(data / "x");
    EXPECT_EQ(Application::persistentDataGeneration(), before + 1);
    LogCapture log;
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataGeneration(), before + 1) << "an empty folder is ignored";
    EXPECT_EQ(Application::persistentDataPath(), data / "x");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "empty"));
}

TEST(ApplicationDefaults, DataFolderFollowsTheDataHome) {
    {
        // An absolute XDG_DATA_HOME is used as the base, and its trailing slash doesn't lead to a
        // double one.
        ScopedEnv xdg("XDG_DATA_HOME", "/custom/share/");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/custom/share/Sorvelo");
    }
    {
        // The XDG rules require an absolute path, so a relative value counts as not set and the
        // folder falls back to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/player/.local/share/Sorvelo");
    }
    {
        // Null unsets the variable, which takes the same fallback as the relative value above.
        // HOME differs from the previous block, so a result remembered from there would fail.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/other");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/other/.local/share/Sorvelo");
    }
}

TEST_F(ApplicationTest, FramePacingSettings) {
    // -1 is the state with no target chosen. Both -1 and 0 make the effective rate the default,
    // while 30 is taken as it is.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::effectiveFrameRate(), Application::kDefaultFrameRate);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::effectiveFrameRate(), 30);
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::effectiveFrameRate(), Application::kDefaultFrameRate);
    EXPECT_FALSE(Application::neverSleep());
    Application::SetNeverSleep(true);
    EXPECT_TRUE(Application::neverSleep());
    // Configuring again puts the flag back, which is what keeps one test's setting from reaching
    // the next.
    Application::ConfigureForTests(data.path(), SORVELO_CONTENT_DIR);
    EXPECT_FALSE(Application::neverSleep());
}

TEST_F(ApplicationTest, QuitAndPauseNotifications) {
    int quitting = 0;
    std::vector<bool> pauses;
    // Both handlers capture locals by reference and the events are static, so they must be removed
    // before this test returns.
    SubscriptionId q = Application::onQuitting.Add([&] { ++quitting; });
    SubscriptionId p = Application::onPause.Add([&](bool paused) { pauses.push_back(paused); });

    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::NotifyQuitting();
    Application::NotifyQuitting();  // window closed after --frames ran out: still once
    EXPECT_EQ(quitting, 1);

    // Only changes are reported: pausing twice and resuming once gives the list {true, false}, not
    // three entries.
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    Application::ConfigureForTests(data.path(), SORVELO_CONTENT_DIR);
    EXPECT_FALSE(Application::IsQuitRequested());
    // Configuring again clears the quit request and the once-only guard but keeps the
    // subscriptions, so the same handler runs again and the count goes from 1 to 2.
    Application::NotifyQuitting();
    EXPECT_EQ(quitting, 2);
    Application::onQuitting.Remove(q);
    Application::onPause.Remove(p);
}

struct UrlCase {
    const char* url;
    bool accepted;
};

// Combines the fixture with a parameter, so each address runs as its own test with a freshly
// configured Application.
class OpenUrlTable : public ApplicationTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrlTable, OnlyHttpsIsOpened) {
    const UrlCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    if (c.accepted) {
        // ASSERT stops the test here if nothing was recorded, before the next line reads element
        // 0.
        ASSERT_EQ(Application::openedURLs().size(), 1u);
        EXPECT_EQ(Application::openedURLs()[0], c.url);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "headless"));
    } else {
        EXPECT_TRUE(Application::openedURLs().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    }
}

// Accepted rows vary the case of the scheme, the query, fragment, port and percent escapes.
// Refused rows cover other schemes, a missing scheme or host, raw spaces and newlines, quotes and
// shell characters, a user part, an empty or non-numeric port, and a host that begins with a dash.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrlTable,
    ::testing::Values(UrlCase{"https://example.com", true},
                      UrlCase{"https://play.example.com/store/apps/details?id=com.x.y&hl=en", true},
                      UrlCase{"HTTPS://EXAMPLE.COM/Path#frag", true},
                      UrlCase{"https://example.com:8443/a", true},
                      UrlCase{"https://example.com/a%20b", true},
                      UrlCase{"http://example.com", false},
                      UrlCase{"ftp://example.com", false},
                      UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false},
                      UrlCase{"example.com", false},
                      UrlCase{"", false},
                      UrlCase{"https://", false},
                      UrlCase{"https:///path", false},
                      UrlCase{"https://exa mple.com", false},
                      UrlCase{"https://example.com/\"; rm -rf ~", false},
                      UrlCase{"https://example.com/$(reboot)|x", false},
                      UrlCase{"https://user@evil.example", false},
                      UrlCase{"https://example.com:/x", false},
                      UrlCase{"https://example.com:abc", false},
                      UrlCase{"https://-flag.example", false},
                      UrlCase{" https://example.com", false},
                      UrlCase{"https://example.com\n", false}));

TEST_F(ApplicationTest, OverlongAddressIsRefused) {
    LogCapture log;
    // The prefix has 20 characters, so the address is 20 over the limit while being well formed
    // otherwise; length alone is the reason for refusal.
    std::string url = "https://example.com/" + std::string(Application::kMaxUrlLength, 'a');
    EXPECT_FALSE(Application::OpenURL(url));
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

// With a window, the address goes to the desktop opener as one argument, with
// no shell in between: "&" and ";" reach it unchanged.
TEST_F(ApplicationTest, WindowedOpenerGetsTheAddressAsOneArgument) {
    TempFolder bin;
    const std::string record = bin / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // Writes the argument count and the first argument to a .part file and then renames it.
        // The rename makes the record appear complete, so the loop below can't read half of it.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record << ".part'\nmv '" << record
               << ".part' '" << record << "'\n";
    }
    // The file stream creates a plain file; without the execute permission it could not be run as
    // a command.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The temporary folder comes first so that this xdg-open is found before an installed one. The
    // system folders stay in the list because the script needs mv.
    ScopedEnv path("PATH", (bin.path() + ":/usr/bin:/bin").c_str());
    Application::SetHeadless(false);
    LogCapture log;
    const std::string url = "https://example.com/a?b=1&c=2;d";
    EXPECT_TRUE(Application::OpenURL(url));
    Application::SetHeadless(true);
    std::string seen;
    // The script may finish after OpenURL has returned, so this polls for the record up to 500
    // times 10 ms, about 5 s, and stops as soon as it has content.
    for (int i = 0; i < 500 && seen.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        seen.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The leading 1 is the argument count: the address arrived whole, not split at "&" or ";".
    EXPECT_EQ(seen, "1|" + url);
}
