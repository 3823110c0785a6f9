#pragma once
// Where the save root lives on disk, and how it survives bad moments.
//
// Writing: the previous file is kept as "<name>.bak", then the new text
// replaces "<name>" atomically; a crash at any point leaves either the old or
// the new save readable. Failures are logged and returned, never thrown.
//
// Loading: "<name>" is read; when it is unreadable or corrupt (bad JSON, a
// member of the wrong type, an integer outside 32 bits) it is set aside as
// "<name>.corrupt" (kept for inspection, and so the next write cannot turn it
// into the backup), an error is logged, and "<name>.bak" is tried the same
// way. A missing file or a `null` document counts as absent. When neither
// gives a save, the caller starts a fresh one.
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
    Backup,  // the save file was absent or bad; read from its backup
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
    static std::string CorruptName(const std::string& fileName) { return fileName + ".corrupt"; }

    // The save of `fileName` under `folder` (or its backup), or none.
    template <class Root>
    static std::optional<Root> Load(const std::string& folder, const std::string& fileName,
                                    SaveOrigin* origin = nullptr) {
        if (auto root = TryFile<Root>(folder, fileName)) {
            engine::Log::Info("Save> loaded " + fileName);
            if (origin) *origin = SaveOrigin::File;
            return root;
        }
        const std::string backup = BackupName(fileName);
        if (!Exists(folder, backup)) return std::nullopt;
        if (auto root = TryFile<Root>(folder, backup)) {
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
    template <class Root>
    static std::optional<Root> TryFile(const std::string& folder, const std::string& fileName) {
        JsonLoad<Root> loaded = JSONUtils::LoadJson<Root>(folder, fileName);
        if (loaded.status.ok()) {
            if (!loaded.value) engine::Log::Warning("Save> " + fileName + " holds null, treated as absent");
            return std::move(loaded.value);
        }
        if (loaded.status.IsNotFound() || loaded.status.code() == JsonStatus::Code::InvalidPath) return std::nullopt;
        SetAside(folder, fileName, loaded.status);
        return std::nullopt;
    }

    static bool Exists(const std::string& folder, const std::string& fileName);
    // Renames a bad file to its corrupt name and logs why.
    static void SetAside(const std::string& folder, const std::string& fileName, const JsonStatus& why);
    // Makes "<name>.bak" the current "<name>" while "<name>" stays in place.
    static void KeepBackup(const std::string& path, const std::string& backupPath);
};

}  // namespace Nivra
