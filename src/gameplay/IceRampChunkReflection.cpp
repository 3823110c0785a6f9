/*
 * Exposes the ice slope cell to scripts; SlopeFactor shapes the slope only until Build has run, as
 * segments are laid once.
 */
#include "gameplay/IceRampChunk.h"
#include "gameplay/Ramp.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterIceRampChunkType() {
    WexScript::RegisterComponent<IceRampChunk, Chunk>("Nivra.IceRampChunk")
        .Field("SlopeFactor", &IceRampChunk::SlopeFactor)
        .Method("CreateRamp", &IceRampChunk::CreateRamp)
        .Method("Build", &IceRampChunk::Build);
}

}  // namespace Nivra
