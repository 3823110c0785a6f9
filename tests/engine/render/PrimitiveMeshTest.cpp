#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"

using namespace engine;

// Recomputing normals from the winding must give back the outward normals the
// primitives were built with: that is what makes their front faces clockwise.
TEST(PrimitiveMesh, WindingMatchesOutwardNormals) {
    struct Case { const char* name; std::shared_ptr<Mesh> mesh; Vector3 size; };
    const Case cases[] = {
        {"cube", PrimitiveMesh::Cube(2), {2, 2, 2}},
        {"quad", PrimitiveMesh::Quad(3, 1), {3, 1, 0}},
        {"plane", PrimitiveMesh::Plane(4, 6), {4, 0, 6}},
        {"sphere", PrimitiveMesh::Sphere(1.5f, 8), {3, 3, 3}},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> given = c.mesh->normals();
        EXPECT_EQ(c.mesh->bounds().size(), c.size) << c.name;
        EXPECT_EQ(c.mesh->bounds().center, Vector3::zero()) << c.name;
        c.mesh->RecalculateNormals();
        ASSERT_EQ(given.size(), c.mesh->normals().size()) << c.name;
        for (size_t i = 0; i < given.size(); ++i) {
            Vector3 n = c.mesh->normals()[i];
            if (n.SqrMagnitude() == 0) continue;  // sphere poles: zero-area triangles
            EXPECT_GT(Vector3::Dot(n, given[i]), 0.9f) << c.name << " vertex " << i;
        }
    }
}

TEST(PrimitiveMesh, SphereSegmentsAreClamped) {
    EXPECT_EQ(PrimitiveMesh::Sphere(1, 1)->vertexCount(), (3 + 1) * (6 + 1));
    EXPECT_LE(PrimitiveMesh::Sphere(1, 100000)->vertexCount(),
              (PrimitiveMesh::kMaxSegments + 1) * (2 * PrimitiveMesh::kMaxSegments + 1));
}
