/*
 * Checks the order and layout a DrawList gives its triangles, reading the lists directly instead
 * of a picture. AddTri hides a marker in each triangle's first x, which still identifies it after
 * SortBackToFront or Build has moved it.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

DrawVertex V(float x, float y) { return DrawVertex::Make(x, y, Color::white()); }

void AddTri(DrawList& l, float depth, float marker, const Texture* tex = nullptr) {
    // The x of the first vertex identifies the triangle after sorting.
    l.AddWorldTriangle(V(marker, 0), V(marker + 1, 0), V(marker, 1), depth, tex);
}

}  // namespace

TEST(DrawList, WorldTrianglesSortFarthestFirstAndTiesKeepSubmissionOrder) {
    DrawList l;
    // Depths 50 and 5 each occur twice, so an unstable sort could swap markers 10 and 30, or 0 and
    // 50.
    const float depths[] = {5, 50, 0.5f, 50, 20, 5};
    for (int i = 0; i < 6; ++i) AddTri(l, depths[i], static_cast<float>(i * 10));
    l.SortBackToFront();
    ASSERT_EQ(l.WorldTriangleCount(), 6u);
    // 50 (#1), 50 (#3), 20 (#4), 5 (#0), 5 (#5), 0.5 (#2)
    const float expectedMarker[] = {10, 30, 40, 0, 50, 20};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(l.WorldTriangleAt(i)[0].x, expectedMarker[i]) << "position " << i;
        if (i > 0) {
            EXPECT_GE(l.WorldDepthAt(i - 1), l.WorldDepthAt(i));
        }
    }
}

TEST(DrawList, BuildLaysOutWorldThenOverlayAndMergesTextureRuns) {
    Texture2D tex(2, 2);
    DrawList l;
    AddTri(l, 1, 0);
    AddTri(l, 3, 10, &tex);
    AddTri(l, 2, 20, &tex);
    l.AddOverlayQuad(Rect(0, 0, 10, 10), Color::red());
    l.Build();
    // Sorted: depth 3 (tex), 2 (tex), 1 (none); then the overlay quad (none).
    const auto& b = l.Batches();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].texture, &tex);
    // Two triangles of three vertices, joined because they share a texture and are neighbours
    // after sorting.
    EXPECT_EQ(b[0].vertexCount, 6u);
    EXPECT_EQ(b[1].texture, nullptr);
    EXPECT_EQ(b[1].firstVertex, 6u);
    EXPECT_EQ(b[1].vertexCount, 9u);  // world triangle and overlay quad share "untextured"
    EXPECT_EQ(l.Vertices().size(), 15u);
    EXPECT_EQ(l.Vertices()[0].x, 10);
    // Nine world vertices come first, so index 9 starts the red overlay quad.
    EXPECT_EQ(l.Vertices()[9].r, 255);
    EXPECT_EQ(l.Vertices()[9].g, 0);
    // Building again after a clear must leave no old vertices or batches.
    l.Clear();
    l.Build();
    EXPECT_TRUE(l.Vertices().empty());
    EXPECT_TRUE(l.Batches().empty());
}
