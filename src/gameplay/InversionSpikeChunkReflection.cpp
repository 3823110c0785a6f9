/*
 * Exposes the flipping spike cell to scripts, its references through HandleField. A new
 * InversionTiming counts from the next StartCycle, since a wait already scheduled keeps its
 * length.
 */
#include "gameplay/InversionSpikeChunk.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterInversionSpikeChunkType() {
    auto r = WexScript::RegisterComponent<InversionSpikeChunk, Chunk>("Nivra.InversionSpikeChunk");
    r.Field("InversionTiming", &InversionSpikeChunk::InversionTiming)
        .Field("BaseSpriteColor", &InversionSpikeChunk::BaseSpriteColor);
    WexScript::HandleField(r, "InversionRoot", &InversionSpikeChunk::InversionRoot);
    WexScript::HandleField(r, "InversionRootBack", &InversionSpikeChunk::InversionRootBack);
}

}  // namespace Nivra
