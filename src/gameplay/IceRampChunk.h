#pragma once
// A level cell with a curved ice slope: ten chained prebuilt segments, one
// unit each, rising SlopeFactor × (0, 1, 3, 6, ..., 45) over the cell (level
// at the start, steeper towards the end), built once before the first frame.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class Ramp;

class IceRampChunk : public Chunk {
public:
    static constexpr int kFirstOffset = -5;
    static constexpr int kSegmentCount = 10;

    IceRampChunk() = default;
    IceRampChunk(const IceRampChunk& o) : Chunk(o), SlopeFactor(o.SlopeFactor) {}

    float SlopeFactor = 0.02f;

    // One prebuilt segment after prevRamp (none for the first).
    Ramp* CreateRamp(engine::Vector3 startPos, engine::Vector3 endPos, Ramp* prevRamp);
    // Builds the slope now unless it is built already; Start calls it.
    void Build();
    // The segments, first to last (handles: none once destroyed).
    const std::vector<engine::Handle<Ramp>>& Segments() const { return segments_; }

protected:
    void Start() override { Build(); }

private:
    std::vector<engine::Handle<Ramp>> segments_;
    bool built_ = false;
};

}  // namespace Nivra
