#pragma once
// The common set-up of a prebuilt ice segment (level chunks): full width at
// once, 5 units wide, plain thickness, unbreakable, a plain white look with no
// flash, parented to the chunk. No ice is spent; the drawing's segment list
// and counters are left alone (the name takes the counter's current value).
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Nivra {

class Ramp;

class PrebuiltRamp {
public:
    static constexpr float kWidth = 5;

    // Made at the world origin, chained after `previous` when given (its uv
    // continues and its start normals smooth towards it; `previous` keeps no
    // next link), then parented to `chunk` keeping its world placement.
    static Ramp* Create(engine::Transform* chunk, engine::Vector3 startPos, engine::Vector3 endPos, Ramp* previous);
};

}  // namespace Nivra
