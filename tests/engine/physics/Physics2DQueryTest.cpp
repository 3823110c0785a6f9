/*
 * Runs casts and overlap queries against a small level whose distances can be worked out by hand.
 * A fixture builds the level afresh for each test, and a table of casts is sent through one
 * dispatcher and compared on object, fraction, distance, normal and point. Further tests add their
 * own colliders at free stretches of x, then move, disable, re-parent or destroy them and query
 * again at once. They rely on queries seeing such changes without a simulation step in between.
 */
#include <cmath>
#include <optional>
#include <string>

#include "PhysicsTestSupport.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RaycastHit2D.h"

using namespace engine;
using namespace physicstest;

namespace {

// Allowed error as a length in world units; checks on fractions have to scale it by the cast
// distance.
constexpr float kTol = 2e-4f;
constexpr float kInf = Physics2D::kInfinity;

// Hand-placed level, each piece in its own stretch of x so casts meet one thing.
class CastTable : public PhysicsTest {
protected:
    // The base set-up runs first, before any object is made. New pieces need a stretch of x of
    // their own, or casts in the table may meet them instead of the intended collider.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Floor", {0, 0, 0}, {10, 1});                     // top at y = 0.5
        Box("Wall", {25, 0, 0}, {1, 4});                      // left face at x = 24.5
        Circle("Post", {50, 0, 0}, 1);                         // left point (49, 0)
        Polygon("Slope", {70, 0, 0}, {{0, 0}, {4, 0}, {4, 4}});  // hypotenuse y = x - 70
        Box("Deep", {90, 0, 5}, {2, 1});                       // depth 5, top at 0.5
        GameObject* turned = Object("Turned", {110, 0, 0});
        turned->transform()->SetEulerAngles({0, 0, 45});
        turned->AddComponent<BoxCollider2D>()->SetSize({2, 2});  // corner up at y = sqrt(2)
        GameObject* wide = Object("Wide", {130, 0, 0});
        wide->transform()->SetLocalScale({2, 1, 1});
        auto* wideBox = wide->AddComponent<BoxCollider2D>();
        // Scale applies to offset and size alike: the centre lands at 130 + 0.5 * 2 = 131 and the
        // unit width becomes 2.
        wideBox->SetOffset({0.5f, 0});  // x in [130, 132] once scaled
        GameObject* holder = Object("Holder", {150, 0, 0});
        // The local position is set after parenting, so the child's centre ends at (150, 2) and
        // its top at 2.5. A circle of radius 0.5 dropped from y = 6 therefore travels 3.
        Box("Child", {0, 0, 0}, {2, 1}, kFloor, holder->transform())->transform()->SetLocalPosition({0, 2, 0});
        Box("Sensor", {170, 0, 0}, {2, 1})->SetIsTrigger(true);
        Polygon("Ell", {200, 0, 0}, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, kFloor);
        // Near x = 1900 neighbouring floats are about 0.0001 apart, so this copy of the slope
        // shows whether precision holds far from the origin.
        Polygon("FarSlope", {1900, 0, 0}, {{0, 0}, {4, 0}, {4, 4}});  // the end of a long level
    }
};

enum class Shape { Circle, Box, Ray };

struct CastCase {
    const char* name;
    Shape shape;
    Vector2 origin;
    float size;  // radius, or box side
    float angle;
    Vector2 dir;
    float distance;
    int mask;
    // The band is compared with the collider's world z and may be given in either order: 7 to 3
    // finds the piece at depth 5 just as 3 to 7 does.
    float minDepth, maxDepth;
    const char* expect;  // object hit, nullptr for none
    // Share of the cast distance covered at first contact. For the circle onto the floor, the
    // centre stops at 0.5 + 0.5 = 1, so it travels 4 of 10 and the fraction is 0.4.
    float fraction;
    // For a cast that starts in overlap there is no surface to take it from, so the opposite of
    // the cast direction is expected, with fraction 0.
    Vector2 normal;
    // Left empty where the point is not checked, as for a box landing flat, which touches along a
    // whole face rather than at one point.
    std::optional<Vector2> point;
};

const int kAll = LayerMask::kEverything;
const int kFloorMask = 1 << kFloor;
const int kRampMask = 1 << kRamp;
// About 0.707: half the diagonal of a unit box, and also each component of the 45 degree slope's
// unit normal. Twice this value is the height of the turned box's corner.
const float h = std::sqrt(0.5f);

