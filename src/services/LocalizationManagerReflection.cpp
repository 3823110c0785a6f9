#include "script/live/ComponentReflection.h"
#include "services/LocalizationManager.h"
#include "services/SupportedLanguage.h"

namespace Nivra {

void RegisterLocalizationManagerType() {
    using L = LocalizationManager;
    WexScript::RegisterComponent<L>("Nivra.LocalizationManager")
        .Property("Instance", [] { return L::Instance(); })
        .Method("Localize", &L::Localize)
        .Method("Format", &L::Format)
        .Method("FormatPattern", &L::FormatPattern)
        .Method("Text", &L::Text)
        .Method("FormatText", &L::FormatText);
}

}  // namespace Nivra
