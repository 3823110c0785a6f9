/*
 * Keeps typed settings in one in-memory map that mirrors a JSON file. The public calls reach the
 * map through Loaded(), which first reads the file when nothing is loaded or the data folder has
 * changed; ReloadForTests instead just clears the loaded flag. Changes mark the map dirty, and
 * Save turns it into JSON text and writes it when that mark is set. The first load also hooks Save
 * to the application's pause and quit events.
 */
#include "engine/app/PlayerPrefs.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct State {
    // std::less<> lets find() take a string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    // The data folder's generation at the last load; a different current value means these values
    // belong to another folder.
    uint64_t generation = 0;
    bool dirty = false;
};

// The state is built on the first call, so it is ready even for code running during static
// initialization. This gives the raw state without loading; use Loaded() when the values matter.
State& S() {
    static State state;
    return state;
}

// A float goes through its shortest text so the file shows 0.1, not
// 0.10000000149011612, and still reads back to the identical float.
double FloatForJson(float value) {
    double d = 0;
    NumberText::TryParseDouble(NumberText::Format(value), d);
    return d;
}

bool ReadValue(const nlohmann::json& j, Value& out) {
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so they are range-checked before
        // any signed conversion. Read as int64_t, 18446744073709551615 would become -1 and pass as
        // a valid int. Here 2147483647 is accepted and 2147483648 refused.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    // A number written with a decimal point comes here even when it is whole: 2.0 stays a float,
    // and GetInt on that key returns its fallback.
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    // Booleans, null, arrays and objects end here; `out` is left untouched.
    return false;
}

void Load(State& s) {
    s.values.clear();
    s.dirty = false;
    // Set before the file is read, so an absent or unreadable file gives empty preferences instead
    // of a new read at every access.
    s.loaded = true;
    s.generation = Application::persistentDataGeneration();

    const std::string path = PlayerPrefs::filePath();
    FileStatus status;
    auto bytes = FileUtil::ReadAll(path, &status);
    if (!bytes) return;  // absent: a first run; other failures were logged

    nlohmann::json root = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("PlayerPrefs: \"" + path + "\" is corrupt; starting with empty preferences");
        // Kept aside so the next save does not destroy what may be recovered.
        if (std::rename(path.c_str(), (path + ".corrupt").c_str()) != 0)
            Log::Warning("PlayerPrefs: could not move the corrupt file aside");
        return;
    }
    // One bad value costs just its own key. A skipped key is not in the map, so a later Save that
    // writes the file leaves it out; loading alone does not mark anything dirty.
    for (const auto& [key, j] : root.items()) {
        Value v;
        if (ReadValue(j, v))
            s.values.emplace(key, std::move(v));
        else
            Log::Warning("PlayerPrefs: ignored key \"" + key + "\" with a value of unsupported type or range");
    }
}

// Unsaved changes must not be lost when the player leaves or the phone puts
// the game away, whatever the game code remembers to do.
void SaveOnPauseAndQuit() {
    // Loaded() calls this after each load, including a change of folder; without the flag every
    // reload would add another pair of handlers.
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    Application::onQuitting.Add([] { PlayerPrefs::Save(); });
    Application::onPause.Add([](bool paused) {
        if (paused) PlayerPrefs::Save();
    });
}

State& Loaded() {
    State& s = S();
    // Reloading here replaces the whole map, which keeps values of the old folder from being
    // written into the new one.
    if (!s.loaded || s.generation != Application::persistentDataGeneration()) {
        Load(s);
        SaveOnPauseAndQuit();
    }
    return s;
}

template <typename T>
T Get(std::string_view key, T fallback) {
    State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    // get_if gives null when the stored type differs, so nothing is converted: after SetInt("x",
    // 3), GetFloat("x", 0.5f) returns 0.5.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(std::string_view key, Value value) {
    State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        // Storing an equal value leaves the dirty mark alone and saves a file write. Variants
        // compare their type first, so int 1 and float 1.0 differ and the new type replaces the
        // old.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // The JSON library would write such a value as null, which ReadValue refuses, so the key would
    // be gone after the next load.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: refused a non-finite value for \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    State& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    State& s = Loaded();
    // With nothing to delete the dirty mark is unchanged, so calling this on a first run does not
    // make Save create a file.
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

FileStatus PlayerPrefs::Save() {
    State& s = Loaded();
    if (!s.dirty) return FileStatus::Ok();

    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value))
            root[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            root[key] = FloatForJson(*f);
        else
            root[key] = std::get<std::string>(value);
    }
    std::string text;
    try {
        // Replacing invalid UTF-8 keeps a bad string from making the whole file unwritable.
        text = root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("PlayerPrefs: could not encode preferences: ") + e.what());
        return FileStatus::IoError(e.what());
    }
    text += '\n';

    const std::string& folder = Application::persistentDataPath();
    if (FileStatus made = FileUtil::CreateDirectories(folder); !made.ok()) return made;
    FileStatus written = FileUtil::WriteAtomic(filePath(), text);
    // Cleared after a successful write; the failure returns above leave it set, which is what
    // makes the next Save try again.
    if (written.ok()) s.dirty = false;
    return written;
}

bool PlayerPrefs::HasUnsavedChanges() { return Loaded().dirty; }

std::string PlayerPrefs::filePath() { return Application::persistentDataPath() + "/" + kFileName; }

// Uses S() because Loaded() could trigger a load right here. The later load clears the map, so
// unsaved changes are lost.
void PlayerPrefs::ReloadForTests() { S().loaded = false; }

}  // namespace engine
