/*
 * Checks the camera maths that maps between world space, screen pixels, viewport fractions and
 * picking rays. Most tests set up a projection with plain numbers and compare results with values
 * worked out by hand, or send a point through one mapping and back through its inverse. Screen
 * points carry the depth along the camera's forward axis in z, which is what lets a pixel be
 * turned back into a single world point. Perspective, orthographic, offset viewport and degenerate
 * settings are covered in turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CameraProjection.h"

using namespace engine;

namespace {

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A camera moved and turned about all three axes with a non-square screen, so a swapped axis, a
// wrong rotation order or a missing aspect ratio shows up in the results.
CameraProjection Perspective() {
    CameraProjection p;
    p.position = {3, 4, -10};
    p.rotation = Quaternion::Euler(12, -25, 5);
    p.fieldOfView = 60;
    p.nearClipPlane = 0.3f;
    p.farClipPlane = 500;
    p.pixelRect = Rect(0, 0, 1080, 1920);
    return p;
}

}  // namespace

TEST(CameraProjection, PerspectiveScreenWorldRoundTripTable) {
    const CameraProjection cam = Perspective();
    struct Case { Vector3 screen; };
    const Case cases[] = {
        {{540, 960, 10}},  {{0, 0, 1}},       {{1080, 1920, 50}}, {{1079, 1, 0.3f}},
        {{200, 1500, 250}}, {{900, 300, 499}}, {{-100, 2200, 5}},  // outside the screen still maps
    };
    for (const Case& c : cases) {
        Vector3 world = cam.ScreenToWorldPoint(c.screen);
        Vector3 back = cam.WorldToScreenPoint(world);
        // The allowed error grows with depth but never drops below 0.02: depth 10 gives 0.01,
        // raised to 0.02, while depth 250 gives 0.25.
        float tol = 1e-3f * std::max(1.0f, c.screen.z);
        ExpectNear(back, c.screen, std::max(tol, 0.02f), "screen -> world -> screen");
        // The world point lies on the ray through that pixel, at the given depth along forward.
        Ray ray = cam.ScreenPointToRay(Vector2(c.screen.x, c.screen.y));
        Vector3 toPoint = world - ray.origin;
        // The cross product of two unit vectors has the sine of their angle as its length, so near
        // zero means parallel.
        Vector3 cross = Vector3::Cross(toPoint.Normalized(), ray.direction);
        // A point at the near plane's depth, as in the 0.3 case, coincides with the ray's origin,
        // and so short a vector has no dependable direction.
        if (toPoint.Magnitude() > 1e-3f) {
            EXPECT_LT(cross.Magnitude(), 1e-3f) << "point off the ray";
        }
        // Depth is the projection on the forward axis, not the distance from the camera, which is
        // longer for off-centre pixels.
        EXPECT_NEAR(Vector3::Dot(world - cam.position, cam.forward()), c.screen.z, 1e-3f * std::max(1.0f, c.screen.z));
    }
}

TEST(CameraProjection, WorldToScreenKnownPoints) {
    CameraProjection cam;  // at the origin looking +z, 90 degree field of view, square screen
    cam.fieldOfView = 90;
    cam.pixelRect = Rect(0, 0, 1000, 1000);
    ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {500, 500, 5}, 1e-3f, "centre");
    // tan(45) = 1: at depth 10 the top edge is y = 10; right edge x = 10.
    ExpectNear(cam.WorldToScreenPoint({10, 10, 10}), {1000, 1000, 10}, 1e-2f, "top right corner");
    // At depth 5 the half height is 5, so (-5, -5) lands on pixel (0, 0).
    ExpectNear(cam.WorldToScreenPoint({-5, -5, 5}), {0, 0, 5}, 1e-2f, "bottom left corner");
    // Behind the camera the depth is negative so callers can reject it.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -3}).z, 0);
    // Screen y grows upwards.
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 5}).y, 500);
}

TEST(CameraProjection, ScreenPointToRayStartsOnNearPlaneThroughPixel) {
    CameraProjection cam = Perspective();
    Ray centre = cam.ScreenPointToRay({540, 960});
    ExpectNear(centre.direction, cam.forward(), 1e-4f, "centre ray looks forward");
    // Rays begin on the near plane, not at the camera's position.
    EXPECT_NEAR(Vector3::Dot(centre.origin - cam.position, cam.forward()), cam.nearClipPlane, 1e-4f);
    Ray corner = cam.ScreenPointToRay({0, 1920});
    // Any point further along the ray must project to the pixel the ray came from.
    Vector3 far = corner.GetPoint(100);
    Vector3 s = cam.WorldToScreenPoint(far);
    EXPECT_NEAR(s.x, 0, 0.05f);
    EXPECT_NEAR(s.y, 1920, 0.05f);
}

TEST(CameraProjection, OrthographicMapsLinearlyAndRaysAreParallel) {
    CameraProjection cam;
    cam.orthographic = true;
    cam.orthographicSize = 10;  // 20 units tall
    cam.position = {5, 0, -20};
    cam.pixelRect = Rect(0, 0, 500, 1000);  // aspect 0.5: 10 units wide
    ExpectNear(cam.WorldToScreenPoint({5, 0, 0}), {250, 500, 20}, 1e-3f, "centre");
    // x lies 5 units right of the camera, the full half width, so it maps to 500. Depth is 7 -
    // (-20) = 27 and doesn't affect x or y.
    ExpectNear(cam.WorldToScreenPoint({10, 10, 7}), {500, 1000, 27}, 1e-3f, "corner, depth ignored");
    ExpectNear(cam.WorldToScreenPoint({0, -10, 100}), {0, 0, 120}, 1e-3f, "other corner");
    Ray a = cam.ScreenPointToRay({0, 0}), b = cam.ScreenPointToRay({500, 1000});
    ExpectNear(a.direction, Vector3::forward(), 1e-5f, "ray a forward");
    ExpectNear(b.direction, Vector3::forward(), 1e-5f, "ray b forward");
    // Parallel rays differ in origin instead of direction: pixel (0, 0) starts at x = 5 - 5 = 0, y
    // = -10, on the near plane.
    ExpectNear(a.origin, {0, -10, -20 + cam.nearClipPlane}, 1e-3f, "ray a origin");
    Vector3 w = cam.ScreenToWorldPoint({125, 750, 30});
    // Pixel 125 of 500 is a quarter of the 10 unit width, so x = 0 + 2.5; 750 of 1000 gives y =
    // -10 + 15 = 5; z = -20 + 30 = 10.
    ExpectNear(w, {2.5f, 5, 10}, 1e-3f, "screen to world");
}

TEST(CameraProjection, ViewportRectOffsetsScreenPoints) {
    CameraProjection cam;
    cam.fieldOfView = 90;
    cam.pixelRect = Rect(100, 200, 400, 400);  // a camera drawing into part of the screen
    // The centre is the rect's origin plus half its size: 100 + 200 and 200 + 200.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 3}), {300, 400, 3}, 1e-3f, "centre of the viewport");
    ExpectNear(cam.WorldToViewportPoint({0, 0, 3}), {0.5f, 0.5f, 3}, 1e-4f, "viewport centre");
    // Pixel (100, 200) is the rect's own corner; at 90 degrees and depth 4 the half extent is 4.
    Vector3 w = cam.ScreenToWorldPoint({100, 200, 4});
    ExpectNear(w, {-4, -4, 4}, 1e-3f, "viewport corner");
}

TEST(CameraProjection, MatricesAgreeWithPointFunctions) {
    CameraProjection cam = Perspective();
    Matrix4x4 vp = cam.worldToClipMatrix();
    Vector3 world = cam.ScreenToWorldPoint({300, 700, 20});
    Vector3 ndc = vp.MultiplyPoint(world);
    // Clip space runs from -1 to 1 after the divide, so adding 1 and halving gives the fraction of
    // the screen.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, 300, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, 700, 0.05f);
    // Depth 20 lies between the near plane at 0.3 and the far plane at 500, so z falls strictly
    // inside the range.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
}

TEST(CameraProjection, DegenerateSettingsStayFinite) {
    CameraProjection cam;
    cam.pixelRect = Rect(0, 0, 0, 0);
    cam.fieldOfView = 0;
    cam.nearClipPlane = 0;
    // This point is also at depth 0, so the perspective divide has a zero to cope with as well as
    // the empty rect and zero angle.
    Vector3 s = cam.WorldToScreenPoint({1, 2, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Ray r = cam.ScreenPointToRay({0, 0});
    EXPECT_TRUE(std::isfinite(r.direction.x) && std::isfinite(r.origin.x));
    EXPECT_NEAR(r.direction.Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(cam.projectionMatrix().m[0][0]));
}
