/*
 * Swings the arm by chaining angle tweens: each one that completes starts the next toward the
 * other side. Separately, the frame update searches for ramps around the weight and either pauses
 * the running tween or breaks what it finds. A paused tween cannot complete, so the chain stands
 * still until RestartMovement plays it again.
 */
#include "gameplay/BalancingBoulder.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/Ease.h"
#include "gameplay/ObstacleMotion.h"
#include "gameplay/Ramp.h"

namespace Nivra {

namespace {
constexpr float kLeftSplit = 0.5f;
}

void BalancingBoulder::RemapReferences(const engine::CloneMap& map) {
    AxeRoot = map.Remap(AxeRoot);
    SphereOrigin = map.Remap(SphereOrigin);
}

void BalancingBoulder::Start() { Swing(engine::Random::value() > kLeftSplit); }

// The first swing leaves from angle 0 and covers 45 degrees; later ones cross 90 in the same
// MoveDuration.
void BalancingBoulder::Swing(bool left) {
    engine::Transform* root = AxeRoot.Get();
    if (!root) return;
    _left = left;
    // The tween holds a handle, so an arm destroyed in mid-swing is skipped instead of
    // dereferenced.
    engine::Handle<engine::Transform> arm(root);
    _movingTween = TweenAngle(
                       _angle, left ? -kSwingAngle : kSwingAngle, MoveDuration,
                       [arm](float a) {
                           if (engine::Transform* t = arm.Get()) t->SetLocalRotation(engine::Quaternion::Euler(0, 0, a));
                       },
                       root, Life())
                       .SetEase(engine::Ease::InOutQuad);
    _movingTween.OnComplete([this] { Swing(!_left); });
}

void BalancingBoulder::Update() {
    const engine::Transform* weight = SphereOrigin.Get();
    if (!weight) return;
    for (engine::Collider2D* collider : RampCollidersAround(weight->position(), kRampReach)) {
        if (CanNivra) {
            _movingTween.Pause();
            continue;
        }
        if (Ramp* ramp = collider->GetComponent<Ramp>()) ramp->Explode();
        PlayObstacleSoundOnce("IceBreak", kBreakVolume, engine::Random::Range(kBreakMinPitch, kBreakMaxPitch),
                              kBreakMinDelay);
    }
}

void BalancingBoulder::RestartMovement() {
    if (_movingTween.IsActive() && !_movingTween.IsPlaying()) _movingTween.Play();
}

}  // namespace Nivra
