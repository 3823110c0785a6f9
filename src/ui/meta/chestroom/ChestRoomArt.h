#pragma once
// The chest room's own pictures, drawn once in the art kit's style: the open
// chest (the kit has only the closed one) and the rays turning behind the
// best prize.
#include "engine/ui/ArtKit.h"

namespace Nivra {
class SkinObject;
}

namespace Nivra::ChestRoomArt {

const engine::ui::ArtSprite& OpenChest();
const engine::ui::ArtSprite& Rays();
// A white symbol of the skin's kind (a hanger for characters, a slope for
// ramps), to show on its rarity's colour: the catalogue has no picture per skin.
const engine::ui::ArtSprite& SkinPicture(const SkinObject& skin);

}  // namespace Nivra::ChestRoomArt
