/*
 * Runs an ice cube from idle spin to pickup. OnTouched stores the character and AttractToPlayer
 * starts the flight, whose callbacks supply the moving goal and later call Gain for the reward.
 * Liveness and death are checked again at each stage because the character can change in between.
 * The sound pitch lives in statics, so pickups of different cubes form one chain.
 */
#include "gameplay/Collectible.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CharacterController.h"
#include "gameplay/PickupFlight.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

float Collectible::_lastCollect = 0;
float Collectible::_collectPitch = Collectible::kBasePitch;

void Collectible::SetColor(engine::Color color) {
    _cubeColor = color;
    RefreshCubeColor();
}

// The colour stays in _cubeColor when no renderer is set, and OnEnable runs this again to apply
// it.
void Collectible::RefreshCubeColor() {
    engine::MeshRenderer* renderer = CubeRenderer.Get();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", _cubeColor);
    renderer->SetPropertyBlock(block);
}

// Points a clone's handles at its own parts; otherwise it would spin and recolour those of the
// object it was copied from.
void Collectible::RemapReferences(const engine::CloneMap& map) {
    CubeRenderer = map.Remap(CubeRenderer);
    Root = map.Remap(Root);
    FX = map.Remap(FX);
    Trail = map.Remap(Trail);
}

void Collectible::Start() {
    if (engine::Transform* root = Root.Get())
        root->SetLocalEulerAngles(engine::Vector3(0, engine::Random::value() * 360, 0));
    if (engine::TrailRenderer* trail = Trail.Get()) trail->gameObject()->SetActive(false);
}

void Collectible::Update() {
    if (engine::Transform* root = Root.Get())
        root->Rotate(engine::Vector3(0, RotSpeed * engine::Time::deltaTime(), 0));
}

float Collectible::NextCollectPitch(float now) {
    // Example: pickups at 1.0, 1.3, 1.35 and 2.1 s give 0.8, 0.9, 0.9 and 0.8. The third comes
    // under 0.1 s after the second and keeps the pitch, the fourth comes after more than 0.6 s and
    // resets it.
    if (now > _lastCollect + kPitchResetSeconds)
        _collectPitch = kBasePitch;
    else if (now > _lastCollect + kPitchStepSeconds)
        _collectPitch = std::min(_collectPitch + kPitchStep, kMaxPitch);
    // Updated on every call, even when the pitch stays, so the gap is measured from the latest
    // pickup and not from the latest step.
    _lastCollect = now;
    return _collectPitch;
}

void Collectible::OnTouched(CharacterController* character) {
    // A cube is taken once: a second contact during its flight changes nothing.
    if (!character || _attracted) return;
    _target = character;
    AttractToPlayer();
}

void Collectible::AttractToPlayer() {
    CharacterController* target = _target.Get();
    // Returning before _attracted is set leaves the cube open to a later touch.
    if (!target || target->IsDead()) return;
    _attracted = true;
    if (engine::TrailRenderer* trail = Trail.Get()) trail->gameObject()->SetActive(true);
    // The callbacks run after this call has returned, so they hold a handle and look the cube up
    // each time instead of keeping a raw pointer.
    engine::Handle<Collectible> self(this);
    PickupFlight::Start(
        *this,
        [self]() -> std::optional<engine::Vector3> {
            Collectible* c = self.Get();
            CharacterController* who = c ? c->_target.Get() : nullptr;
            if (!who) return std::nullopt;
            if (IceCube* ice = who->IceBucket.Get())
                if (engine::Transform* top = ice->MaxIceCubePos.Get()) return top->position();
            // Without an ice stack or its top marker, the goal is one unit above the character's
            // origin.
            return who->transform()->position() + engine::Vector3(0, 1, 0);
        },
        [self] {
            if (Collectible* c = self.Get()) c->Gain();
        });
}

void Collectible::Gain() {
    CharacterController* target = _target.Get();
    GameController* game = GameController::Instance();
    // This comes before the pitch rule, so a refused pickup does not advance the sound chain. A
    // missing game controller does not block the gain.
    if (!target || target->IsDead() || (game && game->EndReached)) return;
    const float pitch = NextCollectPitch(engine::Time::time());
    if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->PlayOnce("Collect", false, 0.2f, pitch, 0.1f);
    if (IceCube* ice = target->IceBucket.Get()) ice->IncreaseCapacity(IsBonus);
    if (game) game->TriggerHaptics(HapticTypes::ImpactLight);
    if (game) game->IncrementDailyMissions(DailyMissionGoal::CollectXIceCubes, 1);
    if (engine::GameObject* fx = FX.Get()) fx->SetActive(false);
    if (engine::TrailRenderer* trail = Trail.Get()) trail->emitting = false;
    PickupFlight::Shrink(*this);
}

}  // namespace Nivra
