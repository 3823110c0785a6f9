/*
 * Tells the script layer about the localiser, so that scripts reach its languages, instance and
 * text look-ups by name. The enum goes in first, then the component whose CurrentLanguage field
 * has that enum as its type. What is left out of the list, such as LoadLanguage and HasKey, is not
 * bound here.
 */
#include "script/live/ComponentReflection.h"
#include "services/LocalizationManager.h"
#include "services/SupportedLanguage.h"

namespace Nivra {

void RegisterLocalizationManagerType() {
    using Lang = SupportedLanguage;
    // The strings are the names scripts see and are kept by hand next to the C++ enumerators, so a
    // language added to the enum needs its own line here too.
    engine::reflect::RegisterEnum<Lang>("Nivra.SupportedLanguage")
        .EnumValue("English", Lang::English)
        .EnumValue("French", Lang::French)
        .EnumValue("German", Lang::German)
        .EnumValue("Italian", Lang::Italian)
        .EnumValue("Spanish", Lang::Spanish)
        .EnumValue("Japanese", Lang::Japanese)
        .EnumValue("Korean", Lang::Korean)
        .EnumValue("Portuguese", Lang::Portuguese)
        .EnumValue("Russian", Lang::Russian)
        .EnumValue("Turkish", Lang::Turkish)
        .EnumValue("Vietnamese", Lang::Vietnamese)
        .EnumValue("ChineseSimplified", Lang::ChineseSimplified)
        .EnumValue("ChineseTraditional", Lang::ChineseTraditional)
        .EnumValue("Default", Lang::Default);
    using L = LocalizationManager;
    // Localize is overloaded, so a plain &L::Localize would be ambiguous. Each cast picks one
    // signature, and both go in under one name, told apart by their parameters.
    WexScript::RegisterComponent<L>("Nivra.LocalizationManager")
        .Property("Instance", [] { return L::Instance(); })
        .Field("CurrentLanguage", &L::CurrentLanguage)
        .Method("Localize", static_cast<std::string (L::*)(const std::string&) const>(&L::Localize))
        .Method("Localize", static_cast<std::string (L::*)(const std::string&, int64_t) const>(&L::Localize))
        .Method("LocalizePlural", &L::LocalizePlural)
        .Method("AutoCaps", &L::AutoCaps)
        .Method("Format", &L::Format)
        .Method("FormatPattern", &L::FormatPattern)
        .Method("Text", &L::Text)
        .Method("FormatText", &L::FormatText);
}

}  // namespace Nivra
