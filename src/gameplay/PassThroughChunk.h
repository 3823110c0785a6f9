#pragma once
// A ghost platform cell: see-through until the character has gone through it,
// then solid. The generator links neighbouring pass-through cells into runs
// (Prev/Next) and picks each ghost shape with InitMesh; turning solid and back
// comes with the obstacle behaviours.
#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class PassThroughChunk : public Chunk {
public:
    PassThroughChunk() = default;
    PassThroughChunk(const PassThroughChunk&) = default;

    engine::Handle<engine::GameObject> OpaqueBloc;
    engine::Handle<engine::GameObject> TransparentBloc;
    engine::Handle<engine::Collider2D> Collider;
    engine::Handle<engine::MeshFilter> TransparentMesh;
    std::shared_ptr<engine::Mesh> FrontMesh, MiddleMesh, EndMesh, FullMesh;
    bool Appeared = false;
    engine::Handle<PassThroughChunk> Prev;
    engine::Handle<PassThroughChunk> Next;

    // The ghost shape by neighbours: middle with both, end with only Prev,
    // front with only Next, full alone.
    void InitMesh();
    // The shape InitMesh picks now.
    const std::shared_ptr<engine::Mesh>& ChosenMesh() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
