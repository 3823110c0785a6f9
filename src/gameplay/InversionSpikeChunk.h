#pragma once
// A lethal cell whose spikes flip on a timer; the flipping comes with the
// obstacle behaviours. The generator offers it in hardcore mode after a gap.
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class InversionSpikeChunk : public Chunk {
public:
    InversionSpikeChunk() = default;
    InversionSpikeChunk(const InversionSpikeChunk&) = default;

    float InversionTiming = 5;
    engine::Handle<engine::Transform> InversionRoot;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