const CastCase kCases[] = {
    {"circle onto floor", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Floor", 0.4f, {0, 1}, Vector2{0, 0.5f}},
    {"box onto floor", Shape::Box, {0, 5}, 1, 0, {0, -1}, 10, kAll, -kInf, kInf, "Floor", 0.4f, {0, 1}, std::nullopt},
    {"turned box onto floor", Shape::Box, {0, 5}, 1, 45, {0, -1}, 10, kAll, -kInf, kInf, "Floor", (4.5f - h) / 10, {0, 1}, Vector2{0, 0.5f}},
    {"ray onto floor", Shape::Ray, {1, 5}, 0, 0, {0, -1}, 10, kAll, -kInf, kInf, "Floor", 0.45f, {0, 1}, Vector2{1, 0.5f}},
    {"direction is normalised", Shape::Circle, {0, 5}, 0.5f, 0, {0, -7}, 10, kAll, -kInf, kInf, "Floor", 0.4f, {0, 1}, std::nullopt},
    {"exactly long enough", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, 4.0f, kAll, -kInf, kInf, "Floor", 1.0f, {0, 1}, std::nullopt},
    {"a hair too short", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, 3.9995f, kAll, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"too short", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, 3.9f, kAll, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"moving away", Shape::Circle, {0, 5}, 0.5f, 0, {0, 1}, 10, kAll, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"other layer only", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, 10, kRampMask, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"circle into wall", Shape::Circle, {20, 0}, 0.5f, 0, {1, 0}, 10, kFloorMask, -kInf, kInf, "Wall", 0.4f, {-1, 0}, Vector2{24.5f, 0}},
    {"box into wall", Shape::Box, {20, 1}, 1, 0, {1, 0}, 0.5f, kFloorMask, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"box reaches wall", Shape::Box, {20, 1}, 1, 0, {1, 0}, 8, kFloorMask, -kInf, kInf, "Wall", 4.0f / 8, {-1, 0}, std::nullopt},
    {"circle onto circle", Shape::Circle, {45, 0}, 0.5f, 0, {1, 0}, 10, kAll, -kInf, kInf, "Post", 0.35f, {-1, 0}, Vector2{49, 0}},
    {"circle onto slope", Shape::Circle, {71, 5}, 0.5f, 0, {0, -1}, 10, kRampMask, -kInf, kInf, "Slope", (4 - h) / 10, {-h, h}, Vector2{71 + 0.5f * h, 1 + h - 0.5f * h}},
    {"box onto slope from far", Shape::Box, {71, 50}, 1, 0, {0, -1}, 100, kRampMask, -kInf, kInf, "Slope", 0.48f, {-h, h}, Vector2{71.5f, 1.5f}},
    {"slope is not on the floor layer", Shape::Circle, {71, 5}, 0.5f, 0, {0, -1}, 10, kFloorMask, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"depth band holds the collider", Shape::Circle, {90, 5}, 0.5f, 0, {0, -1}, 10, kAll, 3, 7, "Deep", 0.4f, {0, 1}, std::nullopt},
    {"depth band leaves it out", Shape::Circle, {90, 5}, 0.5f, 0, {0, -1}, 10, kAll, -2.5f, 2.5f, nullptr, 0, {}, std::nullopt},
    {"reversed depth band", Shape::Circle, {90, 5}, 0.5f, 0, {0, -1}, 10, kAll, 7, 3, "Deep", 0.4f, {0, 1}, std::nullopt},
    {"no band", Shape::Circle, {90, 5}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Deep", 0.4f, {0, 1}, std::nullopt},
    {"turned box corner", Shape::Circle, {110, 5}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Turned", (5 - 0.5f - 2 * h) / 10, {0, 1}, Vector2{110, 2 * h}},
    {"scaled offset box", Shape::Circle, {131.5f, 5}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Wide", 0.4f, {0, 1}, std::nullopt},
    {"beside the scaled box", Shape::Circle, {129.5f, 5}, 0.4f, 0, {0, -1}, 10, kAll, -kInf, kInf, nullptr, 0, {}, std::nullopt},
    {"child of a moved parent", Shape::Circle, {150, 6}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Child", 0.3f, {0, 1}, std::nullopt},
    {"trigger counts", Shape::Circle, {170, 5}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Sensor", 0.4f, {0, 1}, std::nullopt},
    {"concave notch is empty", Shape::Circle, {203, 6}, 0.5f, 0, {0, -1}, 10, kAll, -kInf, kInf, "Ell", 0.45f, {0, 1}, Vector2{203, 1}},
    {"far along the course", Shape::Circle, {1901, 5}, 0.5f, 0, {0, -1}, 10, kRampMask, -kInf, kInf, "FarSlope", (4 - h) / 10, {-h, h}, Vector2{1901 + 0.5f * h, 1 + 0.5f * h}},
    {"starts inside floor", Shape::Circle, {0, 0}, 0.5f, 0, {0, -1}, 5, kAll, -kInf, kInf, "Floor", 0, {0, 1}, Vector2{0, 0}},
    {"box starts inside wall", Shape::Box, {25, 0}, 1, 0, {1, 0}, 5, kAll, -kInf, kInf, "Wall", 0, {-1, 0}, Vector2{25, 0}},
    {"starts overlapping the edge", Shape::Circle, {0, 0.8f}, 0.5f, 0, {1, 0}, 5, kAll, -kInf, kInf, "Floor", 0, {-1, 0}, Vector2{0, 0.8f}},
    {"zero distance probes the start", Shape::Circle, {0, 0.8f}, 0.5f, 0, {0, -1}, 0, kAll, -kInf, kInf, "Floor", 0, {0, 1}, std::nullopt},
    {"infinite distance", Shape::Circle, {0, 5}, 0.5f, 0, {0, -1}, kInf, kAll, -kInf, kInf, "Floor", 4.0f / PhysicsWorld2D::kMaxCastDistance, {0, 1}, std::nullopt},
};

// Each row goes through the overload for its shape. Size is a radius for circles and the side of a
// square for boxes; rays use neither size nor angle.
RaycastHit2D RunCast(const CastCase& c) {
    switch (c.shape) {
        case Shape::Circle: return Physics2D::CircleCast(c.origin, c.size, c.dir, c.distance, c.mask, c.minDepth, c.maxDepth);
        case Shape::Box: return Physics2D::BoxCast(c.origin, {c.size, c.size}, c.angle, c.dir, c.distance, c.mask, c.minDepth, c.maxDepth);
        case Shape::Ray: return Physics2D::Raycast(c.origin, c.dir, c.distance, c.mask, c.minDepth, c.maxDepth);
    }
    return {};
}

}  // namespace

TEST_F(CastTable, CastsMeetTheHandPlacedColliders) {
    for (const CastCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = RunCast(c);
        if (!c.expect) {
            // The name is read only when there is a hit, since an empty hit has no collider to
            // ask.
            EXPECT_FALSE(hit) << "hit " << (hit ? hit.collider->name() : "");
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), c.expect);
        // A length error becomes a fraction error when divided by the distance: for a cast of 10
        // the margin is 2e-5 plus 1e-6 for rounding. The cap keeps an infinite distance from
        // shrinking the first term to nothing.
        EXPECT_NEAR(hit.fraction, c.fraction, kTol / std::min(c.distance, 1.0e4f) + 1e-6f);
        // Cut to the same limit as the cast itself, so the infinite row expects a distance of 4
        // and not infinity.
        float d = std::min(c.distance, PhysicsWorld2D::kMaxCastDistance);
        EXPECT_NEAR(hit.distance, c.fraction * d, kTol);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
        if (c.point) {
            EXPECT_NEAR(hit.point.x, c.point->x, 1e-3f);
            EXPECT_NEAR(hit.point.y, c.point->y, 1e-3f);
        }
    }
}

TEST_F(CastTable, AllHitsComeClosestFirstAndBuffersStopWhenFull) {
    // A second floor under the first: the downward cast meets both.
    Box("Basement", {0, -3, 0}, {10, 1});
    // The tops are at 0.5 and -2.5, so the circle meets them after 4 and 7 of the 20, at fractions
    // 0.2 and 0.35.
    auto all = Physics2D::CircleCastAll({0, 5}, 0.5f, {0, -1}, 20, LayerMask::GetMask("Floor"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "Floor");
    EXPECT_EQ(all[1].collider->name(), "Basement");
    EXPECT_LT(all[0].fraction, all[1].fraction);

    RaycastHit2D one[1];
    ContactFilter2D filter;
    filter.SetLayerMask(LayerMask::GetMask("Floor"));
    // Both floors are in reach but the buffer holds one hit, so the count is 1 and the closest is
    // the one kept.
    EXPECT_EQ(Physics2D::CircleCast({0, 5}, 0.5f, {0, -1}, filter, one, 20), 1);
    EXPECT_EQ(one[0].collider->name(), "Floor");
    filter.useTriggers = false;
    RaycastHit2D few[4];
    EXPECT_EQ(Physics2D::CircleCast({170, 5}, 0.5f, {0, -1}, filter, few, 10), 0) << "triggers filtered out";
}

TEST_F(CastTable, OverlapsTouchAndMissAsPlaced) {
    struct OverlapCase {
        const char* name;
        bool box;
        Vector2 at;
        // Radius or box side. Touching counts: a circle of 0.5 at y = 1.0 just reaches the floor's
        // top at 0.5 and is found, while at 1.1 it is not. The box at x = 23.8 ends at 24.3, short
        // of the wall's face at 24.5; turned by 45 degrees its corner reaches about 24.507.
        float size;
        float angle;
        int mask;
        const char* expect;
    } cases[] = {
        {"circle into floor", false, {0, 0.9f}, 0.5f, 0, kFloorMask, "Floor"},
        {"circle just above floor", false, {0, 1.1f}, 0.5f, 0, kFloorMask, nullptr},
        {"circle touching floor", false, {0, 1.0f}, 0.5f, 0, kFloorMask, "Floor"},
        {"box under wall top", true, {25, 2.4f}, 1, 0, kFloorMask, "Wall"},
        {"box above wall", true, {25, 2.6f}, 1, 0, kFloorMask, nullptr},
        {"box short of wall", true, {23.8f, 0}, 1, 0, kFloorMask, nullptr},
        {"turned box reaches wall", true, {23.8f, 0}, 1, 45, kFloorMask, "Wall"},
        {"circle in the L's notch", false, {203, 3}, 0.5f, 0, kAll, nullptr},
        {"circle in the L's upright", false, {200.5f, 3}, 0.2f, 0, kAll, "Ell"},
        {"slope on its layer", false, {73.5f, 1}, 0.3f, 0, kRampMask, "Slope"},
        {"slope, wrong layer", false, {73.5f, 1}, 0.3f, 0, kFloorMask, nullptr},
        {"above the slope", false, {71, 3}, 0.3f, 0, kRampMask, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D* found = c.box ? Physics2D::OverlapBox(c.at, {c.size, c.size}, c.angle, c.mask)
                                  : Physics2D::OverlapCircle(c.at, c.size, c.mask);
        // GoogleTest evaluates the streamed message only when the check fails, so the name is not
        // read through a null pointer.
        if (!c.expect)
            EXPECT_EQ(found, nullptr) << found->name();
        else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name(), c.expect);
        }
    }
    // Depth band on overlaps.
    EXPECT_NE(Physics2D::OverlapCircle({90, 0}, 0.3f, kAll, 3, 7), nullptr);
    // The piece lies at depth 5, inside the band from 3 to 7 above and outside this one.
    EXPECT_EQ(Physics2D::OverlapCircle({90, 0}, 0.3f, kAll, -2.5f, 2.5f), nullptr);
}

TEST_F(CastTable, OverlapColliderFindsOthersButNotItself) {
    // Covers x from 4 to 5 and y from 0 to 1, so it overlaps the right end of the floor, which
    // reaches x = 5 and y = 0.5.
    BoxCollider2D* probe = Box("Probe", {4.5f, 0.5f, 0}, {1, 1});
    auto found = Physics2D::OverlapColliderAll(probe, ContactFilter2D());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "Floor");
    Collider2D* buffer[4];
    ContactFilter2D ramps;
    ramps.SetLayerMask(kRampMask);
    EXPECT_EQ(Physics2D::OverlapCollider(probe, ramps, buffer), 0);
    // The floor is still in the same place, but a disabled collider has no overlaps to report.
    probe->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapColliderAll(probe, ContactFilter2D()).empty());
}

TEST_F(CastTable, InactiveOrDisabledCollidersDropOutAndComeBack) {
    GameObject* column = Object("Column 3", {300, 0, 0});
    // The collider sits on a child, so switching the column off tests that the parent's state
    // reaches it.
    BoxCollider2D* floor = Box("ColumnFloor", {300, 0, 0}, {4, 1}, kFloor, column->transform());
    auto probe = [] { return Physics2D::CircleCast({300, 5}, 0.5f, {0, -1}, 10, kFloorMask); };
    ASSERT_TRUE(probe());
    // Taken while the collider is active; the count must then drop by exactly one, which shows
    // that the rest of the level is untouched.
    size_t before = PhysicsWorld2D::Main().enabledColliderCount();

    column->SetActive(false);
    EXPECT_FALSE(probe());
    EXPECT_EQ(Physics2D::OverlapCircle({300, 0}, 1, kFloorMask), nullptr);
    EXPECT_EQ(PhysicsWorld2D::Main().enabledColliderCount(), before - 1);
    // Inactive colliders give up their shapes instead of being skipped by queries, so coming back
    // has to build them again.
    EXPECT_EQ(floor->shapeCount(), 0);

    column->SetActive(true);
    RaycastHit2D back = probe();
    ASSERT_TRUE(back);
    EXPECT_NEAR(back.fraction, 0.4f, kTol);

    floor->SetEnabled(false);
    EXPECT_FALSE(probe());
    floor->SetEnabled(true);
    EXPECT_TRUE(probe());

    // Moved while inactive: it comes back where it is now.
    column->SetActive(false);
    column->transform()->SetPosition({320, 0, 0});
    column->SetActive(true);
    // Nothing may remain at x = 300; the next cast finds the collider at its new place.
    EXPECT_FALSE(probe());
    EXPECT_TRUE(Physics2D::CircleCast({320, 5}, 0.5f, {0, -1}, 10, kFloorMask));
}

TEST_F(CastTable, QueriesSeeTransformsChangedBetweenThem) {
    BoxCollider2D* mover = Box("Mover", {400, 0, 0}, {2, 1});
    auto probe = [] { return Physics2D::CircleCast({400, 5}, 0.5f, {0, -1}, 10, kFloorMask); };
    // The top is at 0.5, so the circle travels 4 of 10. Raised by 1, the box is met after 3, and
    // the fraction falls to 0.3.
    EXPECT_NEAR(probe().fraction, 0.4f, kTol);
    mover->transform()->SetPosition({400, 1, 0});  // as a tween step would, mid-frame
    EXPECT_NEAR(probe().fraction, 0.3f, kTol);
    mover->transform()->SetPosition({410, 1, 0});
    EXPECT_FALSE(probe());

    // Re-parented under a moved holder, keeping its world place, then moved with it.
    GameObject* holder = Object("Holder2", {0, 0, 0});
    mover->transform()->SetPosition({400, 0, 0});
    // The true argument keeps the world position, so the fraction below must not change when the
    // parent does.
    mover->transform()->SetParent(holder->transform(), true);
    EXPECT_NEAR(probe().fraction, 0.4f, kTol);
    holder->transform()->SetPosition({0, -1, 0});
    // Only the holder moved, yet the box's top drops with it to -0.5, which makes the travel 5 of
    // 10.
    EXPECT_NEAR(probe().fraction, 0.5f, kTol);
    // Depth follows the world z of the object too.
    holder->transform()->SetPosition({0, -1, 6});
    // The holder's z of 6 carries over to the box, so this band misses it and the band from 3 to 7
    // finds it.
    EXPECT_FALSE(Physics2D::CircleCast({400, 5}, 0.5f, {0, -1}, 10, kFloorMask, -2.5f, 2.5f));
    EXPECT_TRUE(Physics2D::CircleCast({400, 5}, 0.5f, {0, -1}, 10, kFloorMask, 3, 7));
    // A layer change is seen at once.
    mover->gameObject()->SetLayer(kRamp);
    // The box has not moved; the probe's mask holds just the floor layer, which the box has left.
    EXPECT_FALSE(probe());
}

TEST_F(CastTable, DestroyedCollidersLeaveTheWorld) {
    BoxCollider2D* gone = Box("Gone", {500, 0, 0}, {2, 1});
    // Proves that the collider can be found first, so the miss at the end is due to its
    // destruction.
    ASSERT_TRUE(Physics2D::OverlapCircle({500, 0}, 0.5f));
    Object::Destroy(gone->gameObject());
    // Destroy only queues the object; the flush carries it out now, without waiting for a frame to
    // end.
    Scene::Active().FlushDestroys();
    EXPECT_EQ(Physics2D::OverlapCircle({500, 0}, 0.5f), nullptr);
}
