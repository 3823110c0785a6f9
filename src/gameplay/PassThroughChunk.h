#pragma once
// A ghost platform cell: see-through until the player's character has gone
// through it (left the cell's trigger), then solid: the solid block grows in
// and its collider is enabled once grown, and the whole run of linked cells
// turns solid with it. The generator links neighbouring pass-through cells
// into runs (Prev/Next) and picks each ghost shape with InitMesh; the level
// flow turns them back to ghosts (Desactivate) at every level build.
#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class PassThroughChunk : public Chunk, public engine::ITriggerListener2D {
public:
    static constexpr float kGrowFrom = 0.01f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kToggleVolume = 0.6f;
    static constexpr float kToggleMinDelay = 0.1f;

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
    // Turns this cell and its run solid (each cell once).
    void Activate();
    // Back to a ghost.
    void Desactivate();

    void OnTriggerExit2D(engine::Collider2D* other) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    engine::Tween _growTween;
};

}  // namespace Nivra
