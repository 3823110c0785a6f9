#pragma once
// One result of a 2D cast. `collider` is null for "no hit" (the hit then tests
// false). `point` lies on the collider's surface, `normal` is the surface
// normal there (unit, facing the cast shape), `centroid` is the cast shape's
// centre at the hit, `distance` = `fraction` × the cast distance. A cast that
// starts inside a collider hits it at fraction 0 with the normal opposite to
// the cast direction and the cast origin as point.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
