/*
 * Looks up Key and writes the result to the object's Text, if it has one.
 */
#include "services/StaticLocalization.h"

#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"

namespace Nivra {

void StaticLocalization::Refresh() {
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(LocalizationManager::Text(Key));
}

}  // namespace Nivra
