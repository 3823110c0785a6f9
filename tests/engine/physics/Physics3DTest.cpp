/*
 * Exercises 3D collision queries, rigid bodies and joints, mostly by building a small scene,
 * advancing it in fixed steps and comparing the outcome with figures worked out by hand. The first
 * test is plain geometry and needs no scene; the others run on a fixture that starts from an empty
 * scene and journal. Contact callbacks reach the tests through that shared journal as ordered
 * strings, so their order counts as well as their number. Gravity is shared state too, and has to
 * be put back once a test has changed it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;
using Strings = std::vector<std::string>;

namespace {

// Step counts below turn into time through this value: 50 steps are one simulated second.
constexpr float kStep = 0.02f;

// Box3 builds colliders without a body, which act as fixed scenery; Crate builds a collider with a
// Rigidbody, which gravity and impulses can move.
class Bodies : public PhysicsTest {
protected:
    void TearDown() override {
        // The inherited SetUp does not touch gravity, so a test that zeroes it would leave bodies
        // hanging in the tests that run after it. Restoring it here also covers a test that an
        // ASSERT ended early.
        Physics::SetGravity({0, -9.81f, 0});
        PhysicsTest::TearDown();
    }
    static BoxCollider* Box3(const std::string& name, Vector3 at, Vector3 size, int layer = kFloor) {
        auto* c = Object(name, at, layer)->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // The body goes on layer 0, so a query masked to the floor layer does not report crates. The
    // size is the full edge length, not half of it.
    static Rigidbody* Crate(const std::string& name, Vector3 at, Vector3 size = Vector3::one()) {
        GameObject* go = Object(name, at, 0);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go->AddComponent<Rigidbody>();
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) PhysicsSystem::FixedStep(kStep);
    }
};

// Keeps the order of the query's results, so a comparison with a Strings list checks order as well
// as content.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->name());
    return out;
}

}  // namespace

TEST(OrientedBox, SeparatingAxesAgreeWithTheGeometry) {
    const Quaternion z45 = Quaternion::Euler(0, 0, 45);
    const Quaternion y45 = Quaternion::Euler(0, 45, 0);
    const Vector3 half(0.5f, 0.5f, 0.5f);
    // The third member is a half extent: this box spans -1 to 1 on each axis, which is why a box
    // of half extent 0.5 just touches it at x = 1.5.
    OrientedBox unit{{0, 0, 0}, Quaternion::identity(), {1, 1, 1}};
    // Turned 45 degrees, the small box reaches 0.707 instead of 0.5: centred at 1.6 its corner
    // comes to 0.893 and hits, at 1.75 only to 1.043 and misses. In the diagonal case the x and y
    // ranges overlap, yet along the diagonal the centres lie 2.263 apart while the boxes cover
    // only 1.414 + 0.5 = 1.914, so there is a gap.
    struct Case {
        const char* name;
        OrientedBox other;
        bool hit;
    } cases[] = {
        {"inside", {{0, 0, 0}, Quaternion::identity(), half}, true},
        {"face overlap", {{1.45f, 0, 0}, Quaternion::identity(), half}, true},
        {"face gap", {{1.55f, 0, 0}, Quaternion::identity(), half}, false},
        {"touching", {{1.5f, 0, 0}, Quaternion::identity(), half}, true},
        {"turned corner reaches", {{1.6f, 0, 0}, z45, half}, true},
        {"turned corner short", {{1.75f, 0, 0}, z45, half}, false},
        {"diagonal gap only an edge axis sees", {{1.6f, 1.6f, 0}, z45, half}, false},
        {"turned about y", {{1.6f, 0, 0}, y45, half}, true},
        {"far in z", {{0, 0, 1.6f}, Quaternion::identity(), half}, false},
    };
    // Overlap is symmetric, so each pair is asked both ways; an axis taken from only one of the
    // two boxes would show up as a difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unit.Intersects(c.other), c.hit);
        EXPECT_EQ(c.other.Intersects(unit), c.hit);
    }
    // The nearest point of the box is (1, 0, 0), 0.3 away, just inside the radius.
    EXPECT_TRUE(unit.IntersectsSphere({1.3f, 0, 0}, 0.31f));
    // The gap is 0.3 on x and on y, each below the radius, so a test per axis would wrongly report
    // a hit.
    EXPECT_FALSE(unit.IntersectsSphere({1.3f, 1.3f, 0}, 0.4f));  // sqrt(0.18) > 0.4
}

TEST_F(Bodies, OrientedBoxOverlapHonoursLayersRotationAndActivity) {
    Box3("Ceiling", {0, 0, 0}, {2, 2, 2});
    // Same place and size as the ceiling, so nothing but the layer mask can tell the two apart.
    Box3("Decor", {0, 0, 0}, {2, 2, 2}, 0);
    GameObject* turned = Box3("Beam", {10, 0, 0}, {4, 0.5f, 0.5f})->gameObject();
    // The beam now covers x 9.75 to 10.25 and y -2 to 2.
    turned->transform()->SetEulerAngles({0, 0, 90});  // now tall, 0.5 wide in x
    SphereCollider* ball = Object("Ball", {20, 0, 0})->AddComponent<SphereCollider>();
    ball->SetRadius(1);
    const int floor = LayerMask::GetMask("Floor");
    const Vector3 half(0.5f, 0.5f, 0.5f);
    const Quaternion z45 = Quaternion::Euler(0, 0, 45);

    // SetSize takes full sizes but the queries take half extents, so this repeats the
    // turned-corner figures of the geometry test: 1.6 hits, 1.75 misses.
    EXPECT_EQ(Names(Physics::OverlapBox({1.6f, 0, 0}, half, z45, floor)), (Strings{"Ceiling"}));
    EXPECT_TRUE(Physics::OverlapBox({1.75f, 0, 0}, half, z45, floor).empty());
    EXPECT_EQ(Names(Physics::OverlapBox({1.6f, 0, 0}, half, z45, LayerMask::kEverything)), (Strings{"Ceiling", "Decor"}));
    // The query covers y 1.4 to 2.4, which the beam reaches only because it is turned; lying flat
    // it would end at y = 0.25.
    EXPECT_EQ(Names(Physics::OverlapBox({10, 1.9f, 0}, half, Quaternion::identity(), floor)), (Strings{"Beam"}));
    // The query begins at x = 10.3, just past the upright beam; a flat beam would reach to x = 12
    // and be found.
    EXPECT_TRUE(Physics::OverlapBox({10.8f, 0, 0}, half, Quaternion::identity(), floor).empty());
    EXPECT_EQ(Names(Physics::OverlapBox({21.2f, 0, 0}, half, Quaternion::identity(), floor)), (Strings{"Ball"}));
    // The query's nearest edge is at (20.8, 0.8), about 1.13 from the ball's centre and so outside
    // its radius of 1, although the ball's bounding box would overlap.
    EXPECT_TRUE(Physics::OverlapBox({21.3f, 1.3f, 0}, half, Quaternion::identity(), floor).empty());

    // A tween moves the beam: the next query sees it there.
    turned->transform()->SetPosition({12, 0, 0});
    EXPECT_TRUE(Physics::OverlapBox({10, 1.9f, 0}, half, Quaternion::identity(), floor).empty());
    // No physics step lies between the move and this query, so queries have to read the current
    // transform and active state.
    EXPECT_TRUE(Physics::CheckBox({12, 1.9f, 0}, half, Quaternion::identity(), floor));
    turned->SetActive(false);
    EXPECT_FALSE(Physics::CheckBox({12, 1.9f, 0}, half, Quaternion::identity(), floor));
    turned->SetActive(true);
    Collider* one[1];
    // This variant writes its hits to the caller's array and returns how many there are.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({12, 1.9f, 0}, half, one, Quaternion::identity(), floor), 1);
    EXPECT_EQ(one[0]->name(), "Beam");
}

TEST_F(Bodies, BoxBoundsFollowCentreSizeAndRotation) {
    BoxCollider* b = Box3("Slab", {1, 2, 3}, {2, 4, 6});
    // The offset is in the object's own space: y = 2 - 1 puts the world centre at 1.
    b->SetCenter({0, -1, 0});
    Bounds w = b->bounds();
    EXPECT_NEAR(w.center.y, 1, 1e-5f);
    EXPECT_NEAR(w.size().x, 2, 1e-5f);
    EXPECT_NEAR(w.size().y, 4, 1e-5f);
    // A quarter turn swaps the x and y sizes and carries the offset (0, -1, 0) to (1, 0, 0), so
    // the centre's x becomes 1 + 1 = 2.
    b->transform()->SetEulerAngles({0, 0, 90});
    w = b->bounds();
    EXPECT_NEAR(w.size().x, 4, 1e-4f);
    EXPECT_NEAR(w.size().y, 2, 1e-4f);
    EXPECT_NEAR(w.center.x, 2, 1e-4f) << "the centre offset turns with the object";
}

TEST_F(Bodies, AFallingBodyLandsOnABoxAndReportsOneContact) {
    Box3("Ground", {0, 0, 0}, {10, 1, 10});  // top at 0.5
    Rigidbody* crate = Crate("Crate", {0, 3, 0});
    auto* listener = crate->gameObject()->AddComponent<Listener>();
    // Three seconds, while the fall takes about 0.64; the rest of the time shows that a resting
    // contact is not reported again.
    Steps(150);
    EXPECT_EQ(Journal(), (Strings{"Crate.CollisionEnter:Ground"}));
    // An ASSERT, since the next check reads element 0.
    ASSERT_EQ(listener->impactSpeeds.size(), 1u);
    // Fell 2 units: about sqrt(2 g h) = 6.26 on impact.
    EXPECT_NEAR(listener->impactSpeeds[0], 6.26f, 0.5f);
    // Ground top at 0.5 plus half the crate's height.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    EXPECT_LT(crate->velocity().Magnitude(), 0.05f);
}

TEST_F(Bodies, KinematicBodiesStayPutAndSwitchingFreesThem) {
    Box3("Ground", {0, 0, 0}, {10, 1, 10});
    Rigidbody* bone = Crate("Bone", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    bone->SetIsKinematic(true);
    // In these 0.4 seconds a free body would drop about 0.78.
    Steps(20);
    EXPECT_NEAR(bone->transform()->position().y, 5, 1e-5f);
    // The ragdoll at death: velocity zero, not kinematic, an impulse.
    bone->SetIsKinematic(false);
    bone->SetVelocity(Vector3::zero());
    bone->AddForce({10, 10, 0}, ForceMode::Impulse);
    // Read before any step: the impulse changes the velocity at once, and 10 gives 10 because the
    // body's mass is 1.
    EXPECT_NEAR(bone->velocity().x, 10, 1e-3f);
    Steps(5);
    // Five steps at speed 10 cover about one unit; the bound leaves room for damping.
    EXPECT_GT(bone->transform()->position().x, 0.5f);
}

TEST_F(Bodies, ExplosionPushesAwayAndFadesWithDistance) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* near = Crate("Near", {1, 0, 0});
    Rigidbody* far = Crate("Far", {-3, 0, 0});
    Rigidbody* out = Crate("Out", {0, 0, 9});
    // The distances are 1, 3 and 9 against a radius of 5. No step runs in this test, so the
    // velocities checked below come from the calls alone.
    for (Rigidbody* r : {near, far, out}) r->AddExplosionForce(10, Vector3::zero(), 5, 0, ForceMode::Impulse);
    EXPECT_GT(near->velocity().x, 0);
    EXPECT_LT(far->velocity().x, 0);
    EXPECT_GT(near->velocity().Magnitude(), far->velocity().Magnitude());
    EXPECT_EQ(out->velocity().Magnitude(), 0.0f) << "beyond the radius";
    near->AddTorque({0, 0, 5}, ForceMode::Impulse);
    EXPECT_GT(near->angularVelocity().z, 0);
}

TEST_F(Bodies, JointsHoldARagdollChain) {
    // Three bones hanging from a fixed point: hinge, character joint, fixed weld.
    Rigidbody* a = Crate("A", {0, 10, 0}, {0.2f, 1, 0.2f});
    Rigidbody* b = Crate("B", {0, 9, 0}, {0.2f, 1, 0.2f});
    Rigidbody* c = Crate("C", {0, 8, 0}, {0.2f, 1, 0.2f});
    auto* top = a->gameObject()->AddComponent<HingeJoint>();
    // Anchors are local: half a unit up is each bone's top, which meets the bottom of the bone
    // above. With no connected body, this hinge holds its bone to the world point (0, 10.5, 0).
    top->SetAnchor({0, 0.5f, 0});
    top->SetAxis({0, 0, 1});
    auto* mid = b->gameObject()->AddComponent<CharacterJoint>();
    mid->SetConnectedBody(a);
    mid->SetAnchor({0, 0.5f, 0});
    auto* low = c->gameObject()->AddComponent<FixedJoint>();
    low->SetConnectedBody(b);
    low->SetAnchor({0, 0.5f, 0});
    b->AddForce({20, 0, 0}, ForceMode::Impulse);
    float swing = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // The chain swings back, so its final position says little; the largest excursion is kept
        // instead.
        swing = std::max(swing, std::fabs(b->transform()->position().x));
    }
    EXPECT_EQ(PhysicsWorld3D::Main().jointCount(), 3u);
    Vector3 pa = a->transform()->position(), pb = b->transform()->position(), pc = c->transform()->position();
    EXPECT_NEAR((a->transform()->TransformPoint({0, 0.5f, 0}) - Vector3(0, 10.5f, 0)).Magnitude(), 0, 0.05f);
    // Both centres lie half a unit from the joint they share, so a straight pair measures 1 and a
    // bend shortens it; 0.05 allows a bend of about 36 degrees.
    EXPECT_NEAR((pb - pa).Magnitude(), 1, 0.05f);
    EXPECT_NEAR((pc - pb).Magnitude(), 1, 0.05f);
    EXPECT_GT(swing, 0.3f) << "the push swung the chain";
    // The hinge keeps the top bone in its plane.
    EXPECT_NEAR(pa.z, 0, 0.02f);
}

TEST_F(Bodies, AClonedChainKeepsItsJointsInsideTheCopy) {
    GameObject* root = Object("Debris", {0, 5, 0}, 0);
    Rigidbody* a = Crate("PieceA", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* b = Crate("PieceB", {0.5f, 5, 0}, {0.5f, 0.5f, 0.5f});
    a->transform()->SetParent(root->transform(), true);
    b->transform()->SetParent(root->transform(), true);
    b->gameObject()->AddComponent<FixedJoint>()->SetConnectedBody(a);
    // Switched off, the template's own joint stays out of the world, which is why the count at the
    // end is 1 and not 2.
    root->SetActive(false);  // a template
    GameObject* copy = GameObject::Instantiate(root);
    copy->SetActive(true);
    auto* joint = copy->GetComponentInChildren<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    // A plain copy of the pointer would tie the copied piece to the template; the reference has to
    // move to the matching piece in the copy.
    EXPECT_NE(joint->connectedBody(), a);
    EXPECT_EQ(joint->connectedBody()->transform()->parent(), copy->transform());
    Steps(2);
    EXPECT_EQ(PhysicsWorld3D::Main().jointCount(), 1u);
}

TEST_F(Bodies, ContactsEndWhenBodiesPartAndKinematicOnesStayQuiet) {
    Box3("Ground", {0, 0, 0}, {20, 1, 20})->gameObject()->AddComponent<Listener>();
    Rigidbody* crate = Crate("Crate", {0, 1.5f, 0});
    crate->gameObject()->AddComponent<Listener>();
    Rigidbody* idle = Crate("Idle", {5, 1.0f, 0});  // kinematic, resting in the ground's top
    idle->SetIsKinematic(true);
    idle->gameObject()->AddComponent<Listener>();
    Steps(30);
    // The ground has a listener but no body and is still told. The idle crate touches the ground
    // as well, yet a kinematic body against fixed scenery reports nothing.
    EXPECT_EQ(Journal(), (Strings{"Ground.CollisionEnter:Crate", "Crate.CollisionEnter:Ground"}));
    Journal().clear();
    // Moving the transform teleports the body: it leaves the ground.
    crate->transform()->SetPosition({0, 8, 0});
    // The upward speed lifts the crate by about 0.2 in two steps; without it gravity would have
    // pulled it below 8 by the last check.
    crate->SetVelocity({0, 5, 0});
    Steps(2);
    EXPECT_EQ(Journal(), (Strings{"Ground.CollisionExit:Crate", "Crate.CollisionExit:Ground"}));
    EXPECT_GT(crate->transform()->position().y, 8);
}

TEST_F(Bodies, DisabledCollidersLeaveBodiesAndTheWorld) {
    Box3("Ground", {0, 0, 0}, {20, 1, 20});
    Rigidbody* crate = Crate("Crate", {0, 1.5f, 0});
    Steps(40);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    crate->GetComponent<BoxCollider>()->SetEnabled(false);  // nothing to stand on with
    Steps(20);
    // Twenty steps of free fall cover about 0.78, from 1.0 down to roughly 0.22.
    EXPECT_LT(crate->transform()->position().y, 0.5f);
    // A body without a collider still counts as a body, and the ground, which has no Rigidbody,
    // does not.
    EXPECT_EQ(PhysicsWorld3D::Main().bodyCount(), 1u);
    crate->SetEnabled(false);
    // Disabling takes the body out at once, with no step in between.
    EXPECT_EQ(PhysicsWorld3D::Main().bodyCount(), 0u);
}

TEST_F(Bodies, AJointWaitsForItsBodies) {
    GameObject* door = Object("Door", {0, 2, 0}, 0);
    auto* hinge = door->AddComponent<HingeJoint>();  // before its body exists
    hinge->SetAxis({0, 1, 0});
    hinge->SetAnchor({-0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(PhysicsWorld3D::Main().jointCount(), 0u);
    door->AddComponent<BoxCollider>();
    door->AddComponent<Rigidbody>();
    // The hinge is not added again: it has to notice by itself that its body now exists. Unheld,
    // the door would fall about 4.9 in this second.
    Steps(50);
    EXPECT_EQ(PhysicsWorld3D::Main().jointCount(), 1u);
    EXPECT_NEAR(door->transform()->position().y, 2, 0.05f) << "held up by the hinge";
    hinge->SetEnabled(false);
    EXPECT_EQ(PhysicsWorld3D::Main().jointCount(), 0u);
    Steps(20);
    EXPECT_LT(door->transform()->position().y, 1.5f);
}

TEST_F(Bodies, AConfigurableJointLocksLimitsOrFreesEachLinearAxis) {
    Rigidbody* slider = Crate("Slider", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    auto* joint = slider->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetZMotion(ConfigurableJointMotion::Free);
    // The sign is dropped, as the check below shows: -1 reads back as 1.
    joint->SetLinearLimit(-1);  // a distance either way
    joint->SetAngularXMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
    EXPECT_FLOAT_EQ(joint->linearLimit(), 1);
    Steps(1);
    // Equal speed on x and z, so only the motion settings can make the two axes end differently.
    slider->SetVelocity({4, 0, 4});
    Steps(100);  // two seconds
    Vector3 p = slider->transform()->position();
    EXPECT_NEAR(p.x, 0, 0.05f) << "locked";
    EXPECT_NEAR(p.y, 4, 0.05f) << "fell one unit, then held by the limit";
    EXPECT_GT(p.z, 3) << "free";
    EXPECT_LT(Quaternion::Angle(slider->transform()->rotation(), Quaternion::identity()), 1) << "no turn";

    // Freed in y, it falls on.
    joint->SetYMotion(ConfigurableJointMotion::Free);
    // One more second of free fall covers about 4.9 from y = 4, so the change must reach a joint
    // that is already in use, and x must stay locked through it.
    Steps(50);
    EXPECT_LT(slider->transform()->position().y, 2);
    EXPECT_NEAR(slider->transform()->position().x, 0, 0.05f);
}
