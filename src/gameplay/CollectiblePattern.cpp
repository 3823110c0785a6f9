#include "gameplay/CollectiblePattern.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void CollectiblePattern::AddCollectiblesToGM(std::vector<engine::Handle<Collectible>>& levelCollectibles) const {
    for (const auto& c : Collectibles)
        if (c) levelCollectibles.push_back(c);
}

void CollectiblePattern::RemapReferences(const engine::CloneMap& map) {
    for (auto& c : Collectibles) c = map.Remap(c);
}

}  // namespace Nivra
