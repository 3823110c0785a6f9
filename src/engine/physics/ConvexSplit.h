#pragma once
// Splits a simple polygon into convex parts of at most `maxVertices` corners:
// ear clipping into triangles, then Hertel-Mehlhorn merging of neighbours
// while the union stays convex. The parts cover the polygon exactly (never
// its hull), so the areas add up to the polygon's.
//
// Degenerate input never fails: points that are not finite, repeated points
// and collinear corners are dropped; fewer than three corners or no area gives
// no parts. Either winding is accepted; parts come out counter-clockwise. A
// self-crossing outline still gives parts (of its loops) rather than nothing.
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class ConvexSplit {
public:
    // Corners closer than this count as one point.
    static constexpr float kWeldDistance = 1e-5f;
    // Area below which a polygon or a part counts as empty.
    static constexpr float kMinArea = 1e-9f;

    static std::vector<std::vector<Vector2>> Split(std::span<const Vector2> points, int maxVertices);

    // Positive for counter-clockwise outlines.
    static float SignedArea(std::span<const Vector2> points);
    static bool IsConvex(std::span<const Vector2> ccwPoints);
    // The outline with duplicates and collinear corners removed, counter-clockwise;
    // empty when fewer than three corners or no area remain.
    static std::vector<Vector2> Clean(std::span<const Vector2> points);
};

}  // namespace engine
