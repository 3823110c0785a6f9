#pragma once
// A spike ball placed over a gap by the trail pass: static, or moving on one
// axis chosen at placement (MovingHorizontaly / MovingVerticaly) in endless
// ping-pong legs, its arrow turning at each end. A ramp touching it while
// CanNivra is set stops it once and ices it (colour tweens) until UnNivra,
// called when the same level is built again; its lethal contact never changes.
// Every tween is tied to the ball and runs in game time.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Tween.h"
#include "gameplay/PingPongLeg.h"

namespace Nivra {

class AppearanceProbabilityRanges;

class MovingSpikeBall : public engine::Component {
public:
    // Ramps this close to the ball's centre stop it.
    static constexpr float kRampReach = 1.5f;
    static constexpr float kArrowTurnSeconds = 0.5f;
    static constexpr float kUnNivraSeconds = 0.1f;
    static constexpr float kNivraVolume = 0.1f;
    // Arrow angles about z, degrees.
    static constexpr float kArrowLeft = 0, kArrowRight = 180, kArrowUp = -90, kArrowDown = 90;

    MovingSpikeBall() = default;
    MovingSpikeBall(const MovingSpikeBall&) = default;

    float MoveAmount = 5;
    float MoveDuration = 5;
    engine::Handle<engine::GameObject> Direction;
    bool MovingHorizontaly = false;
    bool MovingVerticaly = false;
    bool _goingLeft = false;
    bool _goingDown = false;
    bool CanNivra = false;
    engine::Tween _movingTween;
    engine::Tween _rotateTween;
    std::vector<engine::Handle<engine::Renderer>> Spikes;
    engine::Handle<engine::Renderer> Cylinder;
    engine::Handle<engine::Renderer> Arrow;
    std::shared_ptr<const Nivra::AppearanceProbabilityRanges> AppearanceProbabilityRanges;
    float NivraDuration = 0.8f;
    engine::Color ArrowNivraColor = engine::Color::white();
    engine::Color SpikeNivraColor = engine::Color::white();
    engine::Color CylinderNivraColor = engine::Color::white();
    engine::Color ArrowBaseColor = engine::Color::white();
    engine::Color SpikeBaseColor = engine::Color::white();
    engine::Color CylinderBaseColor = engine::Color::white();

    bool IsNivra() const { return _stopped; }
    // The leg now under way (meaningless on a static ball).
    LegDirection CurrentLeg() const { return _leg; }
    // The arrow's angle about z, degrees.
    float ArrowAngle() const { return _arrowAngle; }

    void Nivra();
    void UnNivra();
    void GoLeft();
    void GoRight();
    void GoDown();
    void GoUp();
    void ChangeHorizontalDirection(bool left);
    void ChangeVerticalDirection(bool up);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Go(LegDirection leg);
    void Restart(LegDirection leg);
    void OnLegEnded();
    void TurnArrow(float angle);
    void TweenColors(engine::Color spike, engine::Color cylinder, engine::Color arrow, float seconds);

    bool _stopped = false;
    LegDirection _leg = LegDirection::Left;
    float _arrowAngle = kArrowLeft;
};

}  // namespace Nivra
