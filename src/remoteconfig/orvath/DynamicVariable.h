#pragma once
// A typed remote variable (bool, text, 64-bit integer or double), stored in
// the player preferences under "DV_" + its name. Each type has its own table
// of variables by name; the service client updates them from its answers and
// restores them at launch.
#include <charconv>
#include <cstdint>
#include <functional>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "remoteconfig/orvath/TarvikGamesLog.h"

namespace TarvikGames {

// The stored text of a value: a text unchanged, "True"/"False", an integer in
// decimal, a double in its shortest form that reads back the same.
inline std::string DynamicValueText(const std::string& v) { return v; }
inline std::string DynamicValueText(bool v) { return v ? "True" : "False"; }
inline std::string DynamicValueText(int64_t v) { return std::to_string(v); }
inline std::string DynamicValueText(double v) {
    char buffer[64];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

template <typename T>
class DynamicVariable {
public:
    static constexpr const char* SAVE_KEY_FORMAT = "DV_{0}";
    // Turns a stored text back into a value; throws when it cannot.
    using ParseMethod = std::function<T(const std::string& text)>;

    T value;

    // Registers the variable under `key`, unless that name is taken (warned;
    // the earlier one stays registered).
    DynamicVariable(std::string key, T defaultValue) : value(std::move(defaultValue)), key_(std::move(key)) {
        auto& table = dynamicVariables();
        if (table.count(key_)) {
            TarvikGamesLog::WarningFormat(
                "A dynamic variable with name {0} already exists. Please carefully remove any duplicate before going live.",
                {key_});
            return;
        }
        table[key_] = this;
    }
    ~DynamicVariable() {
        auto& table = dynamicVariables();
        auto it = table.find(key_);
        if (it != table.end() && it->second == this) table.erase(it);
    }
    DynamicVariable(const DynamicVariable&) = delete;
    DynamicVariable& operator=(const DynamicVariable&) = delete;

    operator T() const { return value; }
    std::string ToString() const { return DynamicValueText(value); }
    const std::string& key() const { return key_; }

    static std::string SaveKey(const std::string& key) { return TarvikGamesLog::Format(SAVE_KEY_FORMAT, {key}); }

    // Sets (or creates) the variable and its preference; the preferences are not saved here.
    static void Update(const std::string& key, T v) {
        auto& table = dynamicVariables();
        auto it = table.find(key);
        DynamicVariable* variable = nullptr;
        if (it != table.end()) {
            variable = it->second;
            variable->value = std::move(v);
        } else {
            created().push_back(std::make_unique<DynamicVariable>(key, std::move(v)));
            variable = created().back().get();
        }
        engine::PlayerPrefs::SetString(SaveKey(key), variable->ToString());
    }

    // Every registered variable with a stored text takes `parser(text)`. A
    // text the parser rejects (an edited preferences file) is logged and
    // leaves that variable as it was; the others are restored.
    static void RestoreAll(const ParseMethod& parser) {
        for (auto& [name, variable] : dynamicVariables()) {
            const std::string saveKey = SaveKey(name);
            if (!engine::PlayerPrefs::HasKey(saveKey)) continue;
            try {
                variable->value = parser(engine::PlayerPrefs::GetString(saveKey));
            } catch (const std::exception& e) {
                TarvikGamesLog::ErrorFormat("Stored remote variable {0} not restored: {1}", {saveKey, e.what()});
            }
        }
    }

    static std::map<std::string, DynamicVariable*>& dynamicVariables() {
        static auto* table = new std::map<std::string, DynamicVariable*>();  // outlives every variable
        return *table;
    }
    static const DynamicVariable* Find(const std::string& key) {
        auto it = dynamicVariables().find(key);
        return it == dynamicVariables().end() ? nullptr : it->second;
    }
    // Forgets the variables made by Update (tests).
    static void ResetForTests() { created().clear(); }

private:
    // Variables made by Update, owned here; declared ones own themselves.
    static std::vector<std::unique_ptr<DynamicVariable>>& created() {
        static auto* list = new std::vector<std::unique_ptr<DynamicVariable>>();
        return *list;
    }

    std::string key_;
};

}  // namespace TarvikGames
