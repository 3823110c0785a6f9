/*
 * Builds query shapes from a centre and sizes, replacing non-finite sizes and angles with 0 and
 * dropping the sign of sizes.
 */
#include "engine/physics/QueryShape2D.h"

#include <cmath>

namespace engine {

QueryShape2D QueryShape2D::Circle(Vector2 center, float radius) {
    QueryShape2D q;
    q.center = center;
    q.count = 1;
    q.corners[0] = Vector2::zero();
    // A radius of -2 gives 2; NaN or infinity gives a bare point.
    q.radius = std::isfinite(radius) ? std::fabs(radius) : 0.0f;
    return q;
}

QueryShape2D QueryShape2D::Box(Vector2 center, Vector2 size, float angleDegrees) {
    QueryShape2D q;
    q.center = center;
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    if (!std::isfinite(hx)) hx = 0;
    if (!std::isfinite(hy)) hy = 0;
    float a = std::isfinite(angleDegrees) ? angleDegrees * 3.14159265358979323846f / 180.0f : 0.0f;
    float c = std::cos(a), s = std::sin(a);
    const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    // Turns each corner about the centre: size (2, 4) at 90 degrees takes corner (1, 2) to about
    // (-2, 1).
    for (int i = 0; i < 4; ++i) q.corners[static_cast<size_t>(i)] = {c * local[i].x - s * local[i].y, s * local[i].x + c * local[i].y};
    q.count = 4;
    q.radius = 0;
    return q;
}

}  // namespace engine
