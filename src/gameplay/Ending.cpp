/*
 * Ties the end-of-level object to its surroundings: Awake offers OpenChest as a console command,
 * Start has the score panels laid out, and OnDestroy withdraws the command.
 */
#include "gameplay/Ending.h"

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace Nivra {

void Ending::RemapReferences(const engine::CloneMap& map) {
    EndingPanelsManager = map.Remap(EndingPanelsManager);
    Checkerboard = map.Remap(Checkerboard);
    FinishPlane = map.Remap(FinishPlane);
    RampOrigin = map.Remap(RampOrigin);
    for (auto& h : ChestsHolders) h = map.Remap(h);
}

void Ending::Awake() { engine::DebugConsole::Main().Register("OpenChest", this, &Ending::OpenChest); }

// The console entry was registered with this object as its owner, so it has to go before the
// object does.
void Ending::OnDestroy() { engine::DebugConsole::Main().UnregisterOwner(this); }

void Ending::Start() {
    if (Nivra::EndingPanelsManager* m = EndingPanelsManager.Get()) m->Init();
}

// Uses the hop spot of the last holder in the list, and this object's own position when the list
// is empty or a handle along the way leads to nothing.
engine::Vector3 Ending::BigChestLandingPosition() const {
    if (ChestsHolders.empty()) return transform()->position();
    const ChestHolder* holder = ChestsHolders.back().Get();
    const engine::Transform* spot = holder ? holder->PlayerHopSpot.Get() : nullptr;
    return spot ? spot->position() : transform()->position();
}

void Ending::OpenChest(int stepIndex) {
    if (stepIndex < 0 || static_cast<size_t>(stepIndex) >= ChestsHolders.size()) {
        engine::Log::Warning("OpenChest> no chest holder at index " + std::to_string(stepIndex));
        return;
    }
    // A valid index whose holder or chest is gone does nothing, without a warning.
    ChestHolder* holder = ChestsHolders[static_cast<size_t>(stepIndex)].Get();
    if (Chest* chest = holder ? holder->Chest.Get() : nullptr) chest->UnlockChest(0);
}

}  // namespace Nivra
