#include "gameplay/InversionSpikeChunk.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterInversionSpikeChunkType() {
    auto r = WexScript::RegisterComponent<InversionSpikeChunk, Chunk>("Nivra.InversionSpikeChunk");
    r.Field("InversionTiming", &InversionSpikeChunk::InversionTiming);
    WexScript::HandleField(r, "InversionRoot", &InversionSpikeChunk::InversionRoot);
}

}  // namespace Nivra
