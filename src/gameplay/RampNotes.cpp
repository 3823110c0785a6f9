/*
 * Keeps the note hidden and small after Show, then reveals it in Drop with a random mesh and
 * colour, a rise and a later fade. Show has to come first, as Drop scales up from the 0.1 it sets.
 */
#include "gameplay/RampNotes.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenShortcuts.h"

namespace Nivra {

void RampNotes::Show() {
    gameObject()->SetActive(false);
    transform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
}

void RampNotes::Drop() {
    // An empty pool keeps the mesh already set, and an empty Colors list gives white.
    if (engine::MeshFilter* mf = MF.Get(); mf && !NotesPool.empty())
        mf->SetSharedMesh(NotesPool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(NotesPool.size())))]);
    engine::Color c = engine::Color::white();
    if (!Colors.empty()) c = Colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Colors.size())))];
    std::shared_ptr<engine::Material> mat;
    if (engine::MeshRenderer* mr = MR.Get()) {
        mat = mr->material();
        mat->SetColor("_Color", c);
    }
    gameObject()->SetActive(true);
    const float t = engine::Random::Range(0.2f, 0.35f);
    engine::Transform* tr = transform();
    engine::DOScale(tr, 0.52f, t).SetEase(engine::Ease::OutQuad);
    engine::DOLocalMoveY(tr, tr->localPosition().y + YDistance, t).SetEase(engine::Ease::OutQuad);
    // Without a renderer the note still grows and rises, but there is nothing to fade.
    if (!mat) return;
    // The delay counts from the start of the rise: with t = 0.2 the note arrives at 0.2 s, fades
    // from 3.4 s and is gone at 3.6 s.
    engine::DelayedCalls::Main().Call(
        2 * t + 3,
        [mat, t, life = Life()] {
            engine::DOFade([mat] { return mat->color(); }, [mat](engine::Color v) { mat->SetColor(v); }, 0.0f, t,
                           mat.get(), life);
        },
        true, Life());
}

void RampNotes::RemapReferences(const engine::CloneMap& map) {
    MR = map.Remap(MR);
    MF = map.Remap(MF);
}

}  // namespace Nivra
