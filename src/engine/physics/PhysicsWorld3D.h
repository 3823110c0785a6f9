#pragma once
// The 3D world behind Physics, Rigidbody, the colliders and joints: a
// rigid-body simulation (the collision library's discrete dynamics world)
// stepped once per fixed step. Static colliders follow their transforms
// lazily (a transform version check before each step or query); bodies are
// rebuilt only when their shapes, mass or kinematic flag change. Contacts
// that start or end in a step are reported to ICollisionListener components.
// Main thread only. Nothing is created until the first 3D component.
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Joint;

class PhysicsWorld3D {
public:
    // Bullet keeps contact points a little apart; closer than this counts as touching.
    static constexpr float kTouchDistance = 0.01f;
    // Collision margin of box shapes (thinner boxes get half their thickness).
    static constexpr float kBoxMargin = 0.04f;

    static PhysicsWorld3D& Main();
    static bool Exists();
    // Steps the world when it exists.
    static void StepIfCreated(float dt);
    // Safe at any time, also after the world is gone.
    static void ReleaseCollider(Collider* c);
    static void ReleaseBody(Rigidbody* b);
    static void ReleaseJoint(Joint* j);

    void EnableCollider(Collider* c);
    void DisableCollider(Collider* c);
    void ColliderChanged(Collider* c);
    void EnableBody(Rigidbody* b);
    void DisableBody(Rigidbody* b);
    void BodyChanged(Rigidbody* b);
    void EnableJoint(Joint* j);
    void DisableJoint(Joint* j);
    void JointChanged(Joint* j);

    // Brings the world up to date with transforms and settings.
    void Sync();
    void Step(float dt);

    // Oriented-box and sphere overlaps, exact, appended in creation order.
    void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int layerMask,
                    std::vector<Collider*>& out);
    void OverlapSphere(Vector3 center, float radius, int layerMask, std::vector<Collider*>& out);

    // Body state (the body is built first when it is due).
    Vector3 GetVelocity(const Rigidbody* b);
    void SetVelocity(Rigidbody* b, Vector3 v);
    Vector3 GetAngularVelocity(const Rigidbody* b);
    void SetAngularVelocity(Rigidbody* b, Vector3 w);
    void ApplyForce(Rigidbody* b, Vector3 force, ForceMode mode);
    void ApplyTorque(Rigidbody* b, Vector3 torque, ForceMode mode);
    void SetActive(Rigidbody* b, bool awake);
    bool IsSleeping(const Rigidbody* b);
    void Teleport(Rigidbody* b, Vector3 p, Quaternion q);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);

    size_t bodyCount() const;
    size_t staticColliderCount() const;
    size_t jointCount() const;

    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;
    ~PhysicsWorld3D();

private:
    struct Impl;
    PhysicsWorld3D();
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
