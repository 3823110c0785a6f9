/*
 * Keeps outlines as a list of paths and turns them into convex shapes on demand. Changes to the
 * paths end in ShapeChanged, and BuildShapes later reads the stored points, adding the offset on a
 * copy so the paths themselves stay unshifted.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/ConvexSplit.h"

namespace engine {

namespace {
// Handed out by reference when the wanted path does not exist, so it has to outlive the call.
const std::vector<Vector2> kNoPoints;
}

const std::vector<Vector2>& PolygonCollider2D::points() const { return paths_.empty() ? kNoPoints : paths_[0]; }

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
    // After SetPathCount(0) there is no path 0 to assign to.
    if (paths_.empty()) paths_.resize(1);
    paths_[0].assign(points.begin(), points.end());
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count becomes 0; cast to size_t it would ask for an enormous size.
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return kNoPoints;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        Log::Error("PolygonCollider2D.SetPath: path " + std::to_string(index) + " out of range on '" + name() + "'");
        return;
    }
    paths_[static_cast<size_t>(index)].assign(points.begin(), points.end());
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t n = 0;
    for (const auto& p : paths_) n += p.size();
    return static_cast<int>(n);
}

// Appends to out and keeps what it already holds. One path may add several shapes.
void PolygonCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    Vector2 off = offset();
    std::vector<Vector2> moved;
    for (const auto& path : paths_) {
        // Fewer than three points enclose no area.
        if (path.size() < 3) continue;
        moved.assign(path.begin(), path.end());
        for (Vector2& p : moved) p = p + off;
        for (auto& part : ConvexSplit::Split(moved, ColliderShape2D::kMaxVertices)) {
            ColliderShape2D s;
            s.points = std::move(part);
            out.push_back(std::move(s));
        }
    }
}

}  // namespace engine
