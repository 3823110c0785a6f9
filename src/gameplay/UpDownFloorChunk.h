#pragma once
// A platform cell that rides up and down; its motion comes with the obstacle
// behaviours. The generator offers it in hardcore mode.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class UpDownFloorChunk : public Chunk {
public:
    UpDownFloorChunk() = default;
    UpDownFloorChunk(const UpDownFloorChunk&) = default;

    float MoveAmount = 5;
    float MoveDuration = 5;
    std::vector<engine::Handle<engine::Transform>> Arrows;
    bool _goingDown = false;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
