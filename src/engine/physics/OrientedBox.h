#pragma once
// A box with a placement in 3D: centre, rotation and half size. Exact
// intersection tests (separating axes) for the 3D overlap queries.
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct OrientedBox {
    Vector3 center;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;

    // Touching counts.
    bool Intersects(const OrientedBox& other) const;
    bool IntersectsSphere(Vector3 sphereCenter, float radius) const;
    bool Contains(Vector3 point) const;
    Bounds bounds() const;
};

}  // namespace engine
