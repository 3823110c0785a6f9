/*
 * Turns three numbers in 0..1 into a surface point and its face normal. Sample rebuilds the area
 * table when the mesh's address or version differs from the last call, so alternating between
 * meshes rebuilds each time.
 */
#include "engine/render/MeshSurfaceSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

void MeshSurfaceSampler::Rebuild(const Mesh& m) {
    mesh_ = &m;
    version_ = m.version();
    tris_.clear();
    cumulative_.clear();
    const auto& v = m.vertices();
    const int n = m.vertexCount();
    float total = 0;
    for (int s = 0; s < m.subMeshCount(); ++s) {
        const auto& idx = m.GetTriangles(s);
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            int a = idx[i], b = idx[i + 1], c = idx[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            float area = Vector3::Cross(v[b] - v[a], v[c] - v[a]).Magnitude() * 0.5f;
            // Zero-area triangles have no normal and are left out, keeping the running total
            // strictly meant for real surface.
            if (area <= 0) continue;
            total += area;
            tris_.insert(tris_.end(), {a, b, c});
            cumulative_.push_back(total);
        }
    }
}

bool MeshSurfaceSampler::Sample(const Mesh& m, float r0, float r1, float r2, Vector3& point, Vector3& normal) {
    if (mesh_ != &m || version_ != m.version()) Rebuild(m);
    if (cumulative_.empty()) return false;
    float pick = r0 * cumulative_.back();
    // Finds the first running total above pick: totals 1 and 4 with r0 0.5 give pick 2, the second
    // triangle. The clamp below covers r0 of 1.
    size_t t = static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), pick) - cumulative_.begin());
    t = std::min(t, cumulative_.size() - 1);
    const auto& v = m.vertices();
    Vector3 a = v[tris_[t * 3]], b = v[tris_[t * 3 + 1]], c = v[tris_[t * 3 + 2]];
    // Uniform over the triangle: fold the unit square onto it.
    float u = r1, w = r2;
    // For example 0.8 and 0.6 become 0.2 and 0.4, back inside the triangle.
    if (u + w > 1) {
        u = 1 - u;
        w = 1 - w;
    }
    point = a + (b - a) * u + (c - a) * w;
    normal = Vector3::Cross(b - a, c - a).Normalized();
    return true;
}

}  // namespace engine
