#pragma once
// Turns meshes into screen triangles for one camera: transforms to view space,
// lights per vertex (one directional light plus ambient), clips against the near
// plane (and a guard band around the view), culls back faces and triangles outside the viewport, applies fog and adds
// the rest to a DrawList with their depth. Holds scratch buffers: keep one per
// render pass and reuse it. Not thread-safe.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/SurfaceParams.h"

namespace engine {

class Mesh;

class MeshProjector {
public:
    // Triangles reaching beyond this many view widths off-centre are cut there.
    static constexpr float kGuardBand = 4.0f;
    // A triangle cut by five planes has at most eight corners.
    static constexpr int kMaxClipVertices = 8;

    // `targetHeight` is the height in pixels of the surface drawn to (for the y flip).
    void Begin(const CameraProjection& camera, float targetHeight, const Lighting& lighting);

    // False when the world-space box is certainly outside the view.
    bool IsVisible(const Bounds& localBounds, const Matrix4x4& localToWorld) const;

    // Draws every submesh that has surface params (`surfaces[i]` for submesh i; the
    // last one repeats when there are fewer). Bad indices are skipped.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams* surfaces,
                  size_t surfaceCount, DrawList& out);

    // One world-space triangle with per-corner colours (already final: no lighting).
    // Used by lines, trails, particles and sprites. Clockwise from the front.
    void DrawWorldTriangle(const Vector3 p[3], const Color c[3], const Vector2 uv[3],
                           const SurfaceParams& surface, DrawList& out);

    const CameraProjection& camera() const { return camera_; }
    // View space (x right, y up, z forward) of a world point.
    Vector3 ToView(Vector3 world) const { return view_.MultiplyPoint3x4(world); }
    size_t culledTriangles() const { return culled_; }

private:
    struct ClipVertex {
        Vector3 view;
        Color color;
        Vector2 uv;
    };
    void EmitTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const SurfaceParams& s,
                      DrawList& out);
    void EmitProjected(const ClipVertex* v, const SurfaceParams& s, DrawList& out);
    void ToPixels(Vector3 view, float& x, float& y) const;
    Color Fogged(Color c, float depth) const;

    CameraProjection camera_;
    Matrix4x4 view_;
    Lighting lighting_;
    Vector3 toLight_;   // unit vector towards the light
    Vector2 half_;      // view half extents at depth 1 (or absolute when orthographic)
    float targetHeight_ = 0;
    size_t culled_ = 0;

    std::vector<Vector3> viewPos_;
    std::vector<Color> light_;
};

}  // namespace engine
