#pragma once
// Small typed settings kept between runs: "prefs.json" in the persistent-data
// folder, one JSON object whose members are the keys. A key holds one type at
// a time; ints are JSON integers, floats JSON numbers with a decimal point,
// strings JSON strings, so the type survives the round trip.
//
// Loaded on first use and again whenever the data folder changes (unsaved
// changes for the old folder are then dropped). Set/Delete change memory only;
// Save writes the whole file atomically; once used, the preferences also save
// themselves when the application pauses or quits (Application::onPause,
// onQuitting). A corrupt file is logged, moved aside as "prefs.json.corrupt",
// and the preferences start empty.
#include <string>
#include <string_view>

#include "engine/app/FileStatus.h"

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // The stored value, or `defaultValue` when the key is absent or holds
    // another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    // NaN and infinities cannot be stored in JSON: refused with a warning,
    // the previous value stays.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since the last load or save.
    // On failure (logged) the changes stay in memory and the next Save retries.
    static FileStatus Save();
    static bool HasUnsavedChanges();

    // Where the preferences of the current data folder live.
    static std::string filePath();

    // Tests: forget memory; the next access reads the file again.
    static void ReloadForTests();
};

}  // namespace engine
