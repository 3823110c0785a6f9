/*
 * Describes a circle as a single point at the offset plus a radius, and reports radius changes
 * through ShapeChanged. A NaN or infinite radius or offset adds no shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    float r = std::fabs(radius_);
    Vector2 c = offset();
    if (!std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y)) return;
    ColliderShape2D s;
    s.points = {c};
    s.radius = r;
    out.push_back(std::move(s));
}

}  // namespace engine
