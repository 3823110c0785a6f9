/*
 * Lays one level ramp segment along x through the cell's position, 5 units to each side, and keeps
 * a handle to it.
 */
#include "gameplay/IceFloorChunk.h"

#include "engine/scene/Transform.h"
#include "gameplay/PrebuiltRamp.h"
#include "gameplay/Ramp.h"

namespace Nivra {

void IceFloorChunk::Build() {
    if (built_) return;
    built_ = true;
    const engine::Vector3 c = transform()->position();
    floor_ = PrebuiltRamp::Create(transform(), engine::Vector3(c.x - kHalfLength, c.y, c.z),
                                  engine::Vector3(c.x + kHalfLength, c.y, c.z), nullptr);
}

}  // namespace Nivra
