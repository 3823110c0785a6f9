#pragma once
// What one camera pass draws in the world, kept in world space for a backend
// with a depth buffer: meshes by reference (the backend keeps their vertex
// buffers and uploads them when the mesh changes) and loose triangles (lines,
// trails, particles, sprites, world text) that are rebuilt every frame anyway.
// Each entry carries its distance along the camera's forward axis, so that
// see-through surfaces can be drawn back to front after the opaque ones.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/SurfaceParams.h"

namespace engine {

class Mesh;

class WorldBatch {
public:
    struct MeshItem {
        const Mesh* mesh = nullptr;
        Matrix4x4 localToWorld;
        SurfaceParams surface;
        int submesh = 0;
        float depth = 0;  // of the mesh's bounds centre
        uint32_t order = 0;  // submission order, the tie-break among equal depths
    };
    struct Vertex {
        Vector3 position;  // world
        Color color;       // final (no lighting)
        Vector2 uv;
    };
    struct Triangle {
        uint32_t firstVertex = 0;
        uint32_t surface = 0;  // index into Surfaces()
        float depth = 0;       // mean of the corners
        uint32_t order = 0;
    };

    void Begin(const CameraProjection& camera);
    void Clear();

    // Every submesh with the surface of the same index (the last one repeats).
    void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams* surfaces, size_t count);
    // One world-space triangle with final colours; clockwise from the front.
    void AddTriangle(const Vector3 p[3], const Color c[3], const Vector2 uv[3], const SurfaceParams& surface);

    const std::vector<MeshItem>& Meshes() const { return meshes_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Triangle>& Triangles() const { return triangles_; }
    const std::vector<SurfaceParams>& Surfaces() const { return surfaces_; }
    const CameraProjection& camera() const { return camera_; }
    size_t TriangleCount() const;

private:
    float DepthOf(Vector3 world) const { return view_.MultiplyPoint3x4(world).z; }
    static bool SameSurface(const SurfaceParams& a, const SurfaceParams& b);

    CameraProjection camera_;
    Matrix4x4 view_;
    std::vector<MeshItem> meshes_;
    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<SurfaceParams> surfaces_;
    uint32_t next_ = 0;
};

}  // namespace engine
