/*
 * Connects a 2D collider to PhysicsWorld2D, which answers its bounds, shape count and point
 * queries and is told of enabling, disabling and shape changes.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), isTrigger_(other.isTrigger_), slot_(-1) {}

Collider2D::~Collider2D() {
    // The IsAlive test comes before Main(), so a collider that outlives the world doesn't call
    // into it.
    if (slot_ >= 0 && PhysicsWorld2D::IsAlive()) PhysicsWorld2D::Main().Release(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

Bounds Collider2D::bounds() const { return PhysicsWorld2D::Main().BoundsOf(this); }
int Collider2D::shapeCount() const { return PhysicsWorld2D::Main().ShapeCountOf(this); }
bool Collider2D::OverlapPoint(Vector2 p) const { return PhysicsWorld2D::Main().OverlapPoint(this, p); }

void Collider2D::OnEnable() { PhysicsWorld2D::Main().Enable(this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Main().Disable(this); }
void Collider2D::ShapeChanged() { PhysicsWorld2D::Main().ShapeChanged(this); }

}  // namespace engine
