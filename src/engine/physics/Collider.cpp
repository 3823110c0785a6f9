/*
 * Forwards a 3D collider's enabling, disabling, changes and destruction to PhysicsWorld3D, keeping
 * only the trigger flag itself.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() { PhysicsWorld3D::ReleaseCollider(this); }

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again returns early, so the world isn't notified for nothing.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Searched on each call rather than cached, so re-parenting needs no update here.
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

void Collider::OnEnable() { PhysicsWorld3D::Main().EnableCollider(this); }
void Collider::OnDisable() { PhysicsWorld3D::Main().DisableCollider(this); }
void Collider::ShapeChanged() { PhysicsWorld3D::Main().ColliderChanged(this); }

}  // namespace engine
