/*
 * Maps languages to names in two hand-kept tables: a switch that gives the name of a value, and a
 * list that gives the debug console the same names. Both must change together when a language is
 * added or renamed, or the console and the switch disagree.
 */
#include "services/SupportedLanguage.h"

#include "engine/app/DebugConsole.h"

namespace Nivra {

// The returned views point at string literals, so they stay valid for the whole run. The switch
// has no default label, which lets a compiler warn when an enumerator is missing.
std::string_view SupportedLanguageName(SupportedLanguage language) {
    switch (language) {
        case SupportedLanguage::English: return "English";
        case SupportedLanguage::French: return "French";
        case SupportedLanguage::German: return "German";
        case SupportedLanguage::Italian: return "Italian";
        case SupportedLanguage::Spanish: return "Spanish";
        case SupportedLanguage::Japanese: return "Japanese";
        case SupportedLanguage::Korean: return "Korean";
        case SupportedLanguage::Portuguese: return "Portuguese";
        case SupportedLanguage::Russian: return "Russian";
        case SupportedLanguage::Turkish: return "Turkish";
        case SupportedLanguage::Vietnamese: return "Vietnamese";
        case SupportedLanguage::ChineseSimplified: return "ChineseSimplified";
        case SupportedLanguage::ChineseTraditional: return "ChineseTraditional";
        case SupportedLanguage::Default: return "Default";
    }
    // Reached by a value outside the enumerators, such as one cast from 99.
    return "Default";
}

void RegisterSupportedLanguageNames() {
    using L = SupportedLanguage;
    // Spellings match SupportedLanguageName; a renamed entry would also stop matching names
    // already stored in the preference.
    engine::DebugConsole::RegisterEnum<L>({{"English", L::English},
                                           {"French", L::French},
                                           {"German", L::German},
                                           {"Italian", L::Italian},
                                           {"Spanish", L::Spanish},
                                           {"Japanese", L::Japanese},
                                           {"Korean", L::Korean},
                                           {"Portuguese", L::Portuguese},
                                           {"Russian", L::Russian},
                                           {"Turkish", L::Turkish},
                                           {"Vietnamese", L::Vietnamese},
                                           {"ChineseSimplified", L::ChineseSimplified},
                                           {"ChineseTraditional", L::ChineseTraditional},
                                           {"Default", L::Default}});
}

}  // namespace Nivra
