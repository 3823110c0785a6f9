#pragma once
// The single localiser: turns keys into the texts of the player's language.
// English is loaded first and the chosen language over it, so a key missing in
// a translation falls back to English, and a key missing everywhere is shown as
// itself. Texts may refer to other entries ("$key", "$key{a,b}").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/TimeSpan.h"
#include "services/LocalizationTable.h"
#include "services/SupportedLanguage.h"

namespace Nivra {

class LocalizationManager : public engine::Component {
public:
    static LocalizationManager* Instance();
    static constexpr const char* kDebugLanguagePref = "DebugLoc";
    // References nest; a cycle in a table would not end, so past this depth the
    // key is shown and the cycle logged.
    static constexpr int kMaxReferenceDepth = 16;
    // A text that references expand beyond this is refused (a table whose
    // entries double each other at every level would otherwise eat memory).
    static constexpr size_t kMaxTextBytes = 64 * 1024;

    // The languages with a table, in the order of their table names.
    static const std::vector<SupportedLanguage>& SupportedLocales();
    // "english", "french", ... : the table resource's name part.
    static std::string TableName(SupportedLanguage language);

    // The language whose table was loaded over English (English when none was).
    SupportedLanguage CurrentLanguage = SupportedLanguage::English;

    std::string Localize(const std::string& text) const;
    std::string Localize(const std::string& text, int64_t amount) const;
    std::string LocalizePlural(const std::string& key) const;
    // Each argument is localised first; a pattern that cannot be formatted is
    // logged and the key is shown.
    std::string Format(const std::string& key, const std::vector<std::string>& args) const;
    std::string LocalizeTime(engine::TimeSpan span, bool shortTime = false, bool lowPrecision = false) const;
    static std::string AutoCaps(const std::string& input);

    // Composite formatting without look-ups; a malformed pattern is returned as it is.
    static std::string FormatPattern(const std::string& pattern, const std::vector<std::string>& args);

    // Localize through the instance, or the key itself without one.
    static std::string Text(const std::string& key);
    static std::string FormatText(const std::string& key, const std::vector<std::string>& args);

    // Drops the tables and loads English, then `language` over it.
    void LoadLanguage(SupportedLanguage language);
    bool HasKey(const std::string& key) const;
    size_t EntryCount() const { return _localizer.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string LocalizeAt(const std::string& text, int depth) const;
    std::string Lookup(const std::string& key) const;
    bool LoadTable(SupportedLanguage language);

    LocalizationEntries _localizer;
};

}  // namespace Nivra
