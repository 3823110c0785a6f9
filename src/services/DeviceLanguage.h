#pragma once
// The device's system language, from the process locale (LC_ALL, LC_MESSAGES,
// LANG, in the order the C library reads them). Tests pin it.
#include <optional>
#include <string_view>

#include "services/SupportedLanguage.h"

namespace Nivra {

// The language named by a locale text such as "fr_FR.UTF-8"; generic Chinese
// ("zh", "zh_CN", "zh_SG") is simplified, "zh_TW", "zh_HK", "zh_MO" and
// "zh_Hant" traditional. Default when the text names no supported language.
SupportedLanguage LanguageOfLocale(std::string_view locale);

SupportedLanguage DeviceLanguage();
// Pins DeviceLanguage() (nullopt unpins).
void SetDeviceLanguageForTests(std::optional<SupportedLanguage> language);

}  // namespace Nivra
