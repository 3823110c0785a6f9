/*
 * Holds a body's settings and passes them, along with forces and velocities, to the 3D world while
 * the component is active and enabled. Settings are stored even when it is not, whereas forces and
 * velocities set then are dropped. Position and rotation go through the transform instead.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/scene/Transform.h"

namespace engine {

// Copies settings only. Velocity is held by the world for each body, so a copy does not take it
// over.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      continuous_(o.continuous_),
      constraints_(o.constraints_) {}

Rigidbody::~Rigidbody() { PhysicsWorld3D::ReleaseBody(this); }

// Call after storing the new value. While inactive nothing is sent, so the world is not told until
// OnEnable registers the body.
void Rigidbody::Changed() {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().BodyChanged(this);
}

void Rigidbody::SetMass(float m) {
    // Written as !(m > 0) so that NaN is refused too; m <= 0 would let it through this test.
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Error("Rigidbody.mass must be above zero on '" + name() + "'");
        return;
    }
    mass_ = m;
    Changed();
}

void Rigidbody::SetDrag(float d) {
    // Negative or non-finite drag becomes 0 rather than being refused as a bad mass is.
    drag_ = std::isfinite(d) ? std::max(d, 0.0f) : 0.0f;
    Changed();
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::isfinite(d) ? std::max(d, 0.0f) : 0.0f;
    Changed();
}

void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    Changed();
}

void Rigidbody::SetIsKinematic(bool k) {
    // Setting the same value again must not report a change, because a changed kinematic flag
    // makes the world rebuild the body.
    if (k == isKinematic_) return;
    isKinematic_ = k;
    Changed();
}

void Rigidbody::SetConstraints(int flags) {
    // Drops bits outside FreezeAll: 3 is stored as 2, FreezePositionX.
    constraints_ = flags & FreezeAll;
    Changed();
}

void Rigidbody::SetContinuous(bool c) {
    continuous_ = c;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    return isActiveAndEnabled() ? PhysicsWorld3D::Main().GetVelocity(this) : Vector3::zero();
}
void Rigidbody::SetVelocity(Vector3 v) {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().SetVelocity(this, v);
}
Vector3 Rigidbody::angularVelocity() const {
    return isActiveAndEnabled() ? PhysicsWorld3D::Main().GetAngularVelocity(this) : Vector3::zero();
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().SetAngularVelocity(this, w);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::MovePosition(Vector3 p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(Quaternion q) { transform()->SetRotation(q); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().ApplyForce(this, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().ApplyTorque(this, torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 at, float radius, float upwardsModifier, ForceMode mode) {
    // The lowered centre is used for distance and falloff as well as direction. With force 100,
    // radius 4, upwardsModifier 1 and a body 1 above the blast, the distance is 2, the scale 0.5
    // and the push 50 straight up.
    Vector3 centre = at - Vector3(0, upwardsModifier, 0);
    Vector3 d = position() - centre;
    float dist = d.Magnitude();
    if (radius > 0 && dist > radius) return;
    float scale = radius > 0 ? 1.0f - dist / radius : 1.0f;
    // At the centre itself there is no direction to normalise, so the push goes up instead of
    // dividing by zero.
    Vector3 dir = dist > 1e-6f ? d * (1.0f / dist) : Vector3::up();
    AddForce(dir * (force * scale), mode);
}

void Rigidbody::WakeUp() {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().SetActive(this, true);
}
void Rigidbody::Sleep() {
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().SetActive(this, false);
}
bool Rigidbody::IsSleeping() const { return isActiveAndEnabled() && PhysicsWorld3D::Main().IsSleeping(this); }

void Rigidbody::OnEnable() { PhysicsWorld3D::Main().EnableBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld3D::Main().DisableBody(this); }

}  // namespace engine
