#pragma once
// What a 3D collision callback receives, seen from the receiving side:
// `collider`/`rigidbody` are the other side's, `thisCollider` is ours.
// `relativeVelocity` is our velocity minus the other's just before the step
// in which they touched (its length is the impact speed). The pointers are
// valid for the call.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other side towards ours
    float separation = 0;
};

struct Collision {
    Collider* collider = nullptr;
    Collider* thisCollider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
