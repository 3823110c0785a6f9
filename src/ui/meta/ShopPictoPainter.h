#pragma once
// Shop-button pictures painted from a skin's own look, so every skin has its
// picture without drawn art: a character's badge (body colour, face, hats
// and scarf of its look text) and a ramp's slab (its fade colours and
// decorations).
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "gameplay/RampSkin.h"

namespace Nivra::ShopPictoPainter {

inline constexpr int kSize = 256;

// From a character look text ("<body hex>;<unused>;<hat>:<hex>;..."); parts
// it cannot read are left out of the picture.
std::shared_ptr<engine::Sprite> Character(std::string_view lookText);
std::shared_ptr<engine::Sprite> Ramp(const RampSkin& look);

}  // namespace Nivra::ShopPictoPainter
