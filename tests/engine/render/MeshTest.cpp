#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// A unit quad in the z = 0 plane facing -z (towards a camera at negative z).
std::shared_ptr<Mesh> Quad() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

TEST(Mesh, BoundsFollowVerticesAndRecalculate) {
    Mesh m;
    EXPECT_EQ(m.bounds().size(), Vector3::zero());
    m.SetVertices({{-1, 2, 3}, {4, -5, 6}, {0, 0, -7}});
    EXPECT_EQ(m.bounds().min(), Vector3(-1, -5, -7));
    EXPECT_EQ(m.bounds().max(), Vector3(4, 2, 6));
    EXPECT_EQ(m.bounds().center, Vector3(1.5f, -1.5f, -0.5f));
    m.SetBounds(Bounds());
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().max(), Vector3(4, 2, 6));
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_EQ(m.bounds().size(), Vector3::zero());
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST(Mesh, NormalsOfClockwiseFacesPointAtTheViewer) {
    auto m = Quad();
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 4u);
    for (Vector3 n : m->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(Mesh, SmoothNormalsAverageSharedVerticesAndSkipDegenerate) {
    // A roof: two slopes (two triangles each) sharing the ridge 1-2. Vertex 1 is in
    // one triangle of the front slope, normal (0,1,-1), and two of the back slope,
    // normal (0,1,1), all of the same area: its normal is their sum, normalised.
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}, {0, 0, 2}, {1, 0, 2}});
    m.SetTriangles({0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2});
    m.RecalculateNormals();
    EXPECT_EQ(m.normals()[1], Vector3(0, 3, 1).Normalized());
    EXPECT_EQ(m.normals()[2], Vector3(0, 3, -1).Normalized());
    EXPECT_EQ(m.normals()[3], Vector3(0, 1, -1).Normalized());  // front slope only
    EXPECT_EQ(m.normals()[4], Vector3(0, 1, 1).Normalized());   // back slope only
    // A degenerate triangle alone gives a zero normal, never NaN.
    Mesh d;
    d.SetVertices({{0, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    d.SetTriangles({0, 1, 2});
    d.RecalculateNormals();
    EXPECT_EQ(d.normals()[0], Vector3::zero());
}

TEST(Mesh, SubmeshesKeepTheirOwnIndexLists) {
    auto m = Quad();
    EXPECT_TRUE(m->SetTriangles({0, 2, 3}, 1));
    EXPECT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->GetTriangles(0).size(), 6u);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m->triangles().size(), 9u);
    EXPECT_TRUE(m->GetTriangles(7).empty());
    m->SetSubMeshCount(1);
    EXPECT_EQ(m->triangles().size(), 6u);
    m->SetTriangles({0, 1, 2});
    EXPECT_EQ(m->subMeshCount(), 1);
}

TEST(Mesh, BadIndexListsAreRefusedAndLogged) {
    auto m = Quad();
    LogCapture cap;
    struct Case { std::vector<int> indices; const char* message; };
    const Case cases[] = {
        {{0, 1}, "not a multiple of 3"},
        {{0, 1, 4}, "out of range"},
        {{0, -1, 2}, "out of range"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m->SetTriangles(c.indices, 0));
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.message)) << c.message;
        EXPECT_EQ(m->GetTriangles(0).size(), 6u) << "submesh unchanged";
    }
    EXPECT_FALSE(m->SetTriangles({0, 1, 2}, -1));
}

TEST(Mesh, CloneIsIndependent) {
    auto m = Quad();
    auto c = m->Clone();
    c->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(m->bounds().max(), Vector3(1, 1, 0));
    EXPECT_EQ(c->bounds().max(), Vector3(2, 2, 0));
}
