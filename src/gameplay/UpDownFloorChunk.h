#pragma once
// A platform cell that rides up and down forever in ping-pong legs of
// MoveAmount (see PingPongLeg.h), its arrows turning to the way it goes; the
// end of each down leg clicks when the cell is on screen during play. The
// generator offers it in hardcore mode. Every tween is tied to the cell and
// runs in game time.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "gameplay/Chunk.h"
#include "gameplay/PingPongLeg.h"

namespace Nivra {

class UpDownFloorChunk : public Chunk {
public:
    static constexpr float kArrowTurnSeconds = 0.5f;
    static constexpr float kArrowUp = 0, kArrowDown = 180;
    static constexpr float kToggleVolume = 0.5f;

    UpDownFloorChunk() = default;
    UpDownFloorChunk(const UpDownFloorChunk&) = default;

    float MoveAmount = 5;
    float MoveDuration = 5;
    std::vector<engine::Handle<engine::Transform>> Arrows;
    bool _goingDown = false;
    engine::Tween _movingTween;

    LegDirection CurrentLeg() const { return _leg; }
    float ArrowAngle() const { return _arrowAngle; }
    // Down legs ended so far.
    int DownLegsEnded() const { return _downLegsEnded; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void Go(LegDirection leg);
    void OnLegEnded();
    void TurnArrows(bool up);

    LegDirection _leg = LegDirection::Down;
    float _arrowAngle = kArrowUp;
    engine::Tween _rotateTween;
    int _downLegsEnded = 0;
};

}  // namespace Nivra
