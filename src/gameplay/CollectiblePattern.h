#pragma once
// A group of collectibles laid out at design time (in the air or on a floor);
// the level generator places whole groups and hands their collectibles to the
// level's collectible list.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/Collectible.h"

namespace Nivra {

enum class CollectiblePlacing { BigInAir, MediumInAir, Floor };

class CollectiblePattern : public engine::Component {
public:
    CollectiblePattern() = default;
    CollectiblePattern(const CollectiblePattern&) = default;

    CollectiblePlacing Placing = CollectiblePlacing::Floor;
    std::vector<engine::Handle<Collectible>> Collectibles;

    // Appends the objects of the group's live collectibles to
    // `levelCollectibles` (the game controller's list).
    void AddCollectiblesToGM(std::vector<engine::Handle<engine::GameObject>>& levelCollectibles) const;
    // The same into the game controller's list (nothing without a controller).
    void AddCollectiblesToGM() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
