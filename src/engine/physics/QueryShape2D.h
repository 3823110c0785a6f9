#pragma once
// The moving or probing shape of a Physics2D query: a convex polygon of up to
// four corners (a box) or a point with a radius (a circle), around `center`.
#include <array>

#include "engine/math/Vector2.h"

namespace engine {

struct QueryShape2D {
    Vector2 center;
    std::array<Vector2, 4> corners{};  // relative to center
    int count = 1;
    float radius = 0;

    static QueryShape2D Circle(Vector2 center, float radius);
    // `angleDegrees` turns the box counter-clockwise.
    static QueryShape2D Box(Vector2 center, Vector2 size, float angleDegrees);
};

}  // namespace engine
