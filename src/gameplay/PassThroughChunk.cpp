/*
 * Switches a cell between ghost and solid by toggling two objects, a collider and the Appeared
 * flag. A player leaving the trigger calls Activate, which spreads along Prev and Next;
 * Desactivate resets one cell only, so a run needs a call for each of its cells. InitMesh reads
 * the same links, so it must run after they are set.
 */
#include "gameplay/PassThroughChunk.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/ObstacleMotion.h"
#include "gameplay/PlayerController.h"

namespace Nivra {

const std::shared_ptr<engine::Mesh>& PassThroughChunk::ChosenMesh() const {
    const bool prev = static_cast<bool>(Prev), next = static_cast<bool>(Next);
    if (prev && next) return MiddleMesh;
    if (prev) return EndMesh;
    if (next) return FrontMesh;
    return FullMesh;
}

void PassThroughChunk::InitMesh() {
    // Without a filter or a chosen mesh, the ghost keeps the shape it has.
    if (engine::MeshFilter* filter = TransparentMesh.Get())
        if (const auto& mesh = ChosenMesh()) filter->SetSharedMesh(mesh);
}

void PassThroughChunk::OnTriggerExit2D(engine::Collider2D* other) {
    // The collider may sit on a child of the player, so the search goes up through its parents.
    if (other && other->GetComponentInParent<PlayerController>()) Activate();
}

void PassThroughChunk::Activate() {
    if (Appeared) return;
    // Set before the neighbours are called, because they link back: A activates B, B calls A
    // again, and A returns at once. Set later, the two would call each other without end.
    Appeared = true;
    if (engine::GameObject* solid = OpaqueBloc.Get()) {
        solid->SetActive(true);
        engine::Transform* t = solid->transform();
        t->SetLocalScale(engine::Vector3(kGrowFrom, kGrowFrom, kGrowFrom));
        // The completion gets its own handle, which gives null if the collider has been destroyed
        // by then.
        engine::Handle<engine::Collider2D> collider = Collider;
        _growTween.Kill();
        _growTween = engine::DOScale(t, 1.0f, kGrowSeconds).SetLink(Life());
        _growTween.OnComplete([collider] {
            if (engine::Collider2D* c = collider.Get()) c->SetEnabled(true);
        });
    }
    if (engine::GameObject* ghost = TransparentBloc.Get()) ghost->SetActive(false);
    if (PassThroughChunk* prev = Prev.Get()) prev->Activate();
    if (PassThroughChunk* next = Next.Get()) next->Activate();
    // Each cell of a run asks for this sound within the same chain of calls; the minimum delay
    // lets one through.
    PlayObstacleSoundOnce("Toggle", kToggleVolume, 1, kToggleMinDelay);
}

void PassThroughChunk::Desactivate() {
    Appeared = false;
    // Must stop the growth, or its completion would enable the collider of a cell that is a ghost
    // again.
    _growTween.Kill();
    if (engine::GameObject* solid = OpaqueBloc.Get()) solid->SetActive(false);
    if (engine::Collider2D* c = Collider.Get()) c->SetEnabled(false);
    if (engine::GameObject* ghost = TransparentBloc.Get()) ghost->SetActive(true);
}

// Points a clone's handles at the clone's own parts and neighbours. The meshes are shared assets
// and need no remapping.
void PassThroughChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    OpaqueBloc = map.Remap(OpaqueBloc);
    TransparentBloc = map.Remap(TransparentBloc);
    Collider = map.Remap(Collider);
    TransparentMesh = map.Remap(TransparentMesh);
    Prev = map.Remap(Prev);
    Next = map.Remap(Next);
}

}  // namespace Nivra
