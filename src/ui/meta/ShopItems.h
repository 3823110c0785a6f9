#pragma once
// The skin catalogue, in catalogue order.
#include <memory>
#include <vector>

#include "ui/meta/CharacterSkinObject.h"
#include "ui/meta/RampSkinObject.h"

namespace Nivra {

struct ShopItems {
    std::vector<std::shared_ptr<RampSkinObject>> RampSkins;
    std::vector<std::shared_ptr<CharacterSkinObject>> CharacterSkins;
};

}  // namespace Nivra
