/*
 * Hands a group's cubes to a level list and keeps its handles valid across cloning.
 */
#include "gameplay/CollectiblePattern.h"

#include "engine/scene/CloneMap.h"
#include "frame/GameController.h"

namespace Nivra {

void CollectiblePattern::AddCollectiblesToGM(std::vector<engine::Handle<engine::GameObject>>& levelCollectibles) const {
    // Handles without a live cube are skipped. Nothing checks for repeats, so a second call
    // appends the same objects again.
    for (const auto& c : Collectibles)
        if (Collectible* live = c.Get()) levelCollectibles.emplace_back(live->gameObject());
}

void CollectiblePattern::AddCollectiblesToGM() const {
    if (GameController* gc = GameController::Instance()) AddCollectiblesToGM(gc->Collectibles);
}

void CollectiblePattern::RemapReferences(const engine::CloneMap& map) {
    for (auto& c : Collectibles) c = map.Remap(c);
}

}  // namespace Nivra
