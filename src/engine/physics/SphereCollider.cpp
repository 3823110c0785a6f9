/*
 * Derives the sphere's world placement from its transform on each call, so the bounds follow
 * movement and scaling without a cache.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

Collider::WorldShape SphereCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    WorldShape w;
    w.center = t->TransformPoint(center_);
    w.rotation = t->rotation();
    // Absolute values keep mirrored scales positive: radius 0.5 under scale (1, -3, 2) becomes
    // 1.5.
    w.radius = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    w.halfExtents = Vector3(w.radius, w.radius, w.radius);
    return w;
}

Bounds SphereCollider::bounds() const {
    WorldShape w = worldShape();
    // Doubled to pass the full edge length: radius 1.5 gives 3.
    return Bounds(w.center, Vector3(w.radius, w.radius, w.radius) * 2.0f);
}

}  // namespace engine
