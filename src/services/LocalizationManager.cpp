#include "services/LocalizationManager.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"

namespace Nivra {

LocalizationManager* LocalizationManager::Instance() { return engine::SingleInstance<LocalizationManager>::Get(); }

void LocalizationManager::Awake() {
    engine::SingleInstance<LocalizationManager>::Set(this);
    const std::string stored = engine::PlayerPrefs::GetString(kDebugLanguagePref);
    if (stored.empty()) return;
    for (int i = 0; i <= static_cast<int>(SupportedLanguage::Default); ++i) {
        auto language = static_cast<SupportedLanguage>(i);
        if (SupportedLanguageName(language) == stored) {
            CurrentLanguage = language;
            engine::Log::Info("Localization> language " + stored);
            return;
        }
    }
    engine::Log::Warning("Localization> unknown language \"" + stored + "\" in " + kDebugLanguagePref);
}

void LocalizationManager::OnDestroy() { engine::SingleInstance<LocalizationManager>::Clear(this); }

std::string LocalizationManager::FormatPattern(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                std::string digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
                if (numeric) {
                    size_t index = std::stoul(digits);
                    if (index < args.size()) {
                        out += args[index];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string LocalizationManager::Format(const std::string& key, const std::vector<std::string>& args) const {
    return FormatPattern(Localize(key), args);
}

std::string LocalizationManager::Text(const std::string& key) {
    LocalizationManager* loc = Instance();
    return loc ? loc->Localize(key) : key;
}

std::string LocalizationManager::FormatText(const std::string& key, const std::vector<std::string>& args) {
    LocalizationManager* loc = Instance();
    return loc ? loc->Format(key, args) : FormatPattern(key, args);
}

}  // namespace Nivra
