/*
 * Turns a character's contact into a death or, on the tutorial level, a respawn. Contacts that do
 * not count are rejected first, before any effect or event. The spike effect and the playerDied
 * event are common to both outcomes; after them the code branches on the kind of level.
 */
#include "gameplay/LethalObstacle.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "frame/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/TutoZone.h"
#include "ui/tutorial/TutorialManager.h"
#include "services/TrackingManager.h"

namespace Nivra {

void LethalObstacle::RemapReferences(const engine::CloneMap& map) { FX_Spike = map.Remap(FX_Spike); }

bool LethalObstacle::OnCharacterContact(CharacterController* character) {
    // A character that is not a PlayerController casts to null and is ignored by the check below.
    auto* player = dynamic_cast<PlayerController*>(character);
    GameController* game = GameController::Instance();
    if (!player || player->IsInvicible || player->IsDead() || !game || !game->IsLevelPlaying) return false;

    if (const engine::GameObject* fx = FX_Spike.Get()) {
        const engine::Vector3 angles = fx->transform()->localEulerAngles();
        // The effect keeps its own x and y angles, while z is replaced by kFXTilt.
        engine::GameObject* spawned = engine::GameObject::Instantiate(
            fx, player->transform()->position(), engine::Quaternion::Euler(angles.x, angles.y, kFXTilt));
        if (spawned) {
            spawned->SetActive(true);
            engine::Handle<engine::GameObject> h(spawned);
            // The call holds just a handle to the effect and nothing of this obstacle, so it can
            // run after the obstacle is gone.
            engine::DelayedCalls::Main().Call(kFXSeconds, [h] {
                if (engine::GameObject* go = h.Get()) engine::Object::Destroy(go);
            });
        }
    }
    TrackingManager::LogAppEvent("playerDied", std::nullopt, TrackingManager::Dimensions{{"Reason", GPEName}});

    NivraSave* save = GameController::GameSave();
    if (!game->IsTutoLevel()) {
        player->Die();
        game->LevelFailed();
        if (save && save->NeverDied) {
            const int level = save->LevelIdx;
            TrackingManager::LogAppEvent("firstDeath", static_cast<float>(level),
                                         TrackingManager::Dimensions{{"Level", std::to_string(level)}});
            // Cleared and saved at once, so later deaths on this save do not send firstDeath
            // again.
            save->NeverDied = false;
            game->SaveGame();
        }
        return true;
    }
    // The tutorial does not kill: back before the last step entered, walking.
    TutorialManager* tutorial = TutorialManager::Instance();
    const TutoZone* current = tutorial ? tutorial->CurrentTutoZone() : nullptr;
    TrackingManager::LogAppEvent("tutoFailed", std::nullopt,
                                 TrackingManager::Dimensions{{"TutoIndex", std::to_string(current ? current->Index : -1)}});
    // The tutorial zones are left and reset before the player is moved back.
    if (TutoZone* waiting = game->CurrentTutoZone.Get()) waiting->LeaveAfterDeath();
    if (TutoZone* previous = game->PreviousTutoZone.Get()) previous->Reset();
    // Before any step, the last safe cell.
    const engine::Vector3 at = current ? current->transform()->position() - engine::Vector3(kTutoRespawnBack, 0, 0)
                                       : game->ComputeRespawnSafeSpot() + engine::Vector3(4 - kTutoRespawnBack, 0, 0);
    // A current step at x 20 puts the player at 17.5. Without one, the offset from the safe spot
    // is 4 - 2.5 = 1.5.
    game->RespawnPlayer(at, false, false);
    game->ClearRamps();
    return true;
}

}  // namespace Nivra
