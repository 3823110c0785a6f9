/*
 * Spins a pickup and, on its first touch, sends it to the character that touched it. OnTouched
 * stores the target, AttractToPlayer starts the flight, and the flight's second callback runs
 * Gain, which credits the key. Both callbacks reach the key through a handle, so they do nothing
 * once it is destroyed.
 */
#include "gameplay/Key.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CharacterController.h"
#include "gameplay/PickupFlight.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

void Key::RemapReferences(const engine::CloneMap& map) { Trail = map.Remap(Trail); }

void Key::Start() {
    transform()->SetLocalEulerAngles(engine::Vector3(0, engine::Random::value() * 360, 0));
    if (engine::TrailRenderer* trail = Trail.Get()) trail->gameObject()->SetActive(false);
}

// RotSpeed is in degrees per second: at 5 a full turn takes 72 seconds.
void Key::Update() { transform()->Rotate(engine::Vector3(0, RotSpeed * engine::Time::deltaTime(), 0)); }

void Key::OnTouched(CharacterController* character) {
    if (!character || _isAttracted) return;
    // Set before the flight starts, so a second contact cannot start another flight and credit the
    // key twice.
    _isAttracted = true;
    _target = character;
    AttractToPlayer();
}

void Key::AttractToPlayer() {
    CharacterController* target = _target.Get();
    if (!target || target->IsDead()) return;
    if (engine::TrailRenderer* trail = Trail.Get()) trail->gameObject()->SetActive(true);
    engine::Handle<Key> self(this);
    PickupFlight::Start(
        *this,
        [self]() -> std::optional<engine::Vector3> {
            Key* k = self.Get();
            CharacterController* who = k ? k->_target.Get() : nullptr;
            if (!who) return std::nullopt;
            return who->transform()->position() + engine::Vector3(0, 1, 0);
        },
        [self] {
            if (Key* k = self.Get()) k->Gain();
        });
}

void Key::Gain() {
    CharacterController* target = _target.Get();
    GameController* game = GameController::Instance();
    // Checked again because the character can die or reach the end during the flight. Without a
    // GameController the key still shrinks and plays its effects, but nothing is credited.
    if (!target || target->IsDead() || (game && game->EndReached)) return;
    if (game) {
        game->TriggerHaptics(HapticTypes::ImpactLight);
        // Saved before the flight: quitting while it flies keeps the key.
        game->GainKey(1);
        game->FlyKey(0, kFlyToHudSeconds);
        game->GotKeyThisLevel = true;
        game->IncrementDailyMissions(DailyMissionGoal::CollectXKeys, 1);
    }
    if (engine::TrailRenderer* trail = Trail.Get()) trail->emitting = false;
    PickupFlight::Shrink(*this);
    target->SpawnKeyFX();
    if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->Play("GetKey", false, 0.5f, 1);
}

}  // namespace Nivra
