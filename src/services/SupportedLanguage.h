#pragma once
// The localiser's languages; names as stored in the "DebugLoc" preference.
#include <string_view>

namespace Nivra {

enum class SupportedLanguage {
    English,
    French,
    German,
    Italian,
    Spanish,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Turkish,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Default,
};

std::string_view SupportedLanguageName(SupportedLanguage language);
// Names the values for the debug console.
void RegisterSupportedLanguageNames();

}  // namespace Nivra
