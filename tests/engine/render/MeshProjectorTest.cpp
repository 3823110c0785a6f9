/*
 * Feeds hand-made meshes to MeshProjector and checks the screen triangles it puts into a DrawList:
 * how many there are, where they land, their depth and their colour. A test sets up lighting,
 * calls Begin, draws through the Draw helper, then sorts the list before it reads triangles by
 * index. With the fixture's camera the view is as wide as it is deep on each side, so x lands on
 * pixel 50 + 50 * x / depth and y on 50 - 50 * y / depth; the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshProjector.h"

using namespace engine;

namespace {

// Camera at the origin looking +z, 90 degrees, onto a 100x100 target.
class ProjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        cam.fieldOfView = 90;
        cam.nearClipPlane = 1;
        cam.farClipPlane = 100;
        cam.pixelRect = Rect(0, 0, 100, 100);
        lighting.ambient = Color(0.2f, 0.2f, 0.2f, 1);
        lighting.lightDirection = Vector3(0, 0, 1);  // shining away from the camera, onto faces looking at it
        lighting.lightIntensity = 0.8f;
    }
    // Not part of SetUp, because a test may still change the lighting first, as the fog test does.
    void Begin() { p.Begin(cam, 100, lighting); }

    // A quad centred at (x, y, z), side `s`, facing the camera (normal -z).
    static std::shared_ptr<Mesh> Quad(float s = 2) {
        auto m = std::make_shared<Mesh>();
        float h = s / 2;
        m->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        m->RecalculateNormals();
        return m;
    }

    // Returns how many triangles this call added, not the list's total, so a test can draw several
    // times without clearing. The mesh gets a single surface, passed as an array of one.
    size_t Draw(const Mesh& m, Vector3 at, SurfaceParams s = SurfaceParams(), Quaternion r = Quaternion()) {
        size_t before = list.WorldTriangleCount();
        p.DrawMesh(m, Matrix4x4::TRS(at, r, Vector3::one()), &s, 1, list);
        return list.WorldTriangleCount() - before;
    }

    CameraProjection cam;
    Lighting lighting;
    MeshProjector p;
    // Collects triangles over all draws of a test until Clear is called.
    DrawList list;
};

}  // namespace

TEST_F(ProjectorTest, FrontFacesDrawBackFacesCullUnlessCullIsOff) {
    Begin();
    auto q = Quad();
    EXPECT_EQ(Draw(*q, {0, 0, 5}), 2u);
    Quaternion turned = Quaternion::Euler(0, 180, 0);
    EXPECT_EQ(Draw(*q, {0, 0, 5}, SurfaceParams(), turned), 0u) << "seen from behind";
    SurfaceParams off;
    off.cull = CullMode::Off;
    EXPECT_EQ(Draw(*q, {0, 0, 5}, off, turned), 2u);
    SurfaceParams front;
    front.cull = CullMode::Front;
    EXPECT_EQ(Draw(*q, {0, 0, 5}, front), 0u);
    // The turned quad shows its back, which is the side that front culling keeps.
    EXPECT_EQ(Draw(*q, {0, 0, 5}, front, turned), 2u);
}

TEST_F(ProjectorTest, ProjectsToPixelsWithYDownTargetAndDepth) {
    Begin();
    auto q = Quad(2);
    // At depth 5 one unit is 10 pixels, so x from -1 to 1 gives 40 to 60; the bounds below add 0.1
    // for rounding.
    Draw(*q, {0, 2.5f, 5});  // spans y 1.5..3.5 at depth 5: above the centre
    list.SortBackToFront();
    ASSERT_EQ(list.WorldTriangleCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const DrawVertex* v = list.WorldTriangleAt(i);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LT(v[k].y, 50.0f) << "above centre means smaller target y";
            EXPECT_GE(v[k].x, 39.9f);
            EXPECT_LE(v[k].x, 60.1f);
        }
        EXPECT_NEAR(list.WorldDepthAt(i), 5.0f, 1e-4f);
    }
    // Top edge at y = 3.5, depth 5, half height 5: 50 - 35 = 15.
    float minY = 100;
    for (size_t i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) minY = std::min(minY, list.WorldTriangleAt(i)[k].y);
    EXPECT_NEAR(minY, 15.0f, 1e-3f);
}

TEST_F(ProjectorTest, NearPlaneClipsStraddlingTrianglesAndDropsHiddenOnes) {
    Begin();
    // A floor triangle reaching from behind the camera to depth 10.
    auto m = std::make_shared<Mesh>();
    // The sides cross the near plane 0.4 of the way from z = -5 to 10, at x = -0.6 and 0.6: pixels
    // 20 and 80. Unclipped, they would run through depth 0, where the division has no finite
    // result.
    m->SetVertices({{-1, -1, -5}, {0, -1, 10}, {1, -1, -5}});
    m->SetTriangles({0, 1, 2});
    SurfaceParams off;
    off.cull = CullMode::Off;
    EXPECT_EQ(Draw(*m, {0, 0, 0}, off), 1u) << "two corners behind: one smaller triangle";
    list.SortBackToFront();
    const DrawVertex* v = list.WorldTriangleAt(0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(std::isfinite(v[k].x) && std::isfinite(v[k].y));
        EXPECT_LT(std::abs(v[k].x), 1000.0f);
    }
    auto m2 = std::make_shared<Mesh>();
    m2->SetVertices({{-1, -1, -5}, {-1, -1, 10}, {1, -1, 10}});
    m2->SetTriangles({0, 1, 2});
    EXPECT_EQ(Draw(*m2, {0, 0, 0}, off), 2u) << "one corner behind: a quad in two triangles";
    EXPECT_EQ(Draw(*Quad(), {0, 0, -5}, off), 0u) << "wholly behind the camera";
    EXPECT_EQ(Draw(*Quad(), {0, 0, 500}, off), 0u) << "beyond the far plane";
    // x = 50 at depth 5 is pixel 550, far right of the 100-pixel view.
    EXPECT_EQ(Draw(*Quad(), {50, 0, 5}, off), 0u) << "outside the viewport";
}

TEST_F(ProjectorTest, LightingAmbientVertexColourAddColourAndUnlit) {
    Begin();
    auto q = Quad();
    SurfaceParams s;
    s.color = Color(1, 0.5f, 0, 1);
    Draw(*q, {0, 0, 5}, s);  // faces the light fully: ambient 0.2 + 0.8
    list.SortBackToFront();
    const DrawVertex* lit = list.WorldTriangleAt(0);
    EXPECT_EQ(lit[0].r, 255);
    EXPECT_NEAR(lit[0].g, 128, 1);
    EXPECT_EQ(lit[0].b, 0);

    // Emptied so that index 0 means the next draw; the checks on the old vertices are done by now.
    list.Clear();
    SurfaceParams off = s;
    // Default culling would drop the turned quad and leave nothing to measure.
    off.cull = CullMode::Off;
    Draw(*q, {0, 0, 5}, off, Quaternion::Euler(0, 180, 0));  // faces away: ambient only
    list.SortBackToFront();
    EXPECT_NEAR(list.WorldTriangleAt(0)[0].r, 51, 1);

    list.Clear();
    // One colour per vertex, pure green, so the surface's red and blue are multiplied by 0 and any
    // red left must come from addColor.
    q->SetColors({Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1)});
    SurfaceParams unlit;
    unlit.lit = false;
    unlit.color = Color(0.5f, 0.5f, 0.5f, 1);
    unlit.addColor = Color(0.25f, 0, 0, 0);
    Draw(*q, {0, 0, 5}, unlit);
    list.SortBackToFront();
    const DrawVertex* u = list.WorldTriangleAt(0);
    EXPECT_NEAR(u[0].r, 64, 1);   // 0.5 * 0 + 0.25 added
    EXPECT_NEAR(u[0].g, 128, 1);  // 0.5 * 1
    EXPECT_EQ(u[0].b, 0);
    EXPECT_EQ(u[0].a, 255);
}

TEST_F(ProjectorTest, FogBlendsTowardsFogColourWithDistance) {
    lighting.fog = true;
    lighting.fogColor = Color(0, 0, 1, 1);
    lighting.fogStart = 0;
    lighting.fogEnd = 40;
    Begin();
    SurfaceParams s;
    s.lit = false;
    s.color = Color::red();
    Draw(*Quad(), {0, 0, 10}, s);
    // Corners at (4, 4, 30) are 30.5 away in a straight line, which would leave red near 60 and
    // fail the check for 64. Fog has to follow depth: 30 / 40 = 0.75.
    Draw(*Quad(8), {0, 0, 30}, s);
    list.SortBackToFront();
    const DrawVertex* far = list.WorldTriangleAt(0);
    // The far quad's two triangles come first, at 0 and 1, so 3 is the second triangle of the near
    // quad.
    const DrawVertex* near = list.WorldTriangleAt(3);
    EXPECT_NEAR(near[0].r, 191, 1);  // 25% fog
    EXPECT_NEAR(far[0].r, 64, 1);    // 75% fog
    EXPECT_GT(far[0].b, near[0].b);
}

TEST_F(ProjectorTest, VisibilityTestRejectsBoxesOutsideTheFrustum) {
    Begin();
    Bounds unit(Vector3(), Vector3(2, 2, 2));
    EXPECT_TRUE(p.IsVisible(unit, Matrix4x4::Translate({0, 0, 10})));
    // Part of this box is behind the camera, which alone must not reject it.
    EXPECT_TRUE(p.IsVisible(unit, Matrix4x4::Translate({0, 0, 0})));  // camera inside the box
    EXPECT_FALSE(p.IsVisible(unit, Matrix4x4::Translate({0, 0, -10})));
    // At depth 10 the view ends at x = 10, so a box moved to 30 is out, while the one at 10.5
    // below still reaches in.
    EXPECT_FALSE(p.IsVisible(unit, Matrix4x4::Translate({30, 0, 10})));
    EXPECT_FALSE(p.IsVisible(unit, Matrix4x4::Translate({0, 0, 200})));
    EXPECT_TRUE(p.IsVisible(unit, Matrix4x4::Translate({10.5f, 0, 10})));  // straddles the right edge
}

TEST_F(ProjectorTest, BadIndicesAndMissingChannelsAreSkippedSafely) {
    Begin();
    auto m = Quad();
    m->SetNormals({});  // no normals: flat lighting from the face
    m->SetUVs({Vector2(0, 0)});  // wrong length: ignored
    EXPECT_EQ(Draw(*m, {0, 0, 5}), 2u);
    // The stored indices stay 0 1 2, 0 2 3 with only three vertices left: the first triangle is
    // still drawn, and the second is skipped for its index 3.
    m->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});  // indices now point past the end
    EXPECT_EQ(Draw(*m, {0, 0, 5}), 1u);
}

TEST_F(ProjectorTest, HugeTrianglesNearTheCameraAreCutToTheGuardBand) {
    Begin();
    // A ground plane of 20 km just below the camera: its corners project far off screen.
    auto ground = std::make_shared<Mesh>();
    // Cut at the near plane alone, depth 1, a corner at x = 10000 would land 500000 pixels from
    // the centre.
    ground->SetVertices({{-1e4f, -0.5f, -1e4f}, {-1e4f, -0.5f, 1e4f}, {1e4f, -0.5f, 1e4f}, {1e4f, -0.5f, -1e4f}});
    ground->SetTriangles({0, 1, 2, 0, 2, 3});
    SurfaceParams off;
    off.cull = CullMode::Off;
    size_t n = Draw(*ground, {0, 0, 0}, off);
    EXPECT_GT(n, 0u);
    list.SortBackToFront();
    // Guard band of 4 view widths: pixels stay within a few widths of the 100-pixel view.
    const float limit = 100 * (MeshProjector::kGuardBand + 1);
    bool coversBottomCentre = false;
    for (size_t i = 0; i < list.WorldTriangleCount(); ++i) {
        const DrawVertex* v = list.WorldTriangleAt(i);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LT(std::abs(v[k].x - 50), limit);
            EXPECT_LT(std::abs(v[k].y - 50), limit);
        }
        // Is (50, 70) inside this triangle? (The ground shows from just below the centre.)
        auto side = [](const DrawVertex& a, const DrawVertex& b, float px, float py) {
            // Cross product: its sign tells on which side of the edge a-b the point lies.
            return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        };
        // Pixel row 70 is 20 below the centre, where the ground is at depth 50 * 0.5 / 20 = 1.25:
        // just past the near plane, so it must be covered.
        float s0 = side(v[0], v[1], 50, 70), s1 = side(v[1], v[2], 50, 70), s2 = side(v[2], v[0], 50, 70);
        // Either sign will do, as the winding is not fixed here, and zero counts as inside so that
        // a point on a shared edge is not lost.
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) coversBottomCentre = true;
    }
    EXPECT_TRUE(coversBottomCentre) << "cutting keeps the visible part";
    // Non-finite positions draw nothing.
    auto bad = std::make_shared<Mesh>();
    // Comparisons with NaN are false, so a corner like this can slip through plain range checks.
    // Culling is off, so the zero count cannot come from the facing.
    bad->SetVertices({{0, 0, 5}, {NAN, 1, 5}, {1, 0, 5}});
    bad->SetTriangles({0, 1, 2});
    EXPECT_EQ(Draw(*bad, {0, 0, 0}, off), 0u);
}
