/*
 * Switches a character between animation and physics by changing its listed rigidbodies and the
 * colliders in its hierarchy. The two states are opposites for colliders: either those on its own
 * object are enabled, or those on its children. DisableRagdoll does not touch the animator or the
 * constraints.
 */
#include "gameplay/RagdollController.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

void RagdollController::DisableRagdoll() {
    for (auto& h : Rigidbodies)
        if (engine::Rigidbody* body = h.Get()) {
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
        }
    // The search also returns colliders on this object and on inactive children, so each one is
    // set explicitly.
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(c->gameObject() == gameObject());
}

void RagdollController::EnableRagdoll(engine::Vector3 velocity) {
    // An enabled animator would go on posing the bones against the physics.
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetEnabled(false);
    for (auto& h : Rigidbodies)
        if (engine::Rigidbody* body = h.Get()) {
            // Zero clears all constraints, so the body can move and turn on every axis.
            body->SetConstraints(0);
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            // Every body gets the same velocity, so the limbs set off together.
            body->SetVelocity(velocity);
        }
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(c->gameObject() != gameObject());
}

void RagdollController::RemapReferences(const engine::CloneMap& map) {
    // Without this, a clone would switch the bodies of the character it was copied from.
    for (auto& r : Rigidbodies) r = map.Remap(r);
}

}  // namespace Nivra
