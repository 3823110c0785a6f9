/*
 * Projects triangles for one camera and appends the survivors to a DrawList. Begin must run first,
 * since the later calls use the camera, view matrix and light direction it stores. DrawMesh and
 * DrawWorldTriangle both build view-space corners and hand them to EmitTriangle, which clips them
 * and passes the pieces to EmitProjected for the pixel, culling and fog work. The scratch vectors
 * are overwritten by each DrawMesh call, so nothing in them may be relied on between calls.
 */
#include "engine/render/MeshProjector.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
// Clipping against a zero near plane would divide by zero depths.
constexpr float kMinNear = 1e-4f;

Color Lerp3(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void MeshProjector::Begin(const CameraProjection& camera, float targetHeight, const Lighting& lighting) {
    camera_ = camera;
    view_ = camera.worldToCameraMatrix();
    lighting_ = lighting;
    toLight_ = (-lighting.lightDirection).Normalized();
    half_ = camera.HalfExtentsAt(1.0f);
    // ToPixels divides by these extents, so a degenerate camera must not leave them at zero.
    if (half_.x < 1e-9f) half_.x = 1e-9f;
    if (half_.y < 1e-9f) half_.y = 1e-9f;
    targetHeight_ = targetHeight;
    culled_ = 0;
}

// The test is conservative: a box near a corner of the frustum can lie outside without all eight
// corners failing the same side, and it still counts as visible.
bool MeshProjector::IsVisible(const Bounds& b, const Matrix4x4& localToWorld) const {
    Matrix4x4 mv = view_ * localToWorld;
    Vector3 mn = b.min(), mx = b.max();
    float near = std::max(camera_.nearClipPlane, kMinNear), far = camera_.farClipPlane;
    // A side of the frustum that has all eight corners outside hides the box.
    int outNear = 0, outFar = 0, outL = 0, outR = 0, outB = 0, outT = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 p(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z);
        Vector3 v = mv.MultiplyPoint3x4(p);
        if (v.z < near) ++outNear;
        if (v.z > far) ++outFar;
        // Behind the camera v.z is negative and so is hx, which keeps these comparisons tests
        // against planes through the eye. With half_.x 1, a corner at x 0, z -2 is outside both
        // left (0 < 2) and right (0 > -2).
        float hx = camera_.orthographic ? half_.x : half_.x * v.z;
        float hy = camera_.orthographic ? half_.y : half_.y * v.z;
        if (v.x < -hx) ++outL;
        if (v.x > hx) ++outR;
        if (v.y < -hy) ++outB;
        if (v.y > hy) ++outT;
    }
    return !(outNear == 8 || outFar == 8 || outL == 8 || outR == 8 || outB == 8 || outT == 8);
}

// Maps -1..1 across the view onto pixelRect, whose y runs upwards, then flips y against the target
// height. With a rect of 800 by 600 at the origin and a target 600 high, nx 1 gives x 800 and ny 1
// gives y 0.
void MeshProjector::ToPixels(Vector3 v, float& x, float& y) const {
    float nx = v.x / half_.x, ny = v.y / half_.y;
    if (!camera_.orthographic) {
        float z = std::max(v.z, kMinNear);
        nx /= z;
        ny /= z;
    }
    const Rect& r = camera_.pixelRect;
    x = r.x + (0.5f + 0.5f * nx) * r.width;
    y = targetHeight_ - (r.y + (0.5f + 0.5f * ny) * r.height);
}

// Alpha is kept, so fog tints a transparent surface without making it more opaque.
Color MeshProjector::Fogged(Color c, float depth) const {
    if (!lighting_.fog) return c;
    float f = lighting_.FogAmount(depth);
    const Color& fc = lighting_.fogColor;
    return {c.r + (fc.r - c.r) * f, c.g + (fc.g - c.g) * f, c.b + (fc.b - c.b) * f, c.a};
}

