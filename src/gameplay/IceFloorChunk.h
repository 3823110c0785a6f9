#pragma once
// A level cell with a flat ice floor: one prebuilt segment 10 units long
// through the cell's centre, built once before the cell's first frame.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class Ramp;

class IceFloorChunk : public engine::Component {
public:
    static constexpr float kHalfLength = 5;

    IceFloorChunk() = default;
    IceFloorChunk(const IceFloorChunk& o) : engine::Component(o) {}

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
