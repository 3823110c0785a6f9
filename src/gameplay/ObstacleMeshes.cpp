/*
 * Builds the obstacle shapes in code and keeps each finished mesh in a static, so later calls hand
 * out the same object. A shape is put together in a Prism: caps from convex pieces, walls from the
 * full outline, then Build turns the gathered arrays into a mesh. Since callers share the result,
 * editing a returned mesh changes it for every user of that shape.
 */
#include "gameplay/ObstacleMeshes.h"

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Nivra::ObstacleMeshes {

namespace {

using engine::Vector2;
using engine::Vector3;

// An outline (counter-clockwise in xy) made of convex pieces, extruded from
// z = -0.5 to 0.5; every face gets its own vertices so it stays flat.
class Prism {
public:
    // Adds the polygon twice, facing -z at the back and +z at the front. Face cuts it as a fan
    // from its first point, so a concave shape must come in as several convex calls.
    void Cap(const std::vector<Vector2>& convex) {
        for (float z : {-0.5f, 0.5f}) {
            std::vector<Vector3> ring;
            for (Vector2 p : convex) ring.emplace_back(p.x, p.y, z);
            Face(ring, Vector3(0, 0, z < 0 ? -1.0f : 1.0f));
        }
    }
    void Sides(const std::vector<Vector2>& outline) {
        for (size_t i = 0; i < outline.size(); ++i) {
            // The modulo joins the last point back to the first, which closes the wall.
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const Vector2 d = b - a;
            // Turning the edge direction clockwise gives the outward side of a counter-clockwise
            // outline: the bottom edge d = (1, 0) gives (0, -1), which points down. A clockwise
            // outline would turn every wall inwards.
            Face({{a.x, a.y, -0.5f}, {b.x, b.y, -0.5f}, {b.x, b.y, 0.5f}, {a.x, a.y, 0.5f}}, Vector3(d.y, -d.x, 0));
        }
    }
    std::shared_ptr<engine::Mesh> Build(const char* name) {
        auto m = std::make_shared<engine::Mesh>();
        m->name = name;
        // The arrays are moved out, so a Prism serves for one Build.
        m->SetVertices(std::move(v_));
        m->SetTriangles(std::move(t_));
        m->RecalculateNormals();
        return m;
    }

private:
    // A convex polygon as a fan, wound so that its normal points `out`.
    void Face(const std::vector<Vector3>& ring, Vector3 out) {
        // Taken before the insert, so this face's indices start at its own first vertex.
        const int base = static_cast<int>(v_.size());
        v_.insert(v_.end(), ring.begin(), ring.end());
        // The first three points decide the winding, so they must not lie on one line. The back
        // cap of a counter-clockwise outline has a cross product along +z against an `out` of -z;
        // the dot is negative and its triangles are flipped.
        const bool flip = Vector3::Dot(Vector3::Cross(ring[1] - ring[0], ring[2] - ring[0]), out) < 0;
        // A ring of n points gives n - 2 triangles; a quad gives (0, 1, 2) and (0, 2, 3).
        for (int i = 1; i + 1 < static_cast<int>(ring.size()); ++i) {
            if (flip) t_.insert(t_.end(), {base, base + i + 1, base + i});
            else t_.insert(t_.end(), {base, base + i, base + i + 1});
        }
    }

    std::vector<Vector3> v_;
    std::vector<int> t_;
};

}  // namespace

std::shared_ptr<engine::Mesh> Arrow() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        constexpr float shaft = 0.18f, neck = 0.05f;
        Prism p;
        p.Cap({{-shaft, -0.5f}, {shaft, -0.5f}, {shaft, neck}, {-shaft, neck}});
        p.Cap({{-0.5f, neck}, {0.5f, neck}, {0, 0.5f}});
        // The seven-point outline runs round shaft and head together, so no wall is made inside
        // the arrow where the two caps meet.
        p.Sides({{-shaft, -0.5f}, {shaft, -0.5f}, {shaft, neck}, {0.5f, neck}, {0, 0.5f}, {-0.5f, neck}, {-shaft, neck}});
        return p.Build("Arrow");
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> Triangle() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        const std::vector<Vector2> outline{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
        Prism p;
        p.Cap(outline);
        p.Sides(outline);
        return p.Build("Triangle");
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> Chamfered(bool left, bool right) {
    static std::shared_ptr<engine::Mesh> meshes[2][2];
    // A reference, so the assignment at the end fills the cache for this pair of flags.
    std::shared_ptr<engine::Mesh>& slot = meshes[left][right];
    if (slot) return slot;
    // Cells are much wider than high: a short cut along x, a long one along y.
    constexpr float cx = 0.04f, cy = 0.16f;
    // Points are added counter-clockwise from the lower left. With only `left` set they are (-0.5,
    // -0.34), (-0.46, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.46, 0.5) and (-0.5, 0.34).
    std::vector<Vector2> outline;
    if (left) outline.insert(outline.end(), {{-0.5f, -0.5f + cy}, {-0.5f + cx, -0.5f}});
    else outline.push_back({-0.5f, -0.5f});
    if (right) outline.insert(outline.end(), {{0.5f - cx, -0.5f}, {0.5f, -0.5f + cy}, {0.5f, 0.5f - cy}, {0.5f - cx, 0.5f}});
    else outline.insert(outline.end(), {{0.5f, -0.5f}, {0.5f, 0.5f}});
    if (left) outline.insert(outline.end(), {{-0.5f + cx, 0.5f}, {-0.5f, 0.5f - cy}});
    else outline.push_back({-0.5f, 0.5f});
    Prism p;
    p.Cap(outline);
    p.Sides(outline);
    const std::string name = std::string("Chamfered") + (left && right ? "Both" : left ? "Left" : right ? "Right" : "");
    slot = p.Build(name.c_str());
    return slot;
}

}  // namespace Nivra::ObstacleMeshes
