/*
 * Holds the application-wide settings in one lazily built State and answers the static getters
 * from it. Folder paths are worked out on first request unless a setter ran earlier, and changing
 * the data folder raises a generation count that caches can compare. Addresses pass a strict check
 * before they are recorded and handed to the launcher. The quit request is a separate atomic flag,
 * while the quit and pause notifications compare with stored state first, so repeated calls raise
 * no second event.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>

#include "engine/app/FileUtil.h"
#include "engine/app/UrlLauncher.h"
#include "engine/core/Log.h"

#ifndef SORVELO_VERSION
#define SORVELO_VERSION "0.1.0"  // kept equal to the project version in CMakeLists.txt
#endif

namespace engine {
namespace {

// An empty path is no sign of "not set yet"; the Known flags tell whether a path has been decided,
// and dataPathCreated whether its folder has been tried.
struct State {
    std::string dataPath;
    bool dataPathKnown = false;
    bool dataPathCreated = false;
    uint64_t dataGeneration = 0;
    std::string contentPath;
    bool contentPathKnown = false;
    std::string version = SORVELO_VERSION;
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool headless = false;
    bool paused = false;
    bool quitNotified = false;
    std::vector<std::string> openedUrls;
};

State& S() {
    // Built on the first call, so code running during static initialisation in other places can
    // already use it.
    static State state;
    return state;
}

// Atomic and outside State so a signal handler may set it.
std::atomic<bool> g_quitRequested{false};

// Drops trailing slashes but keeps a lone "/", so the root folder survives: "/a//" becomes "/a",
// and "/" stays "/".
std::string Trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Takes HOME only when it is an absolute path, then asks the user database. Empty when neither
// gives a folder, which callers must handle.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    struct passwd pw {};
    struct passwd* found = nullptr;
    // The strings of pw point into this buffer, so pw_dir has to be copied into the returned
    // string before the function ends.
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

std::string Application::DefaultPersistentDataPath() {
    // Relative values are ignored, as the data-home convention asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return Trimmed(xdg) + "/Sorvelo";
    std::string home = HomeFolder();
    if (!home.empty()) return Trimmed(home) + "/.local/share/Sorvelo";
    Log::Warning("Application: no home folder; keeping player data in ./Sorvelo-data");
    return "Sorvelo-data";
}

namespace {

// Only `text` is folded to lower case, so `prefix` must already be lower case or it can't match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Characters that never appear unescaped in a well-formed address.
bool IsUnsafeUrlChar(unsigned char c) {
    // Refuses space, control characters, DEL and every byte above ASCII; such characters have to
    // arrive percent-encoded.
    if (c <= 0x20 || c >= 0x7f) return true;
    switch (c) {
        case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
            return true;
        default:
            return false;
    }
}

// host [":" port]; letters, digits, "-" and "." only. A user part ("a@b")
// is refused: it makes an address read as a site it is not.
bool IsAcceptableAuthority(std::string_view authority) {
    // For "host:8080" the colon is at 4, giving host "host" and port "8080". Without a colon,
    // substr takes the whole text as host.
    size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '-' && c != '.') return false;
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        // A colon must be followed by one to five digits, so "host:" is refused.
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char c : port)
            if (!std::isdigit(c)) return false;
    }
    return true;
}

}  // namespace

// Returns a reference into the shared state: a later SetPersistentDataPath changes the text it
// refers to, so copy it to keep the old folder.
const std::string& Application::persistentDataPath() {
    State& s = S();
    if (!s.dataPathKnown) {
        s.dataPath = DefaultPersistentDataPath();
        s.dataPathKnown = true;
    }
    if (!s.dataPathCreated) {
        // Tried once per folder: a folder we cannot create is logged once, and
        // every later write reports its own failure.
        s.dataPathCreated = true;
        FileUtil::CreateDirectories(s.dataPath);
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    State& s = S();
    if (path.empty()) {
        Log::Warning("Application: empty data folder ignored");
        return;
    }
    s.dataPath = Trimmed(std::move(path));
    s.dataPathKnown = true;
    // Makes the next persistentDataPath call create the new folder; nothing is created here.
    s.dataPathCreated = false;
    // Rises on every accepted call, even when the path is the same as before, so caches reload
    // then too.
    ++s.dataGeneration;
}

uint64_t Application::persistentDataGeneration() { return S().dataGeneration; }

const std::string& Application::contentPath() {
    State& s = S();
    if (!s.contentPathKnown) {
        const char* env = std::getenv("SORVELO_CONTENT_DIR");
        // A variable that is set but empty counts as unset. Unlike the data folder, a relative
        // path is accepted here.
        s.contentPath = Trimmed(env && env[0] ? env : "content");
        s.contentPathKnown = true;
    }
    return s.contentPath;
}

void Application::SetContentPath(std::string path) {
    if (path.empty()) {
        Log::Warning("Application: empty content folder ignored");
        return;
    }
    S().contentPath = Trimmed(std::move(path));
    S().contentPathKnown = true;
}

std::optional<std::string> Application::ContentFile(std::string_view relativePath) {
    return FileUtil::ResolveUnder(contentPath(), relativePath);
}

const std::string& Application::productName() {
    static const std::string name = "Sorvelo";
    return name;
}

const std::string& Application::version() { return S().version; }

void Application::SetVersionForTests(std::string version) { S().version = std::move(version); }

const std::string& Application::platform() {
#if defined(__linux__)
    static const std::string name = "Linux";
#elif defined(__APPLE__)
    static const std::string name = "OSX";
#elif defined(_WIN32)
    static const std::string name = "Windows";
#else
    static const std::string name = "Unknown";
#endif
    return name;
}

int Application::targetFrameRate() { return S().targetFrameRate; }

void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

int Application::effectiveFrameRate() {
    // Zero and negative wishes fall back to the default: -1 gives 60, while 30 stays 30.
    int fps = S().targetFrameRate;
    return fps > 0 ? fps : kDefaultFrameRate;
}

bool Application::neverSleep() { return S().neverSleep; }

void Application::SetNeverSleep(bool on) { S().neverSleep = on; }

// Relaxed order is enough because the flag stands alone: no other data is published through it.
void Application::Quit() { g_quitRequested.store(true, std::memory_order_relaxed); }

bool Application::IsQuitRequested() { return g_quitRequested.load(std::memory_order_relaxed); }

bool Application::IsAcceptableURL(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The prefix test also guarantees that the substr below starts within the text.
    if (url.size() > kMaxUrlLength || !StartsWithNoCase(url, scheme)) return false;
    for (unsigned char c : url)
        if (IsUnsafeUrlChar(c)) return false;
    std::string_view rest = url.substr(scheme.size());
    // The authority ends at the first of these characters, or at the end of the text:
    // "host/path?q" leaves "host". An empty authority is refused by the host check.
    size_t end = rest.find_first_of("/?#");
    return IsAcceptableAuthority(rest.substr(0, end));
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAcceptableURL(url)) {
        std::string shown(url.substr(0, 200));
        Log::Error("OpenURL: refused \"" + shown + "\": only https addresses are opened");
        return false;
    }
    State& s = S();
    // Recorded before launching, so the list also holds accepted addresses whose launch then
    // returns false.
    s.openedUrls.emplace_back(url);
    if (s.headless) {
        Log::Info("OpenURL: " + std::string(url) + " (headless, not opened)");
        return true;
    }
    Log::Info("OpenURL: " + std::string(url));
    return UrlLauncher::Launch(std::string(url));
}

const std::vector<std::string>& Application::openedURLs() { return S().openedUrls; }

bool Application::isHeadless() { return S().headless; }

void Application::SetHeadless(bool headless) { S().headless = headless; }

bool Application::isPaused() { return S().paused; }

void Application::NotifyQuitting() {
    State& s = S();
    if (s.quitNotified) return;
    // Set before raising, so a subscriber that calls NotifyQuitting again returns at once instead
    // of recursing.
    s.quitNotified = true;
    onQuitting.Raise();
}

void Application::NotifyPause(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    // Stored before raising, so subscribers that read isPaused see the new value.
    s.paused = paused;
    onPause.Raise(paused);
}

void Application::ConfigureForTests(std::string dataDir, std::string contentDir) {
    // Goes through the normal setters, so the data generation rises and caches reload. An empty
    // argument is ignored there and leaves the earlier folder in place.
    SetPersistentDataPath(std::move(dataDir));
    SetContentPath(std::move(contentDir));
    State& s = S();
    s.headless = true;
    s.paused = false;
    s.quitNotified = false;
    s.targetFrameRate = -1;
    s.neverSleep = false;
    s.version = SORVELO_VERSION;
    s.openedUrls.clear();
    g_quitRequested.store(false);
}

}  // namespace engine
