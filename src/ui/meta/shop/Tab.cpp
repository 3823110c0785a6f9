/*
 * Paints a tab as active or inactive through its background and label. A state without a sprite
 * keeps the one already shown, so the colours alone then mark the change.
 */
#include "ui/meta/shop/Tab.h"

#include "engine/ui/Image.h"
#include "ui/widgets/CustomButton.h"
#include "engine/ui/Text.h"
#include "engine/scene/CloneMap.h"

namespace Nivra {

void Tab::SetActive(bool active) {
    IsActive = active;
    if (engine::ui::Image* bg = BG.Get()) {
        if (const auto& sprite = active ? ActiveSprite : InactiveSprite) bg->sprite = sprite;
        bg->SetColor(active ? ActiveColor : InactiveColor);
    }
    if (engine::ui::Text* label = TabName.Get()) label->SetColor(active ? PictoActiveColor : PictoInactiveColor);
}


void Tab::RemapReferences(const engine::CloneMap& map) {
    TabName = map.Remap(TabName);
    Button = map.Remap(Button);
    BG = map.Remap(BG);
}

}  // namespace Nivra
