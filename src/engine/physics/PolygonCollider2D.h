#pragma once
// A polygon outline (one or more paths) in the object's local space. Each
// path is split into convex pieces (see ConvexSplit); paths are united, not
// cut out of each other. The outline may be replaced every frame; the split
// runs again at the next query. Degenerate outlines (no points yet, repeated
// or collinear points) simply have no shape.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;

    // Path 0.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::span<const Vector2> points);
    void SetPoints(std::initializer_list<Vector2> points) { SetPoints(std::span<const Vector2>(points.begin(), points.size())); }

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Growing the count adds empty paths; shrinking drops the last ones.
    void SetPathCount(int count);
    // Empty for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    // An index out of range is logged and ignored.
    void SetPath(int index, std::span<const Vector2> points);
    int GetTotalPointCount() const;

    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_{1};
};

}  // namespace engine
