#include "frame/SaveFileStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/app/FileUtil.h"

namespace Nivra {

bool SaveFileStore::Exists(const std::string& folder, const std::string& fileName) {
    auto path = JSONUtils::Resolve(folder, fileName);
    return path && engine::FileUtil::Exists(*path);
}

void SaveFileStore::SetAside(const std::string& folder, const std::string& fileName, const JsonStatus& why) {
    auto path = JSONUtils::Resolve(folder, fileName);
    auto aside = JSONUtils::Resolve(folder, CorruptName(fileName));
    if (!path || !aside) return;
    if (std::rename(path->c_str(), aside->c_str()) != 0) {
        engine::Log::Error("Save> " + fileName + " cannot be loaded (" + why.ToString() +
                           ") and could not be set aside: " + std::strerror(errno));
        return;
    }
    engine::Log::Error("Save> " + fileName + " cannot be loaded (" + why.ToString() + "); kept aside as " +
                       CorruptName(fileName));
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
    // Folders without hard links: move the file. Until the new file lands the
    // save exists only as its backup, which loading falls back to.
    if (std::rename(path.c_str(), backupPath.c_str()) != 0 && errno != ENOENT)
        engine::Log::Warning("Save> could not keep a backup of " + path + ": " + std::strerror(errno));
}

JsonStatus SaveFileStore::WriteText(const std::string& folder, const std::string& fileName, std::string_view text) {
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