void MeshProjector::EmitProjected(const ClipVertex* v, const SurfaceParams& s, DrawList& out) {
    float x[3], y[3];
    for (int i = 0; i < 3; ++i) ToPixels(v[i].view, x[i], y[i]);
    // Target pixels have y down, so a clockwise (front) triangle has a positive area.
    float area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    // A zero area covers no pixels and is dropped under every cull mode. Corners (0,0), (10,0),
    // (0,10) give +100, a front face.
    if (area == 0.0f || (s.cull == CullMode::Back && area < 0) || (s.cull == CullMode::Front && area > 0)) {
        ++culled_;
        return;
    }
    const Rect& r = camera_.pixelRect;
    // The rect's yMax becomes the top edge because pixel y runs down.
    float left = r.xMin(), right = r.xMax(), top = targetHeight_ - r.yMax(), bottom = targetHeight_ - r.yMin();
    // Rejects only when all three corners are beyond the same edge; a triangle that spans the
    // viewport has corners on different sides and must pass.
    if ((x[0] < left && x[1] < left && x[2] < left) || (x[0] > right && x[1] > right && x[2] > right) ||
        (y[0] < top && y[1] < top && y[2] < top) || (y[0] > bottom && y[1] > bottom && y[2] > bottom)) {
        ++culled_;
        return;
    }
    DrawVertex d[3];
    for (int i = 0; i < 3; ++i) {
        Color c = Fogged(v[i].color, v[i].view.z);
        // Mesh v runs upwards while the draw list gets it flipped, hence 1 - v.
        d[i] = DrawVertex::Make(x[i], y[i], c, v[i].uv.x, 1.0f - v[i].uv.y);
    }
    // The triangle gets a single depth, the mean of its corners: 2, 4 and 6 give 4.
    float depth = (v[0].view.z + v[1].view.z + v[2].view.z) * (1.0f / 3.0f);
    out.AddWorldTriangle(d[0], d[1], d[2], depth, s.texture);
}

namespace {

// Signed distance of a view-space point to a clip plane: inside when >= 0.
struct ClipPlane {
    // Coefficients of the plane equation. For a near plane at 0.3 they are 0, 0, 1, -0.3, so a
    // point at z 0.5 has distance 0.2 and is inside.
    float x, y, z, w;
    float Distance(Vector3 v) const { return x * v.x + y * v.y + z * v.z + w; }
};

}  // namespace

