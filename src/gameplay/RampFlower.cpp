/*
 * Picks the blossom's colour, then spins the flower once while it grows up out of the ramp. Drop
 * is empty, so the flower stays as Show leaves it.
 */
#include "gameplay/RampFlower.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenShortcuts.h"

namespace Nivra {

void RampFlower::Show() {
    engine::MeshRenderer* model = FlowerModel.Get();
    if (model && !Colors.empty()) {
        std::vector<std::shared_ptr<engine::Material>> mats = model->materials();
        if (mats.size() > 1) mats[1]->SetColor(Colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Colors.size())))]);
    }
    // Width and depth start at their final 0.52, so the tween to 0.52 only stretches the height up
    // from 0.02.
    transform()->SetLocalScale(engine::Vector3(0.52f, 0.02f, 0.52f));
    gameObject()->SetActive(true);
    const float d = engine::Random::Range(0.5f, 1.5f);
    if (model) {
        model->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        // FastBeyond360 makes the full turn happen, as 0 and 360 are the same rotation; sharing d
        // ends it together with the growth.
        engine::DOLocalRotate(model->transform(), engine::Vector3(0, 360, 0), d, engine::RotateMode::FastBeyond360);
    }
    engine::DOScale(transform(), 0.52f, d).SetEase(engine::Ease::OutQuad);
}

void RampFlower::RemapReferences(const engine::CloneMap& map) { FlowerModel = map.Remap(FlowerModel); }

}  // namespace Nivra
