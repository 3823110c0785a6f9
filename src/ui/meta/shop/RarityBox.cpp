/*
 * Writes a rarity's localized name into a label and applies its colours; a text or background that
 * is not set is skipped.
 */
#include "ui/meta/shop/RarityBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"

namespace Nivra {

void RarityBox::Refresh(const SkinRarity& rarity) {
    if (engine::ui::Text* text = Text.Get()) {
        text->SetText(LocalizationManager::Text(rarity.Name));
        text->SetColor(rarity.BGColor);
    }
    if (engine::ui::Image* bg = BG.Get()) bg->SetColor(rarity.TextColor);
}

}  // namespace Nivra
