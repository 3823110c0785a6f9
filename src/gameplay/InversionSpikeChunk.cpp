#include "gameplay/InversionSpikeChunk.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void InversionSpikeChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    InversionRoot = map.Remap(InversionRoot);
}

}  // namespace Nivra
