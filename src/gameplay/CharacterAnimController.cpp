/*
 * Reacts to the animator's callbacks and clip events on behalf of the character. TogglePointing
 * tweens IkOverrideStrength, and the IK callback subscribed in Awake hands that strength to the
 * animator as the left hand's weight. Dig events are handled here, while other events go on to the
 * CharacterController above. ActiveRagdoll switches the animator off and leaves the bodies to
 * physics.
 */
#include "gameplay/CharacterAnimController.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/TweenManager.h"
#include "gameplay/CharacterController.h"

namespace Nivra {

using engine::Vector3;

void CharacterAnimController::Awake() {
    if (engine::Animator* a = Anim.Get()) Subscribe(a->onAnimatorIK, [this](int layer) { SetIKGoal(layer); });
}

void CharacterAnimController::Start() {
    ToggleIceAxes(false);
    pointingTween = {};
}

void CharacterAnimController::ToggleIceAxes(bool state) {
    // Zeroing the local pose makes the axe take on its socket's pose exactly. With no socket it
    // keeps its parent and is zeroed there.
    auto place = [](engine::Transform* axe, engine::Transform* socket) {
        if (!axe) return;
        axe->gameObject()->SetActive(true);
        if (socket) axe->SetParent(socket, false);
        axe->SetLocalPosition(Vector3::zero());
        axe->SetLocalEulerAngles(Vector3::zero());
    };
    place(IceAxeLeft.Get(), (state ? IceAxeLeftPos : IceAxeLeftRecoverPos).Get());
    place(IceAxeRight.Get(), (state ? IceAxeRightPos : IceAxeRightRecoverPos).Get());
}

void CharacterAnimController::TogglePointing(bool state) {
    // Repeated calls with the same state return here, so calling this every frame does not restart
    // the tween.
    if (state == _isPointing) return;
    _isPointing = state;
    pointingTween.Kill();
    // Starts from the strength reached so far: reversed at 0.4, the arm lowers from 0.4 without a
    // jump.
    pointingTween = engine::TweenManager::Main().Value(
        IkOverrideStrength, state ? 1.0f : 0.0f, kPointingSeconds, [this](float v) { IkOverrideStrength = v; }, this,
        Life());
}

void CharacterAnimController::SetIKGoal(int layer) {
    engine::Animator* a = Anim.Get();
    if (!a) return;
    (void)layer;
    a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, IkOverrideStrength);
    // With no rotation weight, only the hand's position is steered.
    a->SetIKRotationWeight(engine::AvatarIKGoal::LeftHand, 0);
    // The goal keeps the target's height and sits a little in front of the
    // character toward it, so the arm points at the cursor from the shoulder.
    const Vector3 self = transform()->position();
    Vector3 goal = self;
    if (engine::Transform* t = TargetPos.Get()) {
        const Vector3 target = t->position();
        // For a target at (4, 6, 9) and a character at z 0 the goal is (4, 6, 0). Without a target
        // the goal is the character's own position.
        goal = Vector3(target.x, target.y, self.z);
    }
    a->SetIKPosition(engine::AvatarIKGoal::LeftHand, goal);
    a->SetIKRotation(engine::AvatarIKGoal::LeftHand, engine::Quaternion::identity());
}

void CharacterAnimController::SpawnFX_Dig() {
    engine::GameObject* fx = FX_Dig.Get();
    engine::Transform* at = FXPos.Get();
    if (!fx || !at) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(fx, at->position(), engine::Quaternion::identity());
    if (!copy) return;
    // The copy is activated before playing, in case the template is kept inactive.
    copy->SetActive(true);
    if (auto* ps = copy->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
    engine::Object::Destroy(copy, 2);
}

void CharacterAnimController::Run() {
    if (auto* c = GetComponentInParent<CharacterController>()) c->SetState(CharacterState::Walking);
}

void CharacterAnimController::OnAnimationEvent(std::string_view name) {
    if (name == kDigEvent) {
        SpawnFX_Dig();
        return;
    }
    if (auto* c = GetComponentInParent<CharacterController>()) c->OnAnimationEvent(name);
}

void CharacterAnimController::ActiveRagdoll(bool withforce) {
    // The animator is turned off first so that it does not pose the bones against the physics.
    if (engine::Animator* a = Anim.Get()) a->SetEnabled(false);
    _ragdoll = true;
    for (auto& h : Rigids) {
        engine::Rigidbody* body = h.Get();
        if (!body) continue;
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        // Clearing the velocity gives each body the same start before the push, which is (4, 4, 0)
        // with the default direction and force.
        body->SetVelocity(Vector3::zero());
        if (withforce) body->AddForce(ExplosionDirection * ExplosionForce, engine::ForceMode::Impulse);
    }
    // The wings go to rest with the character's own state change (not falling).
}

void CharacterAnimController::RemapReferences(const engine::CloneMap& map) {
    Anim = map.Remap(Anim);
    TargetPos = map.Remap(TargetPos);
    FXPos = map.Remap(FXPos);
    IceAxeLeft = map.Remap(IceAxeLeft);
    IceAxeRight = map.Remap(IceAxeRight);
    IceAxeLeftPos = map.Remap(IceAxeLeftPos);
    IceAxeRightPos = map.Remap(IceAxeRightPos);
    IceAxeLeftRecoverPos = map.Remap(IceAxeLeftRecoverPos);
    IceAxeRightRecoverPos = map.Remap(IceAxeRightRecoverPos);
    // Rewritten in place, so a clone's ragdoll acts on its own bodies.
    for (auto& r : Rigids) r = map.Remap(r);
}

}  // namespace Nivra
