/*
 * Keeps the ordered list of tutorial zones and passes clip requests to the pop-up. Reset rebuilds
 * the list from the objects below the manager and must run before PrepareVideo or CurrentTutoZone
 * can find a zone. A clip is chosen by zone index in PrepareVideo, and a later ShowVideo opens it.
 */
#include "ui/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/GameController.h"
#include "gameplay/TutoZone.h"
#include "services/SimpleSoundManager.h"
#include "ui/tutorial/TutoPopUp.h"

namespace Nivra {

namespace {
TutorialManager* s_instance = nullptr;

// Walks the tree depth first, adding a zone before the zones below it. Zones made by BuildZones
// are direct children, so their order follows the order of creation.
void CollectZones(engine::Transform* t, std::vector<engine::Handle<TutoZone>>& out) {
    for (engine::Transform* child : t->children()) {
        if (TutoZone* zone = child->gameObject()->GetComponent<TutoZone>()) out.emplace_back(zone);
        CollectZones(child, out);
    }
}
}  // namespace

TutorialManager* TutorialManager::Instance() { return s_instance; }

void TutorialManager::Awake() { s_instance = this; }

void TutorialManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

// Compares the stored Index rather than using it as a position, so no range check is needed. Reset
// numbers zones from 0, so the initial -1 matches none of them.
TutoZone* TutorialManager::CurrentTutoZone() const {
    for (const auto& z : TutoZones)
        if (TutoZone* zone = z.Get(); zone && zone->Index == _lastTutoEncountered) return zone;
    return nullptr;
}

void TutorialManager::Reset(bool tutoLevel) {
    engine::Log::Info("Tutorial manager reseted");
    // The list is cleared before collecting; otherwise a second Reset would list each zone twice
    // and shift the numbers.
    TutoZones.clear();
    CollectZones(transform(), TutoZones);
    for (size_t i = 0; i < TutoZones.size(); ++i) {
        TutoZone* zone = TutoZones[i].Get();
        zone->gameObject()->SetActive(tutoLevel);
        // LastTuto is cleared on every zone, since the last one may differ from the previous
        // round. Three zones get Index 0, 1 and 2, and only the zone with 2 is then marked as
        // last.
        zone->LastTuto = false;
        zone->Index = static_cast<int>(i);
    }
    if (!TutoZones.empty()) TutoZones.back()->LastTuto = true;
    SetTutoFinished(!tutoLevel);
    // The class name is qualified because the member TutoPopUp hides it inside this class.
    if (Nivra::TutoPopUp* popUp = TutoPopUp.Get()) popUp->gameObject()->SetActive(tutoLevel);
}

void TutorialManager::SetTutoFinished(bool finished) {
    TutoFinished = finished;
    // The drawing keeps its own copy of the flag, so changing TutoFinished directly would leave
    // the two out of step.
    if (GameController* game = GameController::Instance()) game->Drawing().TutoFinished = finished;
}

void TutorialManager::PrepareVideo(int tutoIndex) {
    engine::Log::Info("Prepare Video for tuto #" + std::to_string(tutoIndex));
    // The last test catches a handle whose zone no longer exists although its slot is still in the
    // list.
    if (tutoIndex < 0 || static_cast<size_t>(tutoIndex) >= TutoZones.size() || !TutoZones[tutoIndex]) {
        engine::Log::Warning("TutorialManager> no zone " + std::to_string(tutoIndex) + " to prepare a clip for");
        return;
    }
    if (Nivra::TutoPopUp* popUp = TutoPopUp.Get()) popUp->PrepareVideo(TutoZones[tutoIndex]->Clip);
}

void TutorialManager::ShowVideo(const std::string& clip, bool afterFail, AfterVideoDelegate callback) {
    (void)clip;
    if (SimpleSoundManager* sounds = SimpleSoundManager::Instance()) sounds->Play("Tuto", false, 1, 1);
    if (Nivra::TutoPopUp* popUp = TutoPopUp.Get()) {
        popUp->ShowVideo(afterFail, std::move(callback));
    } else {
        engine::Log::Warning("TutorialManager> no clip pop-up: the step goes on without its clip");
        // The callback is run here because no pop-up will ever close and run it; without this the
        // caller would wait forever.
        if (callback) callback();
    }
}

// Returns the first skin with exactly this name, skipping empty entries, or null if there is none.
// The shop list keeps ownership, so the caller must not delete the result.
const CharacterSkinObject* TutorialManager::GetCharacterSkinByName(const std::string& name) const {
    const GameController* game = GameController::Instance();
    if (!game) return nullptr;
    for (const auto& skin : game->ShopItems.CharacterSkins)
        if (skin && skin->Name == name) return skin.get();
    return nullptr;
}

const RampSkinObject* TutorialManager::GetRampSkinByName(const std::string& name) const {
    const GameController* game = GameController::Instance();
    if (!game) return nullptr;
    for (const auto& skin : game->ShopItems.RampSkins)
        if (skin && skin->Name == name) return skin.get();
    return nullptr;
}

}  // namespace Nivra
