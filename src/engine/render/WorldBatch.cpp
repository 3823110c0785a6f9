#include "engine/render/WorldBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

void WorldBatch::Begin(const CameraProjection& camera) {
    Clear();
    camera_ = camera;
    view_ = camera.worldToCameraMatrix();
}

void WorldBatch::Clear() {
    meshes_.clear();
    vertices_.clear();
    triangles_.clear();
    surfaces_.clear();
    next_ = 0;
}

size_t WorldBatch::TriangleCount() const {
    size_t n = triangles_.size();
    for (const MeshItem& m : meshes_) n += m.mesh->GetTriangles(m.submesh).size() / 3;
    return n;
}

void WorldBatch::AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams* surfaces,
                         size_t count) {
    if (count == 0 || mesh.vertexCount() == 0) return;
    const float depth = DepthOf(localToWorld.MultiplyPoint3x4(mesh.bounds().center));
    for (int sm = 0; sm < mesh.subMeshCount(); ++sm) {
        if (mesh.GetTriangles(sm).size() < 3) continue;
        MeshItem item;
        item.mesh = &mesh;
        item.localToWorld = localToWorld;
        item.surface = surfaces[std::min(static_cast<size_t>(sm), count - 1)];
        item.submesh = sm;
        item.depth = depth;
        item.order = next_++;
        meshes_.push_back(item);
    }
}

bool WorldBatch::SameSurface(const SurfaceParams& a, const SurfaceParams& b) {
    return a.texture == b.texture && a.cull == b.cull;
}

void WorldBatch::AddTriangle(const Vector3 p[3], const Color c[3], const Vector2 uv[3], const SurfaceParams& s) {
    if (!std::isfinite(p[0].x + p[0].y + p[0].z + p[1].x + p[1].y + p[1].z + p[2].x + p[2].y + p[2].z)) return;
    // Loose triangles take only the texture and the culling from their surface.
    if (surfaces_.empty() || !SameSurface(surfaces_.back(), s)) surfaces_.push_back(s);
    Triangle t;
    t.firstVertex = static_cast<uint32_t>(vertices_.size());
    t.surface = static_cast<uint32_t>(surfaces_.size() - 1);
    t.order = next_++;
    t.depth = (DepthOf(p[0]) + DepthOf(p[1]) + DepthOf(p[2])) * (1.0f / 3.0f);
    for (int k = 0; k < 3; ++k) vertices_.push_back({p[k], c[k], uv ? uv[k] : Vector2()});
    triangles_.push_back(t);
}

}  // namespace engine
