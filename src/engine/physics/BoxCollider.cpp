/*
 * Turns a box's local centre and size into an oriented world box, and that into an axis-aligned
 * one. Both are computed from the transform on each call, while the setters report changes through
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
}

Collider::WorldShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    WorldShape w;
    w.center = t->TransformPoint(center_);
    w.rotation = t->rotation();
    // Absolute values keep mirrored scales from giving negative extents: size 2 at scale -3 gives
    // 3.
    w.halfExtents = Vector3(std::fabs(size_.x * s.x), std::fabs(size_.y * s.y), std::fabs(size_.z * s.z)) * 0.5f;
    return w;
}

Bounds BoxCollider::bounds() const {
    WorldShape w = worldShape();
    Vector3 ax = w.rotation * Vector3(w.halfExtents.x, 0, 0);
    Vector3 ay = w.rotation * Vector3(0, w.halfExtents.y, 0);
    Vector3 az = w.rotation * Vector3(0, 0, w.halfExtents.z);
    // Summing the absolute components of the rotated half axes gives the tightest enclosing box. A
    // unit half-extent cube turned 45 degrees about z reaches about 1.414 in x and y.
    Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return Bounds(w.center, e * 2.0f);
}

}  // namespace engine
