#pragma once
// The game's pictures, drawn procedurally once and kept: rounded panels and
// pill buttons (9-sliced), circles, rings, soft drop shadows, a gradient, a
// glow, and the icons of the screens. Item icons (coin, key, chest, lock,
// gift, star, crown) are in colour; symbol icons are white, to be tinted.
//
//   image->SetSprite(ArtKit::Get("panel"));        // sprite and slice borders
//   image->type = ImageType::Sliced;
//   icon->SetSprite(ArtKit::Get("coin"));
//
// Names: panel, pill, circle, ring, shadow, gradient, glow, and the icons
// coin, key, chest, lock, gift, star, cross, cog, sound_on, sound_off,
// vibration, play, video, arrow_left, arrow_right, arrow_up, arrow_down,
// check, crown, hanger. An unknown name is logged once and gives a plain
// white square, so a typo shows as a visible block, never a crash.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

struct ArtSprite {
    std::shared_ptr<Sprite> sprite;
    Vector4 border;  // slice borders in sprite pixels (zero for icons)
    operator std::shared_ptr<Sprite>() const { return sprite; }
};

class ArtKit {
public:
    static const ArtSprite& Get(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<std::string>& Names();
    // Drops what was drawn (tests).
    static void Clear();
};

}  // namespace engine::ui
