/*
 * Sets "_Cull" on the shared material objects themselves, so any other renderer that uses one of
 * them is affected too; empty material slots are skipped.
 */
#include "gameplay/DoubleSided.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

void DoubleSided::OnEnable() {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        std::vector<std::shared_ptr<engine::Material>> mats = r->sharedMaterials();
        for (auto& m : mats)
            if (m) m->SetInt("_Cull", 0);
        r->SetSharedMaterials(std::move(mats));
    }
}

}  // namespace Nivra
