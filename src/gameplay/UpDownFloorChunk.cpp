#include "gameplay/UpDownFloorChunk.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void UpDownFloorChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    for (auto& arrow : Arrows) arrow = map.Remap(arrow);
}

}  // namespace Nivra
