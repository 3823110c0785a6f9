#pragma once
// One convex piece of a 2D collider in the collider object's local space
// (offset applied): up to kMaxVertices corners, or one centre point with a
// radius for a circle. Colliders describe themselves with these; the physics
// world moves them into the world.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct ColliderShape2D {
    // The collision library's polygon limit (its b2_maxPolygonVertices).
    static constexpr int kMaxVertices = 8;

    std::vector<Vector2> points;
    float radius = 0;
};

}  // namespace engine
