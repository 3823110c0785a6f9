/*
 * Builds a box as one four-point polygon around the collider's offset, and reports size changes
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    // Written as !(hx > 0) so that NaN, which fails every comparison, is rejected too.
    if (!(hx > 0) || !(hy > 0) || !std::isfinite(hx) || !std::isfinite(hy)) return;
    Vector2 c = offset();
    ColliderShape2D s;
    s.points = {c + Vector2(-hx, -hy), c + Vector2(hx, -hy), c + Vector2(hx, hy), c + Vector2(-hx, hy)};
    out.push_back(std::move(s));
}

}  // namespace engine
