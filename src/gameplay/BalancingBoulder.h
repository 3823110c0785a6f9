#pragma once
// A pendulum (a boulder or spikes at the end of an arm) hung under the cell
// above by the trail pass. Its arm swings from side to side forever (45
// degrees each way, one swing per MoveDuration, eased in and out). A ramp
// within reach of the weight pauses the swing when CanNivra is set (until
// RestartMovement, called when the same level is built again), or else is
// broken. Every tween is tied to the pendulum and runs in game time.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

namespace Nivra {

class AppearanceProbabilityRanges;

class BalancingBoulder : public engine::Component {
public:
    static constexpr float kRampReach = 1.5f;
    static constexpr float kSwingAngle = 45;
    static constexpr float kBreakVolume = 0.2f;
    static constexpr float kBreakMinPitch = 0.7f, kBreakMaxPitch = 0.9f;
    static constexpr float kBreakMinDelay = 0.5f;

    BalancingBoulder() = default;
    BalancingBoulder(const BalancingBoulder&) = default;

    engine::Handle<engine::Transform> AxeRoot;
    float MoveDuration = 5;
    engine::Handle<engine::Transform> SphereOrigin;
    bool CanNivra = false;
    engine::Tween _movingTween;
    std::shared_ptr<const Nivra::AppearanceProbabilityRanges> AppearanceProbabilityRanges;

    // Resumes a paused swing.
    void RestartMovement();
    // The arm's angle about z, degrees (negative: to the left).
    float Angle() const { return _angle; }
    bool SwingingLeft() const { return _left; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Swing(bool left);

    float _angle = 0;
    bool _left = false;
};

}  // namespace Nivra
