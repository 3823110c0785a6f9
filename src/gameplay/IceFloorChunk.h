#pragma once
// A level cell with a flat ice floor: one prebuilt segment 10 units long
// through the cell's centre, built once before the cell's first frame. A
// cell (Chunk) itself, so the level builder places it like any other.
#include "engine/scene/Handle.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class Ramp;

class IceFloorChunk : public Chunk {
public:
    static constexpr float kHalfLength = 5;

    IceFloorChunk() = default;
    IceFloorChunk(const IceFloorChunk& o) : Chunk(o) {}

    // Builds the floor now unless it is built already; Start calls it.
    void Build();
    Ramp* Floor() const { return floor_.Get(); }

protected:
    void Start() override { Build(); }

private:
    engine::Handle<Ramp> floor_;
    bool built_ = false;
};

}  // namespace Nivra
