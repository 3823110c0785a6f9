/*
 * Lays a chain of ramp segments from left to right, each one created with the segment before it as
 * its predecessor.
 */
#include "gameplay/IceRampChunk.h"

#include "engine/scene/Transform.h"
#include "gameplay/PrebuiltRamp.h"
#include "gameplay/Ramp.h"

namespace Nivra {

Ramp* IceRampChunk::CreateRamp(engine::Vector3 startPos, engine::Vector3 endPos, Ramp* prevRamp) {
    return PrebuiltRamp::Create(transform(), startPos, endPos, prevRamp);
}

void IceRampChunk::Build() {
    if (built_) return;
    built_ = true;
    const engine::Vector3 c = transform()->position();
    float y = 0;
    Ramp* previous = nullptr;
    for (int i = kFirstOffset; i < kFirstOffset + kSegmentCount; ++i) {
        // With SlopeFactor 0.02 the rises run 0, 0.02, 0.04 up to 0.18, so the last segment ends
        // 0.9 above the cell's position.
        const float rise = SlopeFactor * static_cast<float>(i - kFirstOffset);
        previous = CreateRamp(c + engine::Vector3(static_cast<float>(i), y, 0),
                              c + engine::Vector3(static_cast<float>(i + 1), y + rise, 0), previous);
        segments_.emplace_back(previous);
        y += rise;
    }
}

}  // namespace Nivra
