/*
 * Gives each point a sideways offset, then joins neighbouring points with two triangles per
 * segment. Offsets are worked out first because both segments at a joint use the same one, which
 * makes their edges meet there. A loop wraps the neighbour lookups and adds a closing segment.
 */
#include "engine/render/StripBuilder.h"

#include "engine/render/RenderContext.h"

namespace engine {

void StripBuilder::Draw(RenderContext& ctx, const std::vector<StripPoint>& pts, bool loop, Vector3 facing,
                        const SurfaceParams& surface) {
    const size_t n = pts.size();
    if (n < 2) return;
    const CameraProjection& cam = ctx.projector.camera();
    SurfaceParams s = surface;
    s.cull = CullMode::Off;  // a ribbon is seen from both sides
    std::vector<Vector3> side(n);
    for (size_t i = 0; i < n; ++i) {
        size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : 0);
        size_t next = i + 1 < n ? i + 1 : (loop ? 0 : n - 1);
        Vector3 tangent = (pts[next].position - pts[prev].position).Normalized();
        // The neighbours coincide when a line doubles back or a loop has two points; the direction
        // to the next point stands in.
        if (tangent.SqrMagnitude() == 0) tangent = (pts[next].position - pts[i].position).Normalized();
        Vector3 normal = facing;
        // In perspective each point turns to the camera position on its own; an orthographic view
        // has one direction for all.
        if (normal.SqrMagnitude() == 0)
            normal = cam.orthographic ? -cam.forward() : (cam.position - pts[i].position);
        Vector3 sd = Vector3::Cross(tangent, normal).Normalized();
        side[i] = sd * (pts[i].width * 0.5f);
    }
    // Four points make 3 segments, or 4 in a loop, where the modulo leads back to point 0.
    const size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const StripPoint& a = pts[i];
        const StripPoint& b = pts[(i + 1) % n];
        const Vector3& sa = side[i];
        const Vector3& sb = side[(i + 1) % n];
        Color ca = a.color * s.color, cb = b.color * s.color;
        Vector3 q[4] = {a.position - sa, a.position + sa, b.position + sb, b.position - sb};
        Color c[4] = {ca, ca, cb, cb};
        Vector2 uv[4] = {{a.u, 0}, {a.u, 1}, {b.u, 1}, {b.u, 0}};
        Vector3 t0[3] = {q[0], q[1], q[2]}, t1[3] = {q[0], q[2], q[3]};
        Color c0[3] = {c[0], c[1], c[2]}, c1[3] = {c[0], c[2], c[3]};
        Vector2 u0[3] = {uv[0], uv[1], uv[2]}, u1[3] = {uv[0], uv[2], uv[3]};
        ctx.DrawWorldTriangle(t0, c0, u0, s);
        ctx.DrawWorldTriangle(t1, c1, u1, s);
    }
}

}  // namespace engine