void MeshProjector::EmitTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                                 const SurfaceParams& s, DrawList& out) {
    const float near = std::max(camera_.nearClipPlane, kMinNear);
    const float far = camera_.farClipPlane;
    // One test covers nine coordinates, because a NaN or infinity survives the addition and
    // opposite infinities sum to NaN.
    if (!std::isfinite(a.view.x + a.view.y + a.view.z + b.view.x + b.view.y + b.view.z + c.view.x + c.view.y +
                       c.view.z)) {
        ++culled_;  // a NaN or infinite transform draws nothing rather than garbage
        return;
    }
    // The far plane is used only here, to reject whole triangles; one that crosses it is drawn in
    // full.
    if ((a.view.z < near && b.view.z < near && c.view.z < near) ||
        (a.view.z > far && b.view.z > far && c.view.z > far)) {
        ++culled_;
        return;
    }
    // Planes to clip against: the near plane, and the sides of the view widened by
    // kGuardBand. Inside the band the backend's own clipping copes; beyond it the
    // pixel coordinates of long triangles passing close to the camera would grow
    // past what its rasteriser can hold, so those are cut in view space.
    const float gx = half_.x * kGuardBand, gy = half_.y * kGuardBand;
    const bool ortho = camera_.orthographic;
    // In perspective the side planes pass through the eye, so their limit widens with depth:
    // half_.x 0.5 gives gx 2, and at z 3 the right-hand plane keeps x up to 6. Orthographic limits
    // are the same at every depth.
    const ClipPlane planes[5] = {
        {0, 0, 1, -near},
        ortho ? ClipPlane{-1, 0, 0, gx} : ClipPlane{-1, 0, gx, 0},
        ortho ? ClipPlane{1, 0, 0, gx} : ClipPlane{1, 0, gx, 0},
        ortho ? ClipPlane{0, -1, 0, gy} : ClipPlane{0, -1, gy, 0},
        ortho ? ClipPlane{0, 1, 0, gy} : ClipPlane{0, 1, gy, 0},
    };
    ClipVertex bufA[kMaxClipVertices], bufB[kMaxClipVertices];
    // The two buffers swap roles after each plane that cuts, so poly is the current polygon and
    // next is where the cut one is written.
    ClipVertex* poly = bufA;
    ClipVertex* next = bufB;
    poly[0] = a;
    poly[1] = b;
    poly[2] = c;
    int n = 3;
    for (const ClipPlane& pl : planes) {
        float d[kMaxClipVertices];
        bool allIn = true, allOut = true;
        for (int i = 0; i < n; ++i) {
            d[i] = pl.Distance(poly[i].view);
            allIn &= d[i] >= 0;
            allOut &= d[i] < 0;
        }
        if (allIn) continue;
        if (allOut) {
            ++culled_;
            return;
        }
        // One plane of Sutherland-Hodgman; the winding is kept, so culling still
        // sees the right side.
        int m = 0;
        for (int i = 0; i < n && m + 2 <= kMaxClipVertices; ++i) {
            int j = (i + 1) % n;
            if (d[i] >= 0) next[m++] = poly[i];
            if ((d[i] >= 0) != (d[j] >= 0)) {
                // The signs differ here, so the divisor cannot be zero. Distances 3 and -1 give t
                // 0.75, three quarters of the way to the outside corner.
                float t = d[i] / (d[i] - d[j]);
                ClipVertex& v = next[m++];
                v.view = Vector3::LerpUnclamped(poly[i].view, poly[j].view, t);
                v.color = Lerp3(poly[i].color, poly[j].color, t);
                v.uv = Vector2::LerpUnclamped(poly[i].uv, poly[j].uv, t);
            }
        }
        std::swap(poly, next);
        n = m;
        if (n < 3) return;
    }
    // Back to triangles as a fan.
    for (int i = 1; i + 1 < n; ++i) {
        // Clipping a triangle leaves a convex polygon, so a fan from corner 0 covers it: five
        // corners give 0-1-2, 0-2-3 and 0-3-4.
        ClipVertex t[3] = {poly[0], poly[i], poly[i + 1]};
        if (t[0].view.z < near) t[0].view.z = near;  // rounding of the cut
        if (t[1].view.z < near) t[1].view.z = near;
        if (t[2].view.z < near) t[2].view.z = near;
        EmitProjected(t, s, out);
    }
}

