#include "frame/SaveFileStore.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/app/FileUtil.h"

namespace Nivra {

namespace {

namespace fs = std::filesystem;

// "20260530T112233Z": sorts in time order.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The plain "<folder>/<name>" of a bare file name, without resolving links.
std::optional<std::string> PlainPath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || !engine::FileUtil::IsBareFileName(fileName)) return std::nullopt;
    return (fs::path(folder) / fileName).string();
}

// A temporary name of FileUtil::WriteAtomic for `fileName`: ".<name>.tmp.<pid>.<n>".
std::optional<long> TempOwner(const std::string& entry, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".tmp.";
    if (entry.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = entry.substr(prefix.size());
    const size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string::npos) return std::nullopt;
    const std::string pid = rest.substr(0, dot);
    if (pid.size() > 9 || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stol(pid);
}

bool ProcessIsGone(long pid) { return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH); }

}  // namespace

bool SaveFileStore::Exists(const std::string& folder, const std::string& fileName) {
    auto path = JSONUtils::Resolve(folder, fileName);
    return path && engine::FileUtil::Exists(*path);
}

bool SaveFileStore::IsFolder(const std::string& folder, const std::string& fileName) {
    auto path = PlainPath(folder, fileName);
    std::error_code ec;
    return path && !IsLink(*path) && fs::is_directory(*path, ec);
}

void SaveFileStore::SetAside(const std::string& folder, const std::string& fileName, const JsonStatus& why) {
    auto path = JSONUtils::Resolve(folder, fileName);
    const std::string prefix = CorruptName(fileName) + ".";
    // "<name>.corrupt.<time>-<n>": n counts up within one second, so names sort in time order.
    const std::string stamped = prefix + UtcStamp() + "-";
    int next = 1;
    std::error_code listed;
    for (const auto& entry : fs::directory_iterator(folder, listed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stamped, 0) == 0) next = std::max(next, std::atoi(name.c_str() + stamped.size()) + 1);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%03d", std::min(next, 999));
    const std::string asideName = stamped + count;
    auto aside = JSONUtils::Resolve(folder, asideName);
    if (!path || !aside) return;
    if (std::rename(path->c_str(), aside->c_str()) != 0) {
        engine::Log::Error("Save> " + fileName + " cannot be loaded (" + why.ToString() +
                           ") and could not be set aside: " + std::strerror(errno));
        return;
    }
    engine::Log::Error("Save> " + fileName + " cannot be loaded (" + why.ToString() + "); kept aside as " +
                       asideName);

    // Only the newest few copies stay: a save that goes bad every run must not fill the disk.
    std::vector<std::string> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) copies.push_back(name);
    }
    if (copies.size() <= static_cast<size_t>(kKeptCorruptFiles)) return;
    std::sort(copies.begin(), copies.end());
    for (size_t i = 0; i + kKeptCorruptFiles < copies.size(); ++i) {
        fs::remove_all(fs::path(folder) / copies[i], ec);
        engine::Log::Info("Save> removed the old set-aside copy " + copies[i]);
    }
}

void SaveFileStore::RemoveLeftovers(const std::string& folder, const std::string& fileName) {
    if (!PlainPath(folder, fileName)) return;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        bool stale = name == BackupName(fileName) + ".new";
        if (auto pid = TempOwner(name, fileName)) stale = *pid == ::getpid() || ProcessIsGone(*pid);
        if (!stale || entry.is_directory(ec)) continue;
        if (fs::remove(entry.path(), ec)) engine::Log::Warning("Save> removed " + name + ", left by a write that did not finish");
    }
}

void SaveFileStore::KeepBackup(const std::string& path, const std::string& backupPath) {
    // A second name for the current file, then renamed over the old backup:
    // the save file itself is never missing, and nothing is copied.
    const std::string link = backupPath + ".new";
    ::unlink(link.c_str());
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (std::rename(link.c_str(), backupPath.c_str()) == 0) return;
        ::unlink(link.c_str());
    } else if (errno == ENOENT) {
        return;  // no previous save to keep
    }
    // Folders without hard links: copy the file, so the save itself is never
    // missing (a missing save means a fresh start, not the backup).
    engine::FileStatus read;
    std::optional<std::string> bytes = engine::FileUtil::ReadAll(path, &read);
    if (!bytes || !engine::FileUtil::WriteAtomic(backupPath, *bytes).ok())
        engine::Log::Warning("Save> could not keep a backup of " + path);
}

JsonStatus SaveFileStore::WriteText(const std::string& folder, const std::string& fileName, std::string_view text) {
    if (auto plain = PlainPath(folder, fileName)) {
        // The atomic rename would replace the link anyway; say so, and write a regular file.
        if (IsLink(*plain) && ::unlink(plain->c_str()) == 0)
            engine::Log::Warning("Save> " + fileName + " was a symbolic link: a regular file takes its place");
        if (IsFolder(folder, fileName)) SetAside(folder, fileName, JsonStatus::InvalidPath("is a folder"));
    }
    auto path = JSONUtils::Resolve(folder, fileName);
    auto backup = JSONUtils::Resolve(folder, BackupName(fileName));
    if (!path || !backup) {
        engine::Log::Error("Save> refused writing " + fileName);
        return JsonStatus::InvalidPath(fileName);
    }
    KeepBackup(*path, *backup);
    JsonStatus status = JsonStatus::FromFile(engine::FileUtil::WriteAtomic(*path, text));
    if (!status.ok()) engine::Log::Error("Save> could not write " + fileName + ": " + status.ToString());
    return status;
}

}  // namespace Nivra
