#pragma once
// The chest's mount on a score panel: tints its base with the panel's colour
// and gives the character the spots of its hop to the chest.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "ui/meta/Chest.h"

namespace Nivra {

class ChestHolder : public engine::Component {
public:
    // Seconds between the unlock and the opening when the character arrives.
    static constexpr float kRewardOpenDelay = 0.5f;

    ChestHolder() = default;
    ChestHolder(const ChestHolder&) = default;

    engine::Handle<engine::Transform> PlayerTpSpot;
    engine::Handle<engine::Transform> PlayerHopSpot;
    engine::Handle<engine::Transform> ChestOpenerPos;
    engine::Handle<Nivra::Chest> Chest;
    std::vector<engine::Handle<engine::Renderer>> Renderers;

    void Init(engine::Color col, int step);
    void GetReward();

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