void MeshProjector::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams* surfaces,
                             size_t surfaceCount, DrawList& out) {
    // Also protects surfaceCount - 1 below, which would wrap around at zero.
    if (surfaceCount == 0) return;
    const auto& verts = mesh.vertices();
    const size_t n = verts.size();
    if (n == 0) return;
    const Matrix4x4 mv = view_ * localToWorld;
    viewPos_.resize(n);
    // Vertices are transformed once here and then looked up by index, so triangles sharing a
    // vertex don't repeat the work.
    for (size_t i = 0; i < n; ++i) viewPos_[i] = mv.MultiplyPoint3x4(verts[i]);

    bool anyLit = false;
    for (size_t i = 0; i < surfaceCount; ++i) anyLit |= surfaces[i].lit;
    const auto& normals = mesh.normals();
    // Normals count only when there is one per vertex; otherwise lit triangles fall back to a face
    // normal.
    const bool vertexNormals = normals.size() == n;
    const Color diffuse = lighting_.hasLight ? lighting_.lightColor * lighting_.lightIntensity : Color(0, 0, 0, 0);
    const Color ambient = lighting_.ambient;
    Matrix4x4 normalMatrix;
    // The inverse transpose keeps normals perpendicular under uneven scale. With x doubled, normal
    // (1,1,0) becomes (0.5,1,0), still at right angles to the edge (1,-1,0) that became (2,-1,0).
    if (anyLit) normalMatrix = localToWorld.Inverse().Transpose();
    auto lightFor = [&](Vector3 worldNormal) {
        // Surfaces turned away from the light are held at zero, leaving them the ambient part
        // alone.
        float k = std::max(0.0f, Vector3::Dot(worldNormal.Normalized(), toLight_));
        return Color(ambient.r + diffuse.r * k, ambient.g + diffuse.g * k, ambient.b + diffuse.b * k, 1.0f);
    };
    if (anyLit && vertexNormals) {
        light_.resize(n);
        for (size_t i = 0; i < n; ++i) light_[i] = lightFor(normalMatrix.MultiplyVector(normals[i]));
    }

    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    const bool hasColors = colors.size() == n, hasUv = uvs.size() == n;
    const int count = static_cast<int>(n);
    for (int sm = 0; sm < mesh.subMeshCount(); ++sm) {
        // With three submeshes and two surfaces the picks are 0, 1, 1.
        const SurfaceParams& s = surfaces[std::min(static_cast<size_t>(sm), surfaceCount - 1)];
        const std::vector<int>& idx = mesh.GetTriangles(sm);
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            int id[3] = {idx[t], idx[t + 1], idx[t + 2]};
            // The vertex reads below are unchecked, so this test must come before them.
            if (id[0] < 0 || id[1] < 0 || id[2] < 0 || id[0] >= count || id[1] >= count || id[2] >= count) continue;
            Color flat = Color::white();
            if (s.lit && !vertexNormals) {
                Vector3 a = verts[id[0]], b = verts[id[1]], c = verts[id[2]];
                // The cross product's length grows with the triangle, but lightFor normalises it,
                // so size doesn't affect brightness.
                flat = lightFor(normalMatrix.MultiplyVector(Vector3::Cross(b - a, c - a)));
            }
            ClipVertex cv[3];
            for (int k = 0; k < 3; ++k) {
                int i = id[k];
                Color c = s.color;
                if (s.useVertexColors && hasColors) c = c * colors[i];
                if (s.lit) c = c * (vertexNormals ? light_[i] : flat);
                // Added after the light, so this part shows at full strength in shadow; alpha is
                // left out of the addition.
                c = Color(c.r + s.addColor.r, c.g + s.addColor.g, c.b + s.addColor.b, c.a);
                cv[k].view = viewPos_[i];
                cv[k].color = c;
                if (hasUv) {
                    // x and y scale the coordinate, z and w shift it: u 0.5 with scale 2 and
                    // offset 0.25 gives 1.25.
                    cv[k].uv = {uvs[i].x * s.textureST.x + s.textureST.z, uvs[i].y * s.textureST.y + s.textureST.w};
                }
            }
            EmitTriangle(cv[0], cv[1], cv[2], s, out);
        }
    }
}

// The corner colours and uv are used as given: the surface's colour, addColor and textureST are
// not applied here. A null uv gives every corner the default coordinate. Clipping, culling and fog
// still apply.
void MeshProjector::DrawWorldTriangle(const Vector3 p[3], const Color c[3], const Vector2 uv[3],
                                      const SurfaceParams& s, DrawList& out) {
    ClipVertex cv[3];
    for (int k = 0; k < 3; ++k) {
        cv[k].view = view_.MultiplyPoint3x4(p[k]);
        cv[k].color = c[k];
        cv[k].uv = uv ? uv[k] : Vector2();
    }
    EmitTriangle(cv[0], cv[1], cv[2], s, out);
}

}  // namespace engine
