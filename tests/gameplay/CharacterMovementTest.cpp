/*
 * Puts a character on simple floors, walls and ramps and checks how it walks, slides, jumps off
 * slopes, falls, digs and tilts. Most tests run whole frames and watch the character as it goes,
 * often keeping the highest, lowest or changed values, since the end position alone would hide
 * what happened on the way. Where one rule has to be seen by itself, the test advances the clock
 * by hand and calls only the grounding or the locomotion step, so the other one cannot change the
 * result.
 */
#include <cmath>
#include <set>
#include <vector>

#include "CharacterTestSupport.h"
#include "gameplay/OpponentController.h"
#include "gameplay/Ramp.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class CharacterMovementTest : public gameplaytest::CharacterTest {};

TEST_F(CharacterMovementTest, WalksAtRunningSpeedOnFlatFloor) {
    Floor(-5, 100);
    PlayerController* p = Player({0, 0, 0});
    // The first frames let the character settle; the next 60 are one second, so the distance
    // covered equals the speed.
    Frames(10);
    const float x0 = p->transform()->position().x;
    Frames(60);
    const Vector3 at = p->transform()->position();
    EXPECT_NEAR(at.x - x0, p->RunningSpeed, 0.05f);
    EXPECT_NEAR(at.y, 0, 0.02f);
    EXPECT_TRUE(p->IsGrounded());
    EXPECT_EQ(p->GetState(), CharacterState::Walking);
    EXPECT_EQ(p->LastSafeSpot().x, at.x);
}

TEST_F(CharacterMovementTest, WalkingOntoADrawnRampSlidesAndLeavingItWalks) {
    Floor(-5, 3);
    Floor(12, 40);
    // The ramp bridges the gap between the two floors, so walking on after it also shows that the
    // character got across.
    Ramp* ramp = MakeRamp({3, 0, 0}, {12, 0, 0}, Skin());
    PlayerController* p = Player({0, 0, 0});
    std::vector<CharacterState> seen;
    FramesEach(240, [&](int) {
        // Only changes of state are kept, so the list reads as the order of states however long
        // each lasted.
        if (seen.empty() || seen.back() != p->GetState()) seen.push_back(p->GetState());
    });
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], CharacterState::Walking);
    EXPECT_EQ(seen[1], CharacterState::Sliding);
    EXPECT_EQ(seen[2], CharacterState::Walking);
    EXPECT_GT(p->transform()->position().x, 12);
    EXPECT_FALSE(ramp->Destroyed);
}

TEST_F(CharacterMovementTest, SlideSpeedRisesThreePerSecondUpToFiveTimesTheBase) {
    // There is no floor here. Only the locomotion step is called, so nothing turns the slide into
    // a fall.
    PlayerController* p = Player({0, 50, 0}, CharacterState::Sliding);
    EXPECT_EQ(p->HorizontalSpeed(), p->SlidingSpeed);
    for (int i = 0; i < 10; ++i) {
        engine::Time::BeginFrame(0.1f);
        p->UpdateLocomotion();
    }
    // One second adds 3 to the base speed of 7.
    EXPECT_NEAR(p->HorizontalSpeed(), 10, 1e-4f) << "three per second";
    for (int i = 0; i < 600; ++i) {
        engine::Time::BeginFrame(kDt);
        p->UpdateLocomotion();
    }
    // Ten more seconds would add 30 and reach 40, but the limit is five times the base, 35.
    EXPECT_FLOAT_EQ(p->HorizontalSpeed(), 35);
}

// A slope steepness and the upward speed that leaving it should add. Only negative values launch,
// at 25 per unit: -0.4 gives 10 and -0.2 gives 5, while flat and positive ones give nothing.
struct LaunchCase {
    float steepness;
    float added;
};

TEST_F(CharacterMovementTest, LeavingASlopeLaunchesByItsSmoothedNormal) {
    // Grounded a frame ago (the constructor's state), nothing under it now.
    for (const LaunchCase c : {LaunchCase{-0.4f, 10}, LaunchCase{0, 0}, LaunchCase{0.3f, 0}, LaunchCase{-0.2f, 5}}) {
        PlayerController* p = Player({0, 50, 0});
        p->GroundSteepiness = c.steepness;
        engine::Time::BeginFrame(kDt);
        p->UpdateGrounding();
        // Gravity already acts in the same step, so the expected speed is the launch plus one
        // frame of fall.
        const float gravityStep = engine::Physics2D::gravity().y * p->Mass * kDt;
        EXPECT_NEAR(p->VerticalSpeed(), gravityStep + c.added, 1e-4f) << c.steepness;
        engine::Object::Destroy(p->gameObject());
    }
}

