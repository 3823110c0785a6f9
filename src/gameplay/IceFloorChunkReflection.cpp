/*
 * Exposes the ice floor cell to scripts as a kind of Chunk, with Floor registered through a getter
 * alone.
 */
#include "gameplay/IceFloorChunk.h"
#include "gameplay/Ramp.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterIceFloorChunkType() {
    WexScript::RegisterComponent<IceFloorChunk, Chunk>("Nivra.IceFloorChunk")
        .Method("Build", &IceFloorChunk::Build)
        .Property("Floor", [](const IceFloorChunk& c) { return c.Floor(); });
}

}  // namespace Nivra
