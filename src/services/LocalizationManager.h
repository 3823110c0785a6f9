#pragma once
// The single localiser. No language tables are loaded yet, so every key is
// its own text; Format fills "{0}", "{1}" ... with the arguments. At creation
// it takes the language named by the "DebugLoc" preference when one is stored
// (the debug console writes it), else Default.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/SupportedLanguage.h"

namespace Nivra {

class LocalizationManager : public engine::Component {
public:
    static LocalizationManager* Instance();
    static constexpr const char* kDebugLanguagePref = "DebugLoc";

    SupportedLanguage CurrentLanguage = SupportedLanguage::Default;

    std::string Localize(const std::string& key) const { return key; }
    std::string Format(const std::string& key, const std::vector<std::string>& args) const;
    // Fills "{i}" markers of `pattern`; unknown markers stay as they are.
    static std::string FormatPattern(const std::string& pattern, const std::vector<std::string>& args);

    // Localize through the instance, or the key itself without one.
    static std::string Text(const std::string& key);
    static std::string FormatText(const std::string& key, const std::vector<std::string>& args);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Nivra
