/*
 * Maps locale text to a supported language and picks the text from the environment. A pinned value
 * is returned before the environment is looked at.
 */
#include "services/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Nivra {
namespace {

std::optional<SupportedLanguage>& Pinned() {
    static std::optional<SupportedLanguage> pinned;
    return pinned;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SupportedLanguage LanguageOfLocale(std::string_view locale) {
    const std::string text = Lower(locale);
    // "fr_FR.UTF-8" is cut to "fr"; text without a separator is kept whole.
    const std::string lang = text.substr(0, text.find_first_of("_-.@"));
    using L = SupportedLanguage;
    if (lang == "zh") {
        // The full text is searched, since lang has lost the region: "zh_TW.UTF-8" is lowered to
        // "zh_tw.utf-8" and contains "_tw".
        for (const char* traditional : {"_tw", "_hk", "_mo", "hant"})
            if (text.find(traditional) != std::string::npos) return L::ChineseTraditional;
        return L::ChineseSimplified;
    }
    static const struct {
        const char* code;
        L language;
    } kCodes[] = {{"en", L::English}, {"fr", L::French},     {"de", L::German},  {"es", L::Spanish},
                  {"it", L::Italian}, {"ja", L::Japanese},   {"ko", L::Korean},  {"pt", L::Portuguese},
                  {"ru", L::Russian}, {"tr", L::Turkish},    {"vi", L::Vietnamese}};
    for (const auto& row : kCodes)
        if (lang == row.code) return row.language;
    return L::Default;
}

SupportedLanguage DeviceLanguage() {
    if (Pinned()) return *Pinned();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even if it names no supported
        // language: with LC_ALL=C the result is Default and LANG is not read.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SupportedLanguage::Default;
}

void SetDeviceLanguageForTests(std::optional<SupportedLanguage> language) { Pinned() = language; }

}  // namespace Nivra
