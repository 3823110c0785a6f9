/*
 * Fills a label through LocalizationManager's static calls, which also answer without a live
 * manager; the label then shows the key.
 */
#include "services/LocTextExtensions.h"

#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"

namespace Nivra {

void SetLocText(engine::ui::Text* text, const std::string& key, const std::vector<std::string>& formatvalues) {
    if (!text) return;
    text->SetText(formatvalues.empty() ? LocalizationManager::Text(key) : LocalizationManager::FormatText(key, formatvalues));
}

}  // namespace Nivra
