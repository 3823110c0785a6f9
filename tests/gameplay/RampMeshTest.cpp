/*
 * Checks the mesh, normals, texture coordinates and collider that a Ramp segment builds between
 * StartPos and EndPos. The tests build a segment through Init or MakeRamp, and those that then
 * change its ends, growth or links call Refresh before reading the results. The first test fixes
 * the vertex order the others index into: 0 to 3 are the corners A, B, C, D of the ramp surface,
 * and 4 to 7 are the same corners moved by the thickness. At a joint, the start width, start
 * normals and starting u depend on the segment before.
 */
#include <cmath>

#include "GameplayTestSupport.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"

using namespace Nivra;
using engine::Vector2;
using engine::Vector3;

namespace {

class RampMeshTest : public gameplaytest::GameplayTest {};

// A first segment (no neighbours) one unit to the right, at the default
// width 5 and thickness 0.5, with a stroke depth offset of 0.004.
TEST_F(RampMeshTest, FirstSegmentGoldenVerticesNormalsUvsAndCollider) {
    // The offset is static and so outlives this ramp. StartWidthFollowsThePreviousGrowth expects z
    // = -1.25 to within 1e-5, so it needs the offset back at zero.
    Ramp::ZOffset = 0.004f;
    auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Ramp>();
    ramp->StartPos = Vector3(0, 0, 0);
    ramp->EndPos = Vector3(1, 0, 0);
    ramp->UVStart = 2;
    // Init builds the mesh itself, with no Refresh after it, so the ends and UVStart have to be
    // set first.
    ramp->Init(Skin(), 0, false, false, false, false, false);

    // A and B are the start corners, C and D the end ones. Half of width 5 is 2.5, and the depth
    // offset moves only the negative z side: -2.5 - 0.004 = -2.504.
    const Vector3 A(0, 0, -2.504f), B(0, 0, 2.5f), C(1, 0, -2.504f), D(1, 0, 2.5f);
    const Vector3 A1(0, -0.5f, -2.504f), B1(0, -0.5f, 2.5f), C1(1, -0.5f, -2.504f), D1(1, -0.5f, 2.5f);
    // Corners are repeated because a vertex holds one normal and one uv, while the faces meeting
    // at a corner need different ones. With no previous segment A'' falls on A', so A1 and B1 fill
    // the joint vertices 16 to 21 as well.
    const Vector3 pos[34] = {A,  B,  C,  D,  A1, B1, C1, D1, B1, B,  A,  A1, A1, A,  C,  C1, A1,
                             B1, A1, A1, B1, B1, A1, B1, B,  A,  B1, B,  D,  D1, C1, D1, D,  C};
    const Vector3 n(0, 1, 0), d(1, 0, 0), back(0, 0, -1), front(0, 0, 1), cap(-1, 0, 0);
    const Vector3 nrm[34] = {n,    n,    n,     n,   -n,  -n,  -n,  -n,    -d,    -d,    -d,    -d,
                             back, back, back, back, back, front, -n, -n,   -n,    -n,    cap,   cap,
                             cap,  cap,  front, front, front, front, d,  d,  d,  d};
    // u runs from UVStart 2 to 2 + length 1 = 3. v is 1 and 0 on the far edges of the top and
    // bottom, and .58 and .42 on their near edges.
    const Vector2 uv[34] = {{2, .58f}, {2, 1},    {3, .58f}, {3, 1},    {2, .42f}, {2, 0},    {3, .42f},
                            {3, 0},    {2, 0},    {2, 1},    {2, .58f}, {2, .42f}, {2, .42f}, {2, .58f},
                            {3, .58f}, {3, .42f}, {2, .42f}, {2, 0},    {2, .42f}, {2, .42f}, {2, 0},
                            {2, 0},    {2, .58f}, {2, 1},    {2, 1},    {2, .58f}, {2, .42f}, {2, .58f},
                            {3, .58f}, {3, .42f}, {3, .58f}, {3, 1},    {3, 1},    {3, .58f}};

    const engine::Mesh& mesh = MeshOf(ramp);
    ASSERT_EQ(mesh.vertexCount(), 34);
    ASSERT_EQ(mesh.normals().size(), 34u);
    ASSERT_EQ(mesh.uv().size(), 34u);
    for (int i = 0; i < 34; ++i) {
        SCOPED_TRACE(i);
        EXPECT_VEC3_NEAR(mesh.vertices()[i], pos[i]);
        EXPECT_VEC3_NEAR(mesh.normals()[i], nrm[i]);
        EXPECT_VEC2_NEAR(mesh.uv()[i], uv[i]);
    }
    // The triangles 12-16-13 and 27-17-26 and the quad 18 to 21 have no area here, as their
    // corners coincide. They open up only when a previous segment puts A'' away from A'.
    const std::vector<int> tris{0,  1,  3,  3,  2,  0,  6,  7,  5,  5,  4,  6,  13, 14, 15, 15, 12, 13,
                                9,  10, 11, 11, 8,  9,  26, 29, 28, 28, 27, 26, 12, 16, 13, 27, 17, 26,
                                19, 18, 21, 21, 20, 19, 22, 23, 24, 24, 25, 22, 30, 33, 32, 32, 31, 30};
    EXPECT_EQ(mesh.triangles(), tris);
    EXPECT_VEC3_NEAR(ramp->_v15, C1);
    EXPECT_VEC3_NEAR(ramp->_v7, D1);

    const auto& outline = ramp->Collider->points();
    ASSERT_EQ(outline.size(), 5u);
    // The outline runs C', A', A'', A, C in the xy plane. The second and third points are equal
    // because this segment has no joint.
    const Vector2 expected[5] = {{1, -0.5f}, {0, -0.5f}, {0, -0.5f}, {0, 0}, {1, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_VEC2_NEAR(outline[i], expected[i]);

    EXPECT_EQ(ramp->gameObject()->name(), "Ramp_0");
    EXPECT_EQ(ramp->gameObject()->layer(), engine::LayerMask::NameToLayer("Ramp"));
    ASSERT_NE(ramp->transform()->Find("VisualRoot"), nullptr);
    EXPECT_EQ(ramp->MeshFilter->gameObject()->name(), "VisualRoot");
    EXPECT_TRUE(ramp->MeshRenderer->enabled());
}

TEST_F(RampMeshTest, BorderTileGivesTheCapsTheirOwnTile) {
    auto* ramp = MakeRamp({0, 0, 0}, {2, 0, 0}, Skin(0.25f));
    const auto& uv = MeshOf(ramp).uv();
    const Vector2 caps[8] = {{0, .42f}, {.25f, .42f}, {.25f, .58f}, {0, .58f},
                             {0, .42f}, {.25f, .42f}, {.25f, .58f}, {0, .58f}};
    // Vertices 22 to 25 are the start cap and 30 to 33 the end cap. Their u spans 0 to the border
    // tile 0.25 instead of repeating the u of the ramp's ends.
    const int at[8] = {22, 23, 24, 25, 30, 31, 32, 33};
    for (int i = 0; i < 8; ++i) EXPECT_VEC2_NEAR(uv[at[i]], caps[i]);
    EXPECT_VEC2_NEAR(uv[2], Vector2(2, .58f));  // u runs with the length
}

TEST_F(RampMeshTest, BackwardSegmentHasItsThicknessAbove) {
    auto* ramp = MakeRamp({0, 0, 0}, {-1, 0, 0}, Skin());
    EXPECT_TRUE(ramp->IsGoingBackward());
    EXPECT_NEAR(ramp->Angle(), 0, 1e-4);
    const auto& v = MeshOf(ramp).vertices();
    // The normal is the direction turned a quarter counter-clockwise, so (-1, 0) gives (0, -1).
    // Thickness goes against the normal, which puts the body at y = +0.5.
    EXPECT_VEC3_NEAR(v[4], Vector3(0, 0.5f, -2.5f));   // A' above A
    EXPECT_VEC3_NEAR(v[6], Vector3(-1, 0.5f, -2.5f));  // C'
    EXPECT_VEC3_NEAR(MeshOf(ramp).normals()[0], Vector3(0, -1, 0));
    EXPECT_VEC3_NEAR(ramp->LeftMostPoint(), Vector3(-1, 0.5f, 0));
    const auto& outline = ramp->Collider->points();
    EXPECT_VEC2_NEAR(outline[0], Vector2(-1, 0.5f));
    EXPECT_VEC2_NEAR(outline[3], Vector2(0, 0));
}

TEST_F(RampMeshTest, AngleIsSignedCounterClockwiseFromTravel) {
    auto* up = MakeRamp({0, 0, 0}, {1, 1, 0}, Skin());
    auto* down = MakeRamp({0, 0, 0}, {1, -1, 0}, Skin());
    auto* backUp = MakeRamp({0, 0, 0}, {-1, 1, 0}, Skin());
    EXPECT_NEAR(up->Angle(), 45, 1e-3);
    EXPECT_NEAR(down->Angle(), -45, 1e-3);
    // A backward segment is measured from the negative x axis: (-1, 1) lies 45 degrees clockwise
    // of (-1, 0), hence -45. This is also why a level backward segment has angle 0 and not 180.
    EXPECT_NEAR(backUp->Angle(), -45, 1e-3);
    EXPECT_NEAR(up->UVEnd(), std::sqrt(2.0f), 1e-5);
    EXPECT_VEC3_NEAR(up->LeftMostPoint(), Vector3(0, 0, 0));
}

// A joint from a flat segment into a 3-4-5 climb.
TEST_F(RampMeshTest, JointWithAPreviousSegmentSmoothsTheStartNormals) {
    auto skin = Skin();
    auto* prev = MakeRamp({-1, 0, 0}, {0, 0, 0}, skin);
    auto* ramp = MakeRamp({0, 0, 0}, {0.6f, 0.8f, 0}, skin, prev);
    // With the next link cleared, the rebuild leaves the end normals flat, so only the start joint
    // is under test.
    ramp->NextRamp = nullptr;
    ramp->Refresh();
    const auto& v = MeshOf(ramp).vertices();
    const auto& nrm = MeshOf(ramp).normals();
    const Vector3 n(-0.8f, 0.6f, 0);
    // The smoothed normal is the normalized sum of both segment normals: (0, 1) + (-0.8, 0.6) =
    // (-0.8, 1.6).
    const Vector3 mP = Vector3(-0.8f, 1.6f, 0).Normalized();
    EXPECT_VEC3_NEAR(v[16], Vector3(0, -0.5f, -2.5f));  // A'' as the previous segment has it
    EXPECT_VEC3_NEAR(v[17], Vector3(0, -0.5f, 2.5f));
    // Half a unit against the normal (-0.8, 0.6) gives (0.4, -0.3). The gap between this A' and
    // A'' at (0, -0.5) is what the joint triangles cover.
    EXPECT_VEC3_NEAR(v[4], Vector3(0.4f, -0.3f, -2.5f));  // A' along this one's normal
    EXPECT_VEC3_NEAR(nrm[0], mP);
    EXPECT_VEC3_NEAR(nrm[4], -mP);
    EXPECT_VEC3_NEAR(nrm[18], -mP);
    EXPECT_VEC3_NEAR(nrm[2], n);  // no next: end flat
    EXPECT_VEC3_NEAR(nrm[6], -n);
    const auto& outline = ramp->Collider->points();
    EXPECT_VEC2_NEAR(outline[1], Vector2(0.4f, -0.3f));  // A'
    EXPECT_VEC2_NEAR(outline[2], Vector2(0, -0.5f));     // A''
    // The texture carries on across the joint: the previous segment has length 1, so u starts at 1
    // here and ends at 2.
    EXPECT_FLOAT_EQ(ramp->UVStart, 1);
    EXPECT_VEC2_NEAR(MeshOf(ramp).uv()[2], Vector2(2, .58f));
}

TEST_F(RampMeshTest, NextSegmentSmoothsTheEndNormals) {
    auto skin = Skin();
    auto* ramp = MakeRamp({0, 0, 0}, {1, 0, 0}, skin);
    auto* next = MakeRamp({1, 0, 0}, {1.6f, 0.8f, 0}, skin, ramp);
    (void)next;
    // The mesh was first built before the next segment existed, so it is rebuilt before its end
    // normals are read.
    ramp->Refresh();
    const Vector3 mN = (Vector3(0, 1, 0) + Vector3(-0.8f, 0.6f, 0)).Normalized();
    EXPECT_VEC3_NEAR(MeshOf(ramp).normals()[2], mN);
    EXPECT_VEC3_NEAR(MeshOf(ramp).normals()[7], -mN);
    EXPECT_VEC3_NEAR(MeshOf(ramp).normals()[0], Vector3(0, 1, 0));
}

struct SmoothCase {
    const char* name;
    Vector3 prevStart;  // previous segment ends at the origin
    Vector3 end;        // this segment starts at the origin
    Vector3 nextEnd;    // next segment starts at `end`
    bool startSmoothed;
    bool endSmoothed;
};

// Each case places a segment between two neighbours and checks its two ends separately. Length
// limits differ by side: a previous segment counts somewhere between 0.009 and 0.011, a next one
// between 0.03 and 0.0332. A previous of 0.011 therefore smooths the joint although it is shorter
// than the 0.03 segment that TooShortSegmentIsHiddenAndKeepsItsLastBuild finds hidden.
TEST_F(RampMeshTest, SmoothingThresholds) {
    const SmoothCase cases[] = {
        {"straight on", {-1, 0, 0}, {1, 0, 0}, {2, 0.5f, 0}, true, true},
        {"right angle keeps flat normals", {-1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, false},
        {"turning back keeps flat normals", {-1, 0, 0}, {-1, 0.2f, 0}, {0, 0.4f, 0}, false, false},
        {"previous too short", {-0.009f, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, false, true},
        {"previous just long enough", {-0.011f, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, true, true},
        {"next too short", {-1, 0, 0}, {1, 0.5f, 0}, {1.03f, 0.5f, 0}, true, false},
        {"next just long enough", {-1, 0, 0}, {1, 0.5f, 0}, {1.0332f, 0.5f, 0}, true, true},
    };
    auto skin = Skin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* prev = MakeRamp(c.prevStart, {0, 0, 0}, skin);
        auto* ramp = MakeRamp({0, 0, 0}, c.end, skin, prev);
        MakeRamp(c.end, c.nextEnd, skin, ramp);
        ramp->Refresh();
        const Vector3 d = c.end.Normalized();
        // Same quarter turn as the ramp's own normal: direction (1, 0) gives (0, 1).
        const Vector3 n(-d.y, d.x, 0);
        const auto& nrm = MeshOf(ramp).normals();
        if (c.startSmoothed) {
            const Vector3 p = (Vector3(0, 0, 0) - c.prevStart).Normalized();
            EXPECT_VEC3_NEAR(nrm[0], (Vector3(-p.y, p.x, 0) + n).Normalized());
        } else {
            EXPECT_VEC3_NEAR(nrm[0], n);
        }
        if (c.endSmoothed) {
            const Vector3 q = (c.nextEnd - c.end).Normalized();
            EXPECT_VEC3_NEAR(nrm[2], (n + Vector3(-q.y, q.x, 0)).Normalized());
        } else {
            EXPECT_VEC3_NEAR(nrm[2], n);
        }
    }
}

TEST_F(RampMeshTest, StartWidthFollowsThePreviousGrowth) {
    auto skin = Skin();
    auto* prev = MakeRamp({-1, 0, 0}, {0, 0, 0}, skin);
    prev->_growth = 0.5f;
    auto* ramp = MakeRamp({0, 0, 0}, {1, 0, 0}, skin, prev);
    ramp->_growth = 0.8f;
    ramp->Refresh();
    const auto& v = MeshOf(ramp).vertices();
    // Half width 2.5 times the previous growth 0.5 is 1.25, while the end uses this segment's 0.8
    // and gives 2.0. The strip thus joins its predecessor without a step in width.
    EXPECT_NEAR(v[0].z, -1.25f, 1e-5);  // A: previous half width
    EXPECT_NEAR(v[1].z, 1.25f, 1e-5);
    EXPECT_NEAR(v[2].z, -2.0f, 1e-5);   // C: own half width
    EXPECT_NEAR(v[3].z, 2.0f, 1e-5);
}

TEST_F(RampMeshTest, OverriddenWidthAndSkinThickness) {
    auto skin = Skin();
    skin->RampThiccness = 2;
    auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<Ramp>();
    ramp->StartPos = {0, 0, 0};
    ramp->EndPos = {1, 0, 0};
    // An overridden width replaces the default 5, so the half width becomes 1.5. It is set before
    // Init because Init builds the mesh.
    ramp->OverridedWidth = 3;
    ramp->Init(skin, 0, false, true, false, false, false);
    EXPECT_TRUE(ramp->_isGPERamp);
    EXPECT_FLOAT_EQ(ramp->ThicknessScale, 2);
    const auto& v = MeshOf(ramp).vertices();
    EXPECT_NEAR(v[1].z, 1.5f, 1e-5);
    EXPECT_NEAR(v[5].y, -1.0f, 1e-5);  // thickness 0.5 x 2
}

TEST_F(RampMeshTest, TooShortSegmentIsHiddenAndKeepsItsLastBuild) {
    auto* ramp = MakeRamp({0, 0, 0}, {1, 0, 0}, Skin());
    ramp->EndPos = Vector3(0.03f, 0, 0);  // squared 0.0009 < 0.001
    ramp->Refresh();
    EXPECT_FALSE(ramp->MeshRenderer->enabled());
    // Hiding only switches the renderer off: mesh and collider still describe the one-unit segment
    // until a long enough Refresh replaces them.
    EXPECT_VEC3_NEAR(MeshOf(ramp).vertices()[2], Vector3(1, 0, -2.5f));
    EXPECT_VEC2_NEAR(ramp->Collider->points()[0], Vector2(1, -0.5f));
    // Squared this is 0.0016, above the limit, so the segment is built and shown again.
    ramp->EndPos = Vector3(0.04f, 0, 0);
    ramp->Refresh();
    EXPECT_TRUE(ramp->MeshRenderer->enabled());
    EXPECT_VEC2_NEAR(ramp->Collider->points()[0], Vector2(0.04f, -0.5f));
}

TEST_F(RampMeshTest, ZeroLengthSegmentFromTheStartHasNoNaN) {
    // Equal ends give a zero direction, and dividing by its length would spread NaN into the
    // rotation and angle checked below.
    auto* ramp = MakeRamp({2, 1, 0}, {2, 1, 0}, Skin());
    EXPECT_FALSE(ramp->MeshRenderer->enabled());
    auto skin = Skin();
    skin->SprinklePrefabs.emplace_back(engine::GameObject::Create("Deco"));
    ramp->SetSkin(skin);
    ramp->SpawnSprinkles();  // a lone tap still gets its box, along the world axes
    ASSERT_TRUE(ramp->BoxColl);
    const engine::Quaternion q = ramp->BoxColl->transform()->rotation();
    EXPECT_EQ(q, engine::Quaternion::identity());
    EXPECT_VEC3_NEAR(ramp->BoxColl->transform()->position(), Vector3(2, 1, 0));
    EXPECT_FALSE(std::isnan(ramp->Angle()));
}

}  // namespace
