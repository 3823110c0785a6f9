#include "gameplay/PassThroughChunk.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

const std::shared_ptr<engine::Mesh>& PassThroughChunk::ChosenMesh() const {
    const bool prev = static_cast<bool>(Prev), next = static_cast<bool>(Next);
    if (prev && next) return MiddleMesh;
    if (prev) return EndMesh;
    if (next) return FrontMesh;
    return FullMesh;
}

void PassThroughChunk::InitMesh() {
    if (engine::MeshFilter* filter = TransparentMesh.Get())
        if (const auto& mesh = ChosenMesh()) filter->SetSharedMesh(mesh);
}

void PassThroughChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    OpaqueBloc = map.Remap(OpaqueBloc);
    TransparentBloc = map.Remap(TransparentBloc);
    Collider = map.Remap(Collider);
    TransparentMesh = map.Remap(TransparentMesh);
}

}  // namespace Nivra
