#pragma once
// One step of the tutorial level: a trigger area along the course, the line
// the player has to trace (shown in the world with a line renderer) and the
// safe spot past which the step counts as passed. Entering slows the game
// (the main loop, while the controller's CurrentTutoZone is set), shows the
// step's clip when it has one, then the line and the drawing hand.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Nivra {

class TutoZone : public engine::Component, public engine::ITriggerListener2D {
public:
    std::vector<engine::Handle<engine::Transform>> RampLineTransforms;
    engine::Handle<engine::Transform> SafeSpot;
    std::vector<engine::Vector3> _rampLinePoints;
    engine::Handle<engine::LineRenderer> LineRenderer;
    // Name of the step's clip in the clip library; empty: none.
    std::string Clip;
    bool RequirePerfectDrawing = false;
    int Index = -1;
    bool LastTuto = false;
    bool _triggered = false;
    bool _validated = false;

    void Trigger();
    void ShowTutoUX();
    void Validate();
    void Reset();
    // A death while the step waits for its ramp: the step is given up (line
    // and hand hidden at once, the game back to its speed) so the respawned
    // rider walks in again instead of standing still before it.
    void LeaveAfterDeath();

    engine::Vector3 RampStart() const;
    engine::Vector3 RampEnd() const;

    // The character's trigger contact (only the player counts).
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The passing check, after the frame's updates.
    void CheckPassed();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Nivra
