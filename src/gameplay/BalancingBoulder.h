#pragma once
// A pendulum (a boulder or spikes at the end of an arm) hung under the cell
// above by the trail pass. Its swing comes with the obstacle behaviours;
// until then it hangs still.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Nivra {

class AppearanceProbabilityRanges;

class BalancingBoulder : public engine::Component {
public:
    BalancingBoulder() = default;
    BalancingBoulder(const BalancingBoulder&) = default;

    engine::Handle<engine::Transform> AxeRoot;
    float MoveDuration = 5;
    engine::Handle<engine::Transform> SphereOrigin;
    bool CanNivra = false;
    std::shared_ptr<const Nivra::AppearanceProbabilityRanges> AppearanceProbabilityRanges;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
