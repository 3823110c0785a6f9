#pragma once
// A small decoration on a finished ramp segment (a plain piece of the base
// kind). It pops in when shown and, once the character has passed it, is
// dropped: the plain piece sinks and shrinks away. RampGrass, RampFlower
// and RampNotes change how they show and drop. Tweens are bound to the
// decoration's object and die with it.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Nivra {

class RampSprinkle : public engine::Component {
public:
    engine::Vector3 SpawnOffset;
    float ZRange = 0.2f;
    bool UseRampRotation = false;
    int amount = 5;

    virtual void Show();
    virtual void Drop();

    RampSprinkle() = default;
    RampSprinkle(const RampSprinkle&) = default;

protected:
    // r in [0, 1] scaled lerp of the pop-in target.
    static engine::Vector3 LerpScale(engine::Vector3 a, engine::Vector3 b, float t);
};

}  // namespace Nivra
