/*
 * Passes a panel's colour and step to the chest mounted on it, and starts the chest's unlocking
 * when the reward is taken.
 */
#include "ui/meta/ChestHolder.h"

#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"

namespace Nivra {

void ChestHolder::RemapReferences(const engine::CloneMap& map) {
    PlayerTpSpot = map.Remap(PlayerTpSpot);
    PlayerHopSpot = map.Remap(PlayerHopSpot);
    ChestOpenerPos = map.Remap(ChestOpenerPos);
    Chest = map.Remap(Chest);
    for (auto& r : Renderers) r = map.Remap(r);
}

void ChestHolder::Init(engine::Color col, int step) {
    for (auto& handle : Renderers)
        if (engine::Renderer* r = handle.Get())
            if (auto m = r->material()) m->SetColor(col);
    if (Nivra::Chest* chest = Chest.Get()) {
        // Reset comes first: it draws the gem, whose value SetStep then sets for the new step.
        chest->Reset();
        chest->SetStep(step);
    }
}

void ChestHolder::GetReward() {
    if (Nivra::Chest* chest = Chest.Get()) chest->UnlockChest(kRewardOpenDelay);
}

}  // namespace Nivra
