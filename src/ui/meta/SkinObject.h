#pragma once
// A skin of the catalogue: the picture of its shop button, its persisted name
// and its rarity (0 can be bought, higher rarities are won elsewhere).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Nivra {

class SkinObject {
public:
    virtual ~SkinObject() = default;
    // None when the catalogue names no picture.
    std::shared_ptr<engine::Sprite> ShopPicto;
    std::string Name;
    int Rarity = 0;
};

}  // namespace Nivra
