#pragma once
// A spike ball placed over a gap by the trail pass: static, or moving on one
// axis chosen at placement (MovingHorizontaly / MovingVerticaly). Its motion
// and the freezing by ice come with the obstacle behaviours; until then it
// stays where it was placed.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class AppearanceProbabilityRanges;

class MovingSpikeBall : public engine::Component {
public:
    MovingSpikeBall() = default;
    MovingSpikeBall(const MovingSpikeBall&) = default;

    float MoveAmount = 5;
    float MoveDuration = 5;
    engine::Handle<engine::GameObject> Direction;
    bool MovingHorizontaly = false;
    bool MovingVerticaly = false;
    bool CanNivra = false;
    std::shared_ptr<const Nivra::AppearanceProbabilityRanges> AppearanceProbabilityRanges;
    float NivraDuration = 0.8f;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