TEST_F(CharacterMovementTest, LaunchesOffTheTopOfARisingRamp) {
    Floor(-5, 3);
    MakeRamp({3, 0, 0}, {9, 2.5f, 0}, Skin());
    PlayerController* p = Player({0, 0, 0});
    float highest = 0;
    float fastestUp = 0;
    bool leftRamp = false;
    FramesEach(180, [&](int) {
        const Vector3 at = p->transform()->position();
        // The ramp ends at x = 9, so the values from here on belong to the flight, not to the
        // climb.
        if (at.x > 9.2f) leftRamp = true;
        if (leftRamp) {
            highest = std::max(highest, at.y);
            fastestUp = std::max(fastestUp, p->VerticalSpeed());
        }
    });
    EXPECT_TRUE(leftRamp);
    EXPECT_GT(fastestUp, 3);
    // The ramp's top is at 2.5, so passing 3 takes a real launch, not just a walk off the edge.
    EXPECT_GT(highest, 3);
}

TEST_F(CharacterMovementTest, AWallHopsAtMostOncePerSecondAndBlocks) {
    Floor(-5, 30);
    Box(3, 4, 0, 8);
    PlayerController* p = Player({0, 0, 0});
    std::vector<float> hops;
    float furthest = 0;
    FramesEach(300, [&](int) {
        if (hops.empty() || p->LastVaultTime() != hops.back()) {
            // Before the first hop the time is a very large negative number, which must not count
            // as a hop.
            if (p->LastVaultTime() > -1e8f) hops.push_back(p->LastVaultTime());
        }
        furthest = std::max(furthest, p->transform()->position().x);
    });
    ASSERT_GE(hops.size(), 2u);
    for (size_t i = 1; i < hops.size(); ++i) EXPECT_GE(hops[i] - hops[i - 1], 1.0f - 1e-4f);
    // The wall's near side is at x = 3, so no hop may carry the character into it or over it.
    EXPECT_LT(furthest, 3);
}

TEST_F(CharacterMovementTest, PinnedUnderACeilingDigsThroughTheRampInFront) {
    Floor(-5, 30);
    Box(-5, 30, 1.4f, 3);  // a ceiling lower than the character's headroom
    // The ramp rises to 1.3 under a ceiling at 1.4, so the character cannot get over it and has to
    // break through.
    Ramp* ramp = MakeRamp({2.5f, 0, 0}, {3.5f, 1.3f, 0}, Skin());
    PlayerController* p = Player({0, 0, 0});
    bool dug = false;
    bool pinned = false;
    float radiusWhenBroken = -1;
    FramesEach(180, [&](int) {
        pinned = pinned || p->StuckToCeilling();
        if (p->GetState() == CharacterState::Digging) dug = true;
        // The radius is kept from the first frame in which the ramp is broken; -1 means that has
        // not happened yet.
        if (ramp->Destroyed && radiusWhenBroken < 0) radiusWhenBroken = p->DestructionRadius();
    });
    EXPECT_TRUE(pinned);
    EXPECT_TRUE(ramp->Destroyed);
    EXPECT_TRUE(dug);
    EXPECT_GT(radiusWhenBroken, 0);
}

TEST_F(CharacterMovementTest, FallsAndRecoversOnLanding) {
    Floor(-5, 60);
    PlayerController* p = Player({0, 5, 0});
    // Starting from the present state keeps back() valid and puts the state before the fall at the
    // head of the list.
    std::vector<CharacterState> seen{p->GetState()};
    FramesEach(180, [&](int) {
        if (seen.back() != p->GetState()) seen.push_back(p->GetState());
    });
    const std::vector<CharacterState> expected{CharacterState::Walking, CharacterState::Falling,
                                               CharacterState::Recovering, CharacterState::Walking};
    EXPECT_EQ(seen, expected);
    EXPECT_NEAR(p->transform()->position().y, 0, 0.02f);
    EXPECT_FALSE(p->FallAfterRecover());
}

