#pragma once
// A skin of the catalogue: its persisted name and rarity (0 can be bought,
// higher rarities are won elsewhere).
#include <string>

namespace Nivra {

class SkinObject {
public:
    virtual ~SkinObject() = default;
    std::string Name;
    int Rarity = 0;
};

}  // namespace Nivra
