#pragma once
// What the running application knows about itself: where it keeps the
// player's files, where the design-time data lives, names and version, frame
// pacing wishes, and the quit request. Everything is static; the frame driver
// and the window read and raise it, game code asks.
//
// Folders:
//   persistentDataPath(): the player's files (save, preferences, caches).
//     Default: $XDG_DATA_HOME/Sorvelo, or ~/.local/share/Sorvelo when that is
//     unset; `--data-dir` overrides it through SetPersistentDataPath. The
//     folder is created the first time the path is asked for.
//   contentPath(): design-time data (scenes, tables, pictures), read only.
//     Default: $SORVELO_CONTENT_DIR when set, else "content"; the executable
//     sets it from its build definition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    static const std::string& persistentDataPath();
    // Changes the data folder (a trailing "/" is dropped). Everything cached
    // from the old folder (preferences) reloads from the new one.
    static void SetPersistentDataPath(std::string path);
    // The folder used until one is set, from the environment (see above).
    static std::string DefaultPersistentDataPath();
    // Counts changes of the data folder, so caches know when to reload.
    static uint64_t persistentDataGeneration();

    static const std::string& contentPath();
    static void SetContentPath(std::string path);
    // A file of the content folder by relative path, refused (none, logged)
    // when the path would leave the folder.
    static std::optional<std::string> ContentFile(std::string_view relativePath);

    static const std::string& productName();  // "Sorvelo"
    static const std::string& version();      // "major.minor.patch" of this build
    static void SetVersionForTests(std::string version);
    static const std::string& platform();     // operating system name, e.g. "Linux"

    // Frames per second the window aims at; 0 or less means "as the platform
    // likes" (the window then uses kDefaultFrameRate). Headless ignores it.
    static constexpr int kDefaultFrameRate = 60;
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Frame rate the window should pace to, never below 1.
    static int effectiveFrameRate();

    // Keep the screen awake (the window turns the screen saver off).
    static bool neverSleep();
    static void SetNeverSleep(bool on);

    // Asks the frame driver to stop after the current frame. Safe from a
    // signal handler.
    static void Quit();
    static bool IsQuitRequested();

    // Opens an https address in the system browser; any other address is
    // refused and logged, since remote data can reach this call. Headless, the
    // address is only logged and recorded. Returns whether it was accepted.
    static constexpr size_t kMaxUrlLength = 2048;  // longer addresses are not opened by common browsers
    static bool OpenURL(std::string_view url);
    static bool IsAcceptableURL(std::string_view url);
    // Every accepted address, oldest first (tests and the headless log).
    static const std::vector<std::string>& openedURLs();

    static bool isHeadless();
    static void SetHeadless(bool headless);

    static bool isPaused();

    // Raised by the frame driver: once when the application quits, after the
    // components' quit callbacks (so what they store is saved); and when it is
    // sent to the background (true) or comes back (false), after the
    // components' pause callbacks. Preferences save themselves on both.
    static inline Event<> onQuitting;
    static inline Event<bool> onPause;
    // Raise onQuitting once per run (later calls do nothing).
    static void NotifyQuitting();
    // Raise onPause when the state changes.
    static void NotifyPause(bool paused);

    // Tests: data and content folders, headless, and a fresh state (no quit
    // request, no recorded addresses, default frame rate and sleep setting;
    // quitting may be notified again). Subscriptions are kept.
    static void ConfigureForTests(std::string dataDir, std::string contentDir);
};

}  // namespace engine
