#pragma once
// A row of the rarity table: the localisation key of the rarity's title and
// the colours of its label.
#include <string>

#include "engine/math/Color.h"

namespace Nivra {

struct SkinRarity {
    std::string Name;
    engine::Color BGColor = engine::Color::white();
    engine::Color TextColor = engine::Color::black();
};

}  // namespace Nivra
