/*
 * Registers the moving platform for scripts as a kind of Chunk.
 */
#include "gameplay/UpDownFloorChunk.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterUpDownFloorChunkType() {
    // Go reads both move settings when a leg starts, so a script's change leaves the running leg
    // alone.
    WexScript::RegisterComponent<UpDownFloorChunk, Chunk>("Nivra.UpDownFloorChunk")
        .Field("MoveAmount", &UpDownFloorChunk::MoveAmount)
        .Field("MoveDuration", &UpDownFloorChunk::MoveDuration)
        .Field("_goingDown", &UpDownFloorChunk::_goingDown);
}

}  // namespace Nivra
