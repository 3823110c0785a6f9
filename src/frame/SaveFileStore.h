#pragma once
// Where the save root lives on disk, and how it survives bad moments.
//
// Writing: the previous file is kept as "<name>.bak", then the new text
// replaces "<name>" atomically; a crash at any point leaves either the old or
// the new save readable. A "<name>" that is a symbolic link is replaced by a
// regular file (logged); a folder in its place is set aside like a corrupt
// file. Failures are logged and returned, never thrown.
//
// Loading: no "<name>", or a `null` document, means no save: the caller starts
// a fresh one and the backup is not read (a player who deletes the save starts
// over). When "<name>" is unreadable or corrupt (bad JSON, a member of the
// wrong type, an integer outside 32 bits, a folder) it is set aside as
// "<name>.corrupt.<UTC time>-<n>" (kept for inspection, and so the next write
// cannot turn it into the backup; the newest kKeptCorruptFiles are kept), an
// error is logged, and "<name>.bak" is tried the same way. Before loading,
// temporary files left by a write that never finished and a stale
// "<name>.bak.new" are removed.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "frame/GenericGameSave.h"
#include "frame/JSONUtils.h"
#include "frame/JsonStatus.h"
#include "frame/SaveSerialization.h"

namespace Nivra {

enum class SaveOrigin {
    File,    // read from the save file
    Backup,  // the save file was there but unusable; read from its backup
    Fresh,   // nothing usable: a new save with its defaults
};

template <class Root>
struct LoadedSave {
    Root root;
    SaveOrigin origin;
};

class SaveFileStore {
public:
    static std::string BackupName(const std::string& fileName) { return fileName + ".bak"; }
    // Prefix of the set-aside copies; each one adds its time.
    static std::string CorruptName(const std::string& fileName) { return fileName + ".corrupt"; }
    static constexpr int kKeptCorruptFiles = 5;

    // The save of `fileName` under `folder` (or its backup), or none.
    template <class Root>
    static std::optional<Root> Load(const std::string& folder, const std::string& fileName,
                                    SaveOrigin* origin = nullptr) {
        RemoveLeftovers(folder, fileName);
        bool unusable = false;
        if (auto root = TryFile<Root>(folder, fileName, unusable)) {
            engine::Log::Info("Save> loaded " + fileName);
            if (origin) *origin = SaveOrigin::File;
            return root;
        }
        // Only a save that exists but cannot be used falls back to the backup.
        if (!unusable) return std::nullopt;
        const std::string backup = BackupName(fileName);
        if (!Exists(folder, backup)) return std::nullopt;
        bool backupUnusable = false;
        if (auto root = TryFile<Root>(folder, backup, backupUnusable)) {
            engine::Log::Warning("Save> " + fileName + " unusable, restored from " + backup);
            if (origin) *origin = SaveOrigin::Backup;
            return root;
        }
        return std::nullopt;
    }

    // Load, or else a fresh root whose sound and music flags take the given
    // defaults. The fresh root is not written here.
    template <class SaveType>
    static LoadedSave<GenericGameSave<SaveType>> LoadOrCreate(const std::string& folder, const std::string& fileName,
                                                             bool soundActiveByDefault, bool musicActiveByDefault) {
        using Root = GenericGameSave<SaveType>;
        SaveOrigin origin = SaveOrigin::Fresh;
        if (auto root = Load<Root>(folder, fileName, &origin)) return {std::move(*root), origin};
        engine::Log::Info("Save> no save to load, starting a fresh one");
        Root fresh;
        fresh.SoundActive = soundActiveByDefault;
        fresh.MusicActive = musicActiveByDefault;
        return {std::move(fresh), SaveOrigin::Fresh};
    }

    // The same in the persistent-data folder.
    template <class SaveType>
    static LoadedSave<GenericGameSave<SaveType>> LoadOrCreate(const std::string& fileName, bool soundActiveByDefault,
                                                             bool musicActiveByDefault) {
        return LoadOrCreate<SaveType>(JSONUtils::DefaultFolder(), fileName, soundActiveByDefault,
                                      musicActiveByDefault);
    }

    // Writes the whole root (see above). The returned status is ok only when
    // the new save is on disk.
    template <class Root>
    static JsonStatus Write(const Root& root, const std::string& folder, const std::string& fileName) {
        return WriteText(folder, fileName, JSONUtils::ToJson(root));
    }
    template <class Root>
    static JsonStatus Write(const Root& root, const std::string& fileName) {
        return Write(root, JSONUtils::DefaultFolder(), fileName);
    }

    static JsonStatus WriteText(const std::string& folder, const std::string& fileName, std::string_view text);

private:
    // The file's root; none when it is absent or null (`unusable` false) or
    // when it exists and cannot be used (`unusable` true, set aside when bad).
    template <class Root>
    static std::optional<Root> TryFile(const std::string& folder, const std::string& fileName, bool& unusable) {
        unusable = false;
        JsonLoad<Root> loaded = JSONUtils::LoadJson<Root>(folder, fileName);
        if (loaded.status.ok()) {
            if (!loaded.value) engine::Log::Warning("Save> " + fileName + " holds null, treated as absent");
            return std::move(loaded.value);
        }
        if (loaded.status.IsNotFound()) return std::nullopt;
        unusable = true;
        // A refused name stays where it is; a folder or a bad file is set aside.
        if (loaded.status.code() == JsonStatus::Code::InvalidPath && !IsFolder(folder, fileName)) return std::nullopt;
        SetAside(folder, fileName, loaded.status);
        return std::nullopt;
    }

    static bool Exists(const std::string& folder, const std::string& fileName);
    static bool IsFolder(const std::string& folder, const std::string& fileName);
    // Renames a bad file (or folder) to a time-stamped corrupt name, logs why,
    // and removes the oldest set-aside copies beyond kKeptCorruptFiles.
    static void SetAside(const std::string& folder, const std::string& fileName, const JsonStatus& why);
    // Temporary files of writes that never finished (their process is gone)
    // and a stale "<name>.bak.new".
    static void RemoveLeftovers(const std::string& folder, const std::string& fileName);
    // Makes "<name>.bak" the current "<name>" while "<name>" stays in place.
    static void KeepBackup(const std::string& path, const std::string& backupPath);
};

}  // namespace Nivra
