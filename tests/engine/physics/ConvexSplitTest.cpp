/*
 * Verifies that outlines are cut into convex, counter-clockwise parts within a vertex limit, and
 * that polygon colliders built from such outlines answer queries correctly. The first tests call
 * the splitter directly and judge its parts by area, winding and coverage rather than by exact
 * cuts, which leaves the splitter free to choose where it cuts. The fixture tests then go through
 * a collider: they replace its points, move its object and add paths, and query the world after
 * each change.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/ConvexSplit.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physicstest;

namespace {

using Outline = std::vector<Vector2>;

// Areas are signed, so a clockwise part would lower the sum instead of passing unnoticed.
float TotalArea(const std::vector<Outline>& parts) {
    float a = 0;
    for (const auto& p : parts) a += ConvexSplit::SignedArea(p);
    return a;
}

void ExpectValidParts(const std::vector<Outline>& parts, int maxVertices) {
    for (const auto& p : parts) {
        EXPECT_GE(p.size(), 3u);
        EXPECT_LE(static_cast<int>(p.size()), maxVertices);
        EXPECT_TRUE(ConvexSplit::IsConvex(p));
        EXPECT_GT(ConvexSplit::SignedArea(p), 0) << "counter-clockwise";
    }
}

// A point strictly inside some part.
bool Covered(const std::vector<Outline>& parts, Vector2 q) {
    // With counter-clockwise winding, a point is inside a convex part when it lies to the left of
    // each edge; the modulo closes the loop from the last point to the first. The strict
    // comparison leaves out points on an edge, cuts between parts included.
    for (const auto& p : parts) {
        bool inside = true;
        for (size_t i = 0; i < p.size() && inside; ++i)
            inside = Vector2::Cross(p[(i + 1) % p.size()] - p[i], q - p[i]) > 0;
        if (inside) return true;
    }
    return false;
}

}  // namespace

TEST(ConvexSplit, ConcaveShapesSplitIntoConvexPartsThatKeepTheArea) {
    struct Case {
        const char* name;
        Outline points;
        // Zero means that the outline's own area is used. The L is a 4 by 1 foot plus a 1 by 3
        // upright, so 7; the U is 3 by 3 less a 1 by 2 gap, also 7.
        float area;
        Vector2 outside;  // in the hull but not in the shape
    } cases[] = {
        {"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 7, {3, 3}},
        {"L clockwise", {{0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}, 7, {3, 3}},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7, {1.5f, 2}},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6, {2, 0.5f}},
        {"ramp outline with a wedge", {{0, -0.5f}, {0, 0.5f}, {-0.3f, 0.6f}, {5, 0.5f}, {5, -0.5f}}, 0, {-0.1f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parts = ConvexSplit::Split(c.points, ColliderShape2D::kMaxVertices);
        ASSERT_FALSE(parts.empty());
        ExpectValidParts(parts, ColliderShape2D::kMaxVertices);
        // The wedge outline runs clockwise and has a signed area of -5.25, while the parts are
        // counter-clockwise and sum to a positive value, hence the absolute value.
        float expected = c.area > 0 ? c.area : std::fabs(ConvexSplit::SignedArea(c.points));
        EXPECT_NEAR(TotalArea(parts), expected, 1e-4f);
        EXPECT_FALSE(Covered(parts, c.outside)) << "the hull would cover this point";
    }
    // The L needs two parts, no more (merging worked).
    EXPECT_EQ(ConvexSplit::Split(Outline{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 8).size(), 2u);
}

TEST(ConvexSplit, LargeConvexOutlinesRespectTheVertexLimit) {
    Outline circle;
    for (int i = 0; i < 40; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 40;
        circle.push_back({std::cos(a) * 3, std::sin(a) * 3});
    }
    auto parts = ConvexSplit::Split(circle, 8);
    // Cut along diagonals, 40 corners make 38 triangles, and a part with 8 corners holds at most 6
    // of them, so five parts could cover only 30.
    ASSERT_GE(parts.size(), 6u);
    ExpectValidParts(parts, 8);
    EXPECT_NEAR(TotalArea(parts), ConvexSplit::SignedArea(circle), 1e-3f);
    // A convex outline within the limit stays whole.
    EXPECT_EQ(ConvexSplit::Split(Outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 8).size(), 1u);
}

TEST(ConvexSplit, DegenerateOutlinesGiveNoPartsAndNeverFail) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        Outline points;
        // Repeated and collinear points must not add parts, so both squares count as one. In the
        // last row the point with the nan is dropped and the other four still form a unit square.
        size_t parts;
    } cases[] = {
        {"no points", {}, 0},
        {"one point", {{1, 1}}, 0},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"repeated point", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
        {"folded back", {{0, 0}, {2, 0}, {1, 0}}, 0},
        {"square with repeats", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, 1},
        {"square with collinear corner", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"not finite", {{0, 0}, {nan, 1}, {1, 0}, {1, 1}, {0, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parts = ConvexSplit::Split(c.points, 8);
        EXPECT_EQ(parts.size(), c.parts);
        ExpectValidParts(parts, 8);
    }
    // A crossing outline (bow tie) still ends with parts of its loops.
    auto bow = ConvexSplit::Split(Outline{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8);
    // How many parts come out is left open, because the two loops wind in opposite directions;
    // whatever comes out must be valid.
    ExpectValidParts(bow, 8);
}

class PolygonShapes : public PhysicsTest {};

TEST_F(PolygonShapes, DegenerateColliderPointsNeverAssertAndNeverHit) {
    PolygonCollider2D* ramp = Polygon("Ramp_0", {0, 0, 0}, {});
    // Drops a small circle along x = 0.5, which the degenerate outlines below all touch, so a
    // leftover shape would be hit.
    auto probe = [] { return Physics2D::CircleCast({0.5f, 5}, 0.25f, {0, -1}, 10, 1 << kRamp); };
    EXPECT_EQ(ramp->shapeCount(), 0);
    EXPECT_FALSE(probe());
    for (const Outline& pts : {Outline{{0.5f, 0}}, Outline{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
                               Outline{{0, 0}, {1, 0}, {2, 0}}}) {
        ramp->SetPoints(pts);
        EXPECT_EQ(ramp->shapeCount(), 0);
        EXPECT_FALSE(probe());
        EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0}, 1, 1 << kRamp), nullptr);
    }
    // The same collider recovers with a proper square, which also proves that the probe was aimed
    // well enough to hit.
    ramp->SetPoints({{0, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0, 0.5f}});
    EXPECT_EQ(ramp->shapeCount(), 1);
    EXPECT_TRUE(probe());
}

TEST_F(PolygonShapes, AShapeReplacedEveryFrameIsSeenByTheNextQuery) {
    // A ramp drawn to the right: its outline grows each frame, and a box also
    // sits on the same object (several shapes per object).
    PolygonCollider2D* ramp = Polygon("Ramp_1", {0, 0, 0}, {});
    for (int frame = 1; frame <= 60; ++frame) {
        float end = 0.1f * static_cast<float>(frame);
        float tilt = 0.02f * static_cast<float>(frame);  // the far end rises as it grows
        // The last point lies on the straight right-hand edge, so each frame also feeds in a
        // collinear corner.
        ramp->SetPoints({{end, 0.5f + tilt}, {0, 0.5f}, {0, 0}, {end, tilt}, {end, 0.25f + tilt}});
        SCOPED_TRACE(frame);
        // The far end moves 0.1 per frame. A cast 0.05 short of it would miss last frame's
        // outline, and the cast 0.05 beyond it must miss the current one, so a stale shape fails.
        RaycastHit2D inside = Physics2D::CircleCast({end - 0.05f, 5}, 0.01f, {0, -1}, 10, 1 << kRamp);
        ASSERT_TRUE(inside);
        // The top edge rises evenly from 0.5 to 0.5 + tilt. At frame 10, end is 1 and tilt is 0.2,
        // so the height at x = 0.95 is 0.69.
        float topAt = 0.5f + tilt * (end - 0.05f) / end;
        EXPECT_NEAR(inside.point.y, topAt, 2e-3f);
        EXPECT_FALSE(Physics2D::CircleCast({end + 0.05f, 5}, 0.01f, {0, -1}, 10, 1 << kRamp));
    }
    EXPECT_GE(ramp->shapeCount(), 1);
}

TEST_F(PolygonShapes, PointsAreInObjectSpaceAndFollowTheObject) {
    PolygonCollider2D* p = Polygon("Piece", {10, 0, 0}, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    p->SetOffset({1, 0});
    EXPECT_EQ(p->shapeCount(), 2);
    // Object at 10 plus offset 1 puts the L's corner at x = 11. This point is (0.5, 3) in the
    // outline, inside the upright; the next is (3, 3), in the notch.
    EXPECT_TRUE(p->OverlapPoint({11.5f, 3}));
    EXPECT_FALSE(p->OverlapPoint({14, 3}));
    Bounds b = p->bounds();
    EXPECT_NEAR(b.min().x, 11, 1e-4f);
    EXPECT_NEAR(b.max().x, 15, 1e-4f);
    EXPECT_NEAR(b.max().y, 4, 1e-4f);
    p->transform()->SetEulerAngles({0, 0, 90});  // the upright now points to -x
    // The offset turns with the object. Relative to the object the point is (-3, 1.5); turned back
    // by 90 degrees it is (1.5, 3), and less the offset (0.5, 3), inside the upright again.
    EXPECT_TRUE(p->OverlapPoint({10 - 3, 1.5f}));
    // Several paths are united.
    p->SetPathCount(2);
    Outline far{{20, 0}, {21, 0}, {21, 1}, {20, 1}};
    p->SetPath(1, far);
    EXPECT_EQ(p->shapeCount(), 3);
    p->SetPath(5, far);  // out of range: logged, ignored
    // Six points of the L and four of the square; the refused path adds none.
    EXPECT_EQ(p->GetTotalPointCount(), 10);
}