TEST_F(CharacterMovementTest, WingsSwingBetweenTheirAnglesWhileFallingAndRestOnLanding) {
    Floor(-5, 60);
    PlayerController* p = Player({0, 8, 0});
    p->UseWings = true;
    p->FlapSpeed = 5;
    engine::Transform* left = engine::GameObject::Create("WingL", p->transform())->transform();
    engine::Transform* right = engine::GameObject::Create("WingR", p->transform())->transform();
    p->WingL = left;
    p->WingR = right;
    float lowest = 0, highest = 0;
    bool fell = false;
    FramesEach(60, [&](int) {
        if (p->GetState() != CharacterState::Falling) return;
        fell = true;
        // DeltaAngle turns 0 to 360 into a signed angle, so a wing at 335 degrees reads as -25 and
        // the limits can be compared directly.
        const float y = engine::Mathf::DeltaAngle(0, left->localEulerAngles().y);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, right->localEulerAngles().y), -y, 1e-2f);
    });
    ASSERT_TRUE(fell);
    // The swing goes the short way through zero, never round the back.
    EXPECT_GE(lowest, -25.01f);
    EXPECT_LE(highest, 25.01f);
    // Both sides must come near 25 degrees, so wings that hardly move do not pass.
    EXPECT_LT(lowest, -20);
    EXPECT_GT(highest, 20);
    Frames(120);
    EXPECT_NE(p->GetState(), CharacterState::Falling);
    EXPECT_VEC3_NEAR(left->localEulerAngles(), Vector3());
    EXPECT_VEC3_NEAR(right->localEulerAngles(), Vector3());
}

TEST_F(CharacterMovementTest, VerticalSpeedStaysWithinTenWhateverTheMass) {
    Floor(-5, 60);
    // The fall from 60 is at most 10 units a second for 1.5 s, so the floor is not reached while
    // the speed is measured.
    for (float mass : {1.0f, 20.0f, 500.0f}) {
        PlayerController* p = Player({0, 60, 0});
        p->Mass = mass;
        float slowest = 0;
        FramesEach(90, [&](int) { slowest = std::min(slowest, p->VerticalSpeed()); });
        EXPECT_GE(slowest, -CharacterController::kMaxVerticalSpeed) << mass;
        EXPECT_NEAR(slowest, -10, 1e-3f) << mass;
        // Far above the limit on purpose: one grounding step must bring an upward speed back to 10
        // as well.
        p->SetVerticalSpeed(80);
        engine::Time::BeginFrame(kDt);
        p->UpdateGrounding();
        EXPECT_LE(p->VerticalSpeed(), CharacterController::kMaxVerticalSpeed) << mass;
        engine::Object::Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(CharacterMovementTest, TiltTurnsAtMostAHundredDegreesPerSecond) {
    Floor(-5, 3);
    MakeRamp({3, 0, 0}, {13, 5.77f, 0}, Skin());  // 30 degrees
    PlayerController* p = Player({0, 0, 0});
    float previous = 0;
    float biggestStep = 0;
    FramesEach(120, [&](int) {
        const float z = engine::Mathf::DeltaAngle(0, p->transform()->eulerAngles().z);
        biggestStep = std::max(biggestStep, std::fabs(z - previous));
        previous = z;
    });
    // At 100 degrees a second one frame may turn about 1.67 degrees. The next check makes sure the
    // character did tilt, since standing upright would pass this one.
    EXPECT_LE(biggestStep, 100 * kDt + 1e-3f);
    EXPECT_GT(previous, 10);
}

TEST_F(CharacterMovementTest, EachKindOfCharacterStandsOnlyOnGroundOfItsOwnDepthBand) {
    Floor(-5, 60);                                                        // the player's depth
    Floor(-5, 60, -10)->transform()->SetPosition({27.5f, -11, 5});  // the opponent's depth, lower
    PlayerController* player = Player({0, 0, 0});
    auto* go = engine::GameObject::Create("Opponent");
    auto* opponent = go->AddComponent<OpponentController>();
    // The same argument turns a player into a still skin preview, as the last test shows, but an
    // opponent keeps playing.
    opponent->Init(true);  // always a playing character
    EXPECT_FLOAT_EQ(opponent->MinDepth(), 3);
    // The opponent's band from 3 to 7 does not overlap the player's from -2.5 to 2.5, so neither
    // can stand on the other's floor.
    EXPECT_FLOAT_EQ(opponent->MaxDepth(), 7);
    EXPECT_FLOAT_EQ(player->MinDepth(), -2.5f);
    EXPECT_FLOAT_EQ(player->MaxDepth(), 2.5f);
    opponent->SetState(CharacterState::Walking);
    Frames(150);
    EXPECT_NEAR(player->transform()->position().y, 0, 0.02f);
    EXPECT_NEAR(opponent->transform()->position().y, -10, 0.05f) << "the player's floor is not the opponent's";
    EXPECT_GT(opponent->transform()->position().x, 5) << "a skin preview would never move";
}

TEST_F(CharacterMovementTest, ASkinPreviewNeverMoves) {
    PlayerController* p = Player({0, 10, 0});
    p->Init(true);
    // Even when told to walk, with no floor below, a preview neither steps forward nor falls.
    p->SetState(CharacterState::Walking);
    Frames(30);
    EXPECT_VEC3_NEAR(p->transform()->position(), Vector3(0, 10, 0));
}

}  // namespace
