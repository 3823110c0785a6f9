/*
 * Registers the cell for scripts as a kind of Chunk, with its flag, its switching methods and
 * handles to both blocks and both neighbours. Collider, TransparentMesh and the four ghost meshes
 * are not registered here.
 */
#include "gameplay/PassThroughChunk.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterPassThroughChunkType() {
    auto r = WexScript::RegisterComponent<PassThroughChunk, Chunk>("Nivra.PassThroughChunk");
    r.Field("Appeared", &PassThroughChunk::Appeared)
        .Method("InitMesh", &PassThroughChunk::InitMesh)
        .Method("Activate", &PassThroughChunk::Activate)
        .Method("Desactivate", &PassThroughChunk::Desactivate);
    WexScript::HandleField(r, "OpaqueBloc", &PassThroughChunk::OpaqueBloc);
    WexScript::HandleField(r, "TransparentBloc", &PassThroughChunk::TransparentBloc);
    WexScript::HandleField(r, "Prev", &PassThroughChunk::Prev);
    WexScript::HandleField(r, "Next", &PassThroughChunk::Next);
}

}  // namespace Nivra
