/*
 * Converts points between world, viewport and screen space and builds the matching matrices from
 * one set of camera settings. Viewport points run from 0 to 1 across the pixel rectangle, and z
 * carries the distance along the view axis through the point conversions. Screen conversions go
 * through viewport space, and both directions between viewport and world take the size of the view
 * from HalfExtentsAt, so they stay inverse to each other.
 */
#include "engine/render/CameraProjection.h"

#include <cmath>

namespace engine {

namespace {
// Guards the divisions below against zero-sized rects and degenerate angles.
constexpr float kMinExtent = 1e-6f;
// The tangent of half the angle is zero at 0 degrees and grows without bound towards 180, so the
// angle is kept between the two.
constexpr float kMinFov = 1e-3f, kMaxFov = 179.0f;
}  // namespace

float CameraProjection::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    if (pixelRect.height < kMinExtent || pixelRect.width < kMinExtent) return 1.0f;
    return pixelRect.width / pixelRect.height;
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    // Inverse of a rigid transform: rotate back, then translate back.
    Quaternion inv = Quaternion::Inverse(rotation.Normalized());
    return Matrix4x4::Rotate(inv) * Matrix4x4::Translate(-position);
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    float n = nearClipPlane, f = farClipPlane;
    if (f - n < kMinExtent) f = n + kMinExtent;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, kMinFov, kMaxFov), aspect(), n, f);
}

Vector2 CameraProjection::HalfExtentsAt(float depth) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    float t = std::tan(Mathf::Clamp(fieldOfView, kMinFov, kMaxFov) * 0.5f * Mathf::Deg2Rad);
    // With a 90 degree field of view t is 1, so at depth 10 and aspect 2 the half extents are 20
    // by 10.
    return {depth * t * aspect(), depth * t};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = Quaternion::Inverse(rotation.Normalized()) * (world - position);
    // Depth 1 fits both cases: the perspective branch divides x and y by z, and orthographic
    // extents ignore depth. With 90 degrees and aspect 1, a view-space point at x 2, z 4 gives
    // 0.5, hence viewport x 0.75.
    Vector2 half = HalfExtentsAt(1.0f);
    float x = v.x, y = v.y;
    if (!orthographic) {
        // Points behind the camera mirror through the centre, as a projection does.
        float z = std::fabs(v.z) < kMinExtent ? (v.z < 0 ? -kMinExtent : kMinExtent) : v.z;
        x /= z;
        y /= z;
    }
    // Returns the unguarded v.z, so a negative z still tells the caller that the point lies behind
    // the camera.
    return {0.5f + 0.5f * x / half.x, 0.5f + 0.5f * y / half.y, v.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 vp) const {
    Vector2 half = HalfExtentsAt(vp.z);
    // Maps 0 to 1 onto -1 to 1 and scales by the extents at that depth: viewport x 0.75 at z 4,
    // with a half width of 4, gives x 2 again.
    Vector3 view((vp.x * 2.0f - 1.0f) * half.x, (vp.y * 2.0f - 1.0f) * half.y, vp.z);
    return position + rotation.Normalized() * view;
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 s) const {
    float w = pixelRect.width < kMinExtent ? kMinExtent : pixelRect.width;
    float h = pixelRect.height < kMinExtent ? kMinExtent : pixelRect.height;
    return {(s.x - pixelRect.x) / w, (s.y - pixelRect.y) / h, s.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(Vector2 vp) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane));
    // Orthographic rays are parallel; only their origins differ.
    if (orthographic) return Ray(origin, forward());
    // Direction from depth 1, so a zero near plane still gives a direction.
    return Ray(origin, ViewportToWorldPoint(Vector3(vp.x, vp.y, 1.0f)) - position);
}

Ray CameraProjection::ScreenPointToRay(Vector2 screen) const {
    Vector3 vp = ScreenToViewportPoint(Vector3(screen.x, screen.y, 0));
    return ViewportPointToRay(Vector2(vp.x, vp.y));
}

}  // namespace engine
