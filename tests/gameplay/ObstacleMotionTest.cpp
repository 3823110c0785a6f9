// The moving obstacles' timelines on a fixed clock, their reaction to ramps,
// and the pass-through runs, with the shipped templates.
#include <cmath>
#include <limits>
#include <vector>

#include "ObstacleTestSupport.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/InversionSpikeChunk.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/ObstacleMotion.h"
#include "gameplay/PassThroughChunk.h"
#include "gameplay/PingPongLeg.h"
#include "gameplay/PlayerController.h"
#include "gameplay/UpDownFloorChunk.h"

namespace gameplaytest {
namespace {

using Nivra::LegDirection;
// Marks a table entry that is not checked. NaN compares unequal even to itself, so it has to be
// found with std::isnan, and EXPECT_NEAR would fail on it.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// --- the ping-pong table ---------------------------------------------------------

TEST(PingPongLegTest, EveryLegEndPairsOrTurns) {
    // All eight pairs of direction and flag. A sweep is two legs: Right/false is followed by
    // Right/true without a turn, then Left/true with one, Left/false without, and Right/false
    // again with one. The flag changes exactly where there is no turn.
    const struct {
        LegDirection ended;
        bool flag;
        LegDirection next;
        bool nextFlag, turn;
    } rows[] = {
        {LegDirection::Right, true, LegDirection::Left, true, true},
        {LegDirection::Right, false, LegDirection::Right, true, false},
        {LegDirection::Left, true, LegDirection::Left, false, false},
        {LegDirection::Left, false, LegDirection::Right, false, true},
        {LegDirection::Down, true, LegDirection::Down, false, false},
        {LegDirection::Down, false, LegDirection::Up, false, true},
        {LegDirection::Up, true, LegDirection::Down, true, true},
        {LegDirection::Up, false, LegDirection::Up, true, false},
    };
    for (const auto& r : rows) {
        const Nivra::LegStep s = Nivra::NextLeg(r.ended, r.flag);
        EXPECT_EQ(s.leg, r.next) << static_cast<int>(r.ended) << " " << r.flag;
        EXPECT_EQ(s.flag, r.nextFlag) << static_cast<int>(r.ended) << " " << r.flag;
        EXPECT_EQ(s.turn, r.turn) << static_cast<int>(r.ended) << " " << r.flag;
    }
    // A draw above 0.5 starts Right or Up with the flag true; 0.5 itself still goes Left or Down
    // with it false. Either way the first leg is the second half of a sweep, so a turn follows
    // when it ends.
    const struct {
        bool horizontal;
        float r;
        LegDirection leg;
        bool flag;
    } starts[] = {{true, 0.7f, LegDirection::Right, true},  {true, 0.5f, LegDirection::Left, false},
                  {true, 0.0f, LegDirection::Left, false},  {false, 0.51f, LegDirection::Up, true},
                  {false, 0.5f, LegDirection::Down, false}, {false, 1.0f, LegDirection::Up, true}};
    for (const auto& s : starts) {
        const Nivra::LegStep first = Nivra::FirstLeg(s.horizontal, s.r);
        EXPECT_EQ(first.leg, s.leg) << s.horizontal << " " << s.r;
        EXPECT_EQ(first.flag, s.flag) << s.horizontal << " " << s.r;
        // The first leg also asks for a turn, since the arrow has to be brought to its direction
        // from wherever it rests.
        EXPECT_TRUE(first.turn);
    }
}

// --- spike ball --------------------------------------------------------------------

struct LegSample {
    // Seconds on the test clock, not since the ball was placed. Times must rise from sample to
    // sample, and the tables fit a ball placed at clock zero.
    float t;
    float offset;  // along the axis, from the start
    LegDirection leg;
    bool flag;
    float arrow;  // kAny while turning
};

class SpikeBallTest : public ObstacleTest {
protected:
    // The axis is set on the instance after placing, before the clock runs on. Without either flag
    // the same template stays still and hides its arrow, as the static test shows.
    Nivra::MovingSpikeBall* Ball(bool horizontal, engine::Vector3 at = {20, 5, 0}) {
        auto* ball = Place(templates.MovingSpikeBallPrefab, at);
        ball->MovingHorizontaly = horizontal;
        ball->MovingVerticaly = !horizontal;
        return ball;
    }
    void Follow(Nivra::MovingSpikeBall* ball, const std::vector<LegSample>& samples, bool horizontal) {
        // Offsets count from here, so Follow must be called before the ball has moved.
        const engine::Vector3 start = ball->transform()->position();
        for (const LegSample& s : samples) {
            RunTo(s.t);
            const engine::Vector3 p = ball->transform()->position();
            EXPECT_NEAR(horizontal ? p.x - start.x : p.y - start.y, s.offset, 1e-3f) << "t " << s.t;
            // The other coordinate must not drift: a horizontal ball keeps its y and a vertical
            // one its x.
            EXPECT_NEAR(horizontal ? p.y : p.x, horizontal ? start.y : start.x, 1e-4f) << "t " << s.t;
            EXPECT_EQ(ball->CurrentLeg(), s.leg) << "t " << s.t;
            // The flag is the pairing flag of NextLeg, not the direction of travel: _goingLeft is
            // true during the first leg to the right.
            EXPECT_EQ(horizontal ? ball->_goingLeft : ball->_goingDown, s.flag) << "t " << s.t;
            if (!std::isnan(s.arrow)) EXPECT_NEAR(ball->ArrowAngle(), s.arrow, 1e-3f) << "t " << s.t;
        }
    }
};

TEST_F(SpikeBallTest, HorizontalBallDrawingHighGoesRightFirstAndTurnsAtBothEnds) {
    // The seed must be set before the ball is placed, so that the draw deciding its direction is
    // the known one.
    engine::Random::InitState(SeedWithFirstDraw(true));
    // The ball reaches +5 at 5 s and turns, so at 5.25 s it is at 4.75. It passes the start at 10
    // s, where only the flag changes, turns at -5 at 15 s and is back at the start at 20 s. The
    // arrow is left unchecked shortly after a turn.
    auto* ball = Ball(true);
    using L = LegDirection;
    // 1 unit per second; sweeps of 10 between the turns at start + 5 and start - 5.
    Follow(ball,
           {{0.25f, 0.25f, L::Right, true, kAny},
            {1, 1, L::Right, true, 180},
            {2.5f, 2.5f, L::Right, true, 180},
            {5.25f, 4.75f, L::Left, true, kAny},
            {6, 4, L::Left, true, 0},
            {10, 0, L::Left, false, 0},
            {12.5f, -2.5f, L::Left, false, 0},
            {15.25f, -4.75f, L::Right, false, kAny},
            {16, -4, L::Right, false, 180},
            {20.5f, 0.5f, L::Right, true, 180},
            {25.5f, 4.5f, L::Left, true, kAny},
            {26, 4, L::Left, true, 0}},
           true);
    // ArrowAngle() is just a number; this checks that the arrow object really took the last angle,
    // 0 for left.
    EXPECT_LT(engine::Quaternion::Angle(ball->Direction->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 0)),
              1e-2f);
}

TEST_F(SpikeBallTest, VerticalBallDrawingLowGoesDownFirst) {
    engine::Random::InitState(SeedWithFirstDraw(false));
    auto* ball = Ball(false);
    using L = LegDirection;
    // The same cycle downwards: -5 at 5 s, through the start at 10 s with the flag becoming true,
    // +5 at 15 s. At 20.5 s the ball is 0.5 below the start and the flag is false again.
    Follow(ball,
           {{1, -1, L::Down, false, 90},
            {5.5f, -4.5f, L::Up, false, kAny},
            {6, -4, L::Up, false, -90},
            {10.5f, 0.5f, L::Up, true, -90},
            {15.5f, 4.5f, L::Down, true, kAny},
            {16, 4, L::Down, true, 90},
            {20.5f, -0.5f, L::Down, false, 90}},
           false);
}

TEST_F(SpikeBallTest, ALegAskedMidLegReplacesTheOneUnderWay) {
    engine::Random::InitState(SeedWithFirstDraw(true));
    auto* ball = Ball(true);
    RunTo(2);
    // At 2 s the ball is in the middle of its first leg, with 3 units to go. A leg to the right
    // still running beside the new one would spoil the clean step of -1 below.
    const float x = ball->transform()->position().x;
    ball->GoLeft();
    RunTo(3);
    EXPECT_NEAR(ball->transform()->position().x, x - 1, 1e-3f) << "one leg only, going left";
    EXPECT_EQ(ball->CurrentLeg(), LegDirection::Left);
}

TEST_F(SpikeBallTest, StaticBallHidesItsArrowAndStays) {
    auto* ball = Place(templates.SpikeBallPrefab, {30, 5, 0});
    const engine::Vector3 at = ball->transform()->position();
    // A horizontal ball that did move would be 2 units off its start at 12 s. At 10 or 20 s it
    // would be back there, and the check could not tell the two apart.
    RunTo(12);
    EXPECT_VEC3_NEAR(ball->transform()->position(), at);
    EXPECT_FALSE(ball->_movingTween.IsActive());
    // The moving one's arrow is hidden when it is placed without an axis.
    auto* still = Place(templates.MovingSpikeBallPrefab, {50, 5, 0});
    RunTo(12.5f);
    ASSERT_TRUE(still->Direction);
    EXPECT_FALSE(still->Direction->activeSelf());
}

TEST_F(SpikeBallTest, TemplateLooksLikeASpikedBallWithAnArrow) {
    const Nivra::MovingSpikeBall* ball = templates.MovingSpikeBallPrefab.Get();
    EXPECT_EQ(ball->Spikes.size(), 8u);
    ASSERT_TRUE(ball->Cylinder);
    ASSERT_TRUE(ball->Arrow);
    EXPECT_TRUE(ball->CanNivra);
    // The base colour is what UnNivra returns to, so it has to match the colour the spikes really
    // have.
    EXPECT_COLOR_NEAR(ball->SpikeBaseColor, Nivra::RendererColor(ball->Spikes[0].Get()));
    EXPECT_GT(ball->SpikeNivraColor.b, ball->SpikeBaseColor.b) << "iced spikes turn blue";
    EXPECT_TRUE(templates.SpikeBallPrefab->Spikes.size() == 8u && !templates.SpikeBallPrefab->Direction);
}

TEST_F(SpikeBallTest, ARampWithinReachStopsAndIcesTheBallOnce) {
    engine::Random::InitState(SeedWithFirstDraw(true));
    auto* ball = Ball(true);
    // A control 60 units away, out of reach of the ramps, to show that stopping one ball leaves
    // another's motion and colours alone.
    auto* other = Ball(true, {80, 5, 0});
    RunTo(2.5f);
    // The ball is at x = 22.5 here. The ramps reach 3 units to each side, so it is still above
    // them after the quarter seconds that follow; only their height decides. The first lies at y =
    // 1.5 under a centre at y = 5.
    const float x = ball->transform()->position().x;
    // Too far: nothing.
    RampAt(x - 3, x + 3, 5 - 3.5f);
    RunTo(2.75f);
    EXPECT_FALSE(ball->IsNivra());
    // Within 1.5 units of the centre.
    RampAt(x - 3, x + 3, 5 - 1);
    RunTo(3);
    ASSERT_TRUE(ball->IsNivra());
    // Being stopped uses up the ball's CanNivra, which is why the ramps added later no longer
    // count.
    EXPECT_FALSE(ball->CanNivra);
    EXPECT_EQ(Plays("NivraGPE"), 1);
    const engine::Vector3 stoppedAt = ball->transform()->position();
    const engine::Vector3 otherAt = other->transform()->position();
    RunTo(4);  // past the 0.8 s colour change
    for (auto& spike : ball->Spikes) EXPECT_COLOR_NEAR(ColorOf(spike.Get()), ball->SpikeNivraColor);
    EXPECT_COLOR_NEAR(ColorOf(ball->Cylinder.Get()), ball->CylinderNivraColor);
    EXPECT_COLOR_NEAR(ColorOf(ball->Arrow.Get()), ball->ArrowNivraColor);
    EXPECT_COLOR_NEAR(ColorOf(other->Spikes[0].Get()), other->SpikeBaseColor);  // materials are the ball's own
    // A ramp through a stopped ball changes nothing more.
    RampAt(x - 3, x + 3, 5);
    RunTo(9);
    EXPECT_VEC3_NEAR(ball->transform()->position(), stoppedAt);
    EXPECT_EQ(Plays("NivraGPE"), 1);
    // The first turn comes at 5 s, so between 3 s and 9 s the other ball goes from 3 units off its
    // start to 1 unit off on the same side. That is 2 units, whichever way it set out.
    EXPECT_GT(std::fabs(other->transform()->position().x - otherAt.x), 1.5f) << "the other ball moved on";
    EXPECT_FALSE(other->IsNivra());

    // Released: the leg goes on where it was, colours back in 0.1 s, never stopped again.
    ball->UnNivra();
    RunTo(9.25f);
    EXPECT_FALSE(ball->IsNivra());
    // Time spent stopped does not count for the leg: 0.25 s after the release the ball is 0.25
    // units further on. It was stopped at most 3 units out, so no turn falls before the check at
    // 10 s.
    EXPECT_NEAR(ball->transform()->position().x, stoppedAt.x + 0.25f, 1e-3f);
    for (auto& spike : ball->Spikes) EXPECT_COLOR_NEAR(ColorOf(spike.Get()), ball->SpikeBaseColor);
    EXPECT_COLOR_NEAR(ColorOf(ball->Cylinder.Get()), ball->CylinderBaseColor);
    RampAt(x - 3, x + 3, 5 - 0.5f);
    RunTo(10);
    EXPECT_FALSE(ball->IsNivra());
    EXPECT_NEAR(ball->transform()->position().x, stoppedAt.x + 1, 1e-3f);
    ball->UnNivra();  // not stopped: nothing
    EXPECT_EQ(Plays("NivraGPE"), 1);
}

// --- pendulum ------------------------------------------------------------------------

TEST_F(ObstacleTest, PendulumSwingsFortyFiveDegreesEachWayEasedInAndOut) {
    // Both directions share one clock, so the second pendulum is placed late and its times count
    // from `base`.
    for (const bool left : {true, false}) {
        engine::Random::InitState(SeedWithFirstDraw(left));
        auto* p = Place(templates.BalancingBoulderPrefab, {100.0f + 40 * left, 30, 0});
        const float s = left ? -1.0f : 1.0f;
        const float base = Now();
        // The first swing takes 5 s for 45 degrees, each later one 5 s for 90. At 8.75 s the
        // second swing is three quarters through in time and 1 - 2 * 0.25 * 0.25 = 0.875 in angle:
        // 45 - 90 * 0.875 = -33.75, which is -45 * 0.75.
        const struct {
            float t, angle;
        } rows[] = {{1.25f, s * 45 * 0.125f},  // quadratic ease-in: a quarter of the time, an eighth of the way
                    {2.5f, s * 22.5f},        {5, s * 45},  {7.5f, 0}, {8.75f, -s * 45 * 0.75f},
                    {10, -s * 45},            {12.5f, 0},   {15, s * 45}};
        for (const auto& r : rows) {
            RunTo(base + r.t);
            EXPECT_NEAR(p->Angle(), r.angle, 1e-2f) << "left " << left << " t " << r.t;
            EXPECT_LT(engine::Quaternion::Angle(p->AxeRoot->localRotation(), engine::Quaternion::Euler(0, 0, r.angle)), 1e-2f)
                << "left " << left << " t " << r.t;
        }
    }
}

TEST_F(ObstacleTest, PendulumThatCanBeStoppedPausesOnEveryRampUntilRestarted) {
    engine::Random::InitState(SeedWithFirstDraw(true));
    auto* p = Place(templates.BalancingBoulderPrefab, {100, 30, 0});
    ASSERT_TRUE(p->CanNivra);
    RunTo(2.5f);
    // At 2.5 s the weight hangs 22.5 degrees to the left, so the ramp is laid from its current
    // position, one unit below it.
    const engine::Vector3 w = p->SphereOrigin->position();
    Nivra::Ramp* ramp = RampAt(w.x - 3, w.x + 3, w.y - 1);
    RunTo(2.75f);
    // Read after the ramp had a quarter second to take effect; from here to 6 s the angle must not
    // change at all.
    const float held = p->Angle();
    RunTo(6);
    EXPECT_FLOAT_EQ(p->Angle(), held);
    EXPECT_FALSE(p->_movingTween.IsPlaying());
    EXPECT_TRUE(ramp->gameObject()->activeSelf()) << "a pendulum that stops breaks nothing";
    EXPECT_EQ(Plays("IceBreak"), 0);

    // The ramp goes before the restart. This pendulum pauses on every ramp, so one left at the
    // weight could hold it again.
    engine::Object::Destroy(ramp->gameObject());  // as a level build clears the ramps
    p->RestartMovement();
    RunTo(6.5f);
    EXPECT_TRUE(p->_movingTween.IsPlaying());
    // It was held about half way through the first swing, so half a second more still takes it
    // towards -45 and the angle falls.
    EXPECT_LT(p->Angle(), held) << "it swings on to the left";
    p->RestartMovement();  // playing: nothing
    EXPECT_TRUE(p->_movingTween.IsPlaying());
}

TEST_F(ObstacleTest, PendulumThatCannotBeStoppedBreaksRampsWithAtMostTwoSoundsASecond) {
    engine::Random::InitState(SeedWithFirstDraw(true));
    auto* p = Place(templates.BalancingSpikesPrefab, {100, 30, 0});
    ASSERT_FALSE(p->CanNivra);
    RunTo(1);
    std::vector<Nivra::Ramp*> broken;
    // A new ramp at the weight every frame for two seconds.
    while (Now() < 3) {
        // The weight moves between frames, so its position is read anew for each ramp.
        const engine::Vector3 w = p->SphereOrigin->position();
        broken.push_back(RampAt(w.x - 1, w.x + 1, w.y - 1));
        RunTo(Now() + kDt);
    }
    // Every ramp must be broken even though few sounds are heard: the limit holds for the sound,
    // not for the breaking. A broken ramp is switched off but can still be read here.
    for (Nivra::Ramp* r : broken) {
        EXPECT_TRUE(r->Destroyed);
        EXPECT_FALSE(r->gameObject()->activeSelf());
    }
    // With half a second between sounds, two seconds hold at most five, at 0, 0.5, 1, 1.5 and 2 s.
    // Three or more shows that the sound comes back after the first.
    EXPECT_GE(Plays("IceBreak"), 3);
    EXPECT_LE(Plays("IceBreak"), 5);
    EXPECT_TRUE(p->_movingTween.IsPlaying());
    // A ramp out of reach stays.
    const engine::Vector3 w = p->SphereOrigin->position();
    // The ramp lies 3.5 units under the weight, against 1 unit for those that broke.
    Nivra::Ramp* far = RampAt(w.x - 2, w.x + 2, w.y - 3.5f);
    RunTo(Now() + 2 * kDt);
    EXPECT_FALSE(far->Destroyed);
}

// --- inversion spikes ------------------------------------------------------------------

TEST_F(ObstacleTest, InversionCellBlinksForASecondThenFlipsDownThenUp) {
    auto* cell = PlaceAs<Nivra::InversionSpikeChunk>(templates.InversionSpikeChunkPrefab, {40, 0, 0});
    ASSERT_EQ(cell->InversionTiming, 5);
    ASSERT_EQ(cell->InversionSprites.size(), 2u);
    engine::Renderer* sprite = cell->InversionSprites[0].Get();
    // Read before the first warning, so it is the resting colour that every blink is measured
    // against.
    const engine::Color base = ColorOf(sprite);
    const auto blink = [&](float share) { return engine::Color::Lerp(base, engine::Color::white(), share); };
    engine::Transform* body = cell->InversionRoot->Find("Body");
    ASSERT_TRUE(body);
    const float bodyY = body->position().y;
    // Flips come at 5, 10 and 15 s, and the warning starts a second before each. White fades over
    // half a second: at 4.125 s the share is 1 - 0.125 / 0.5 = 0.75. The angle adds up by 180 per
    // flip and does not wrap, while the cell sits one unit lower after odd flips.
    const struct {
        float t;
        int flips;
        float y;       // of the cell
        float angle;   // kAny while turning
        float white;   // share of white in the warning colour, kAny when not checked
    } rows[] = {
        {3.875f, 0, 0, 0, 0},    {4.125f, 0, 0, 0, 0.75f}, {4.25f, 0, 0, 0, 0.5f},  {4.375f, 0, 0, 0, 0.25f},
        {4.875f, 0, 0, 0, kAny}, {5.125f, 1, -1, kAny, 0}, {5.5f, 1, -1, 180, 0},   {8.875f, 1, -1, 180, 0},
        {9.125f, 1, -1, 180, 0.75f}, {10.125f, 2, 0, kAny, 0}, {10.5f, 2, 0, 360, 0}, {15.5f, 3, -1, 540, 0},
    };
    for (const auto& r : rows) {
        RunTo(r.t);
        EXPECT_EQ(cell->Flips(), r.flips) << "t " << r.t;
        EXPECT_NEAR(cell->transform()->position().y, r.y, 1e-4f) << "t " << r.t;
        if (!std::isnan(r.angle)) EXPECT_NEAR(cell->FlipAngle(), r.angle, 1e-3f) << "t " << r.t;
        if (!std::isnan(r.white)) EXPECT_COLOR_NEAR(ColorOf(sprite), blink(r.white));
        // Half a turn alone would move the block; the one-unit step of the cell makes up for it.
        // This is skipped while turning, when the block is between its two rests.
        if (!std::isnan(r.angle)) EXPECT_NEAR(body->position().y, bodyY, 1e-3f) << "the block lands where it was, t " << r.t;
    }
    // The third flip went down, so the next one goes up.
    EXPECT_FALSE(cell->NextFlipDown());
}

// --- up-down floor ------------------------------------------------------------------------

TEST_F(ObstacleTest, UpDownFloorRidesItsLegsWithItsArrows) {
    for (const bool up : {true, false}) {
        engine::Random::InitState(SeedWithFirstDraw(up));
        auto* cell = PlaceAs<Nivra::UpDownFloorChunk>(templates.UpDownFloorChunkPrefab, {60.0f + 20 * up, 11, 0});
        ASSERT_EQ(cell->Arrows.size(), 2u);
        const float s = up ? 1.0f : -1.0f;
        const float base = Now();
        // Only legs that end while going down are counted. Starting up, the floor turns at 5 s,
        // ends one down leg at the start height at 10 s and a second at the bottom at 15 s.
        // Starting down, the first ends at the bottom at 5 s and the second not before 20 s.
        const struct {
            float t, offset;
            int downEnds;
        } rows[] = {{2.5f, s * 2.5f, 0}, {6, s * 4, up ? 0 : 1}, {10.5f, -s * 0.5f, 1},
                    {16, -s * 4, up ? 2 : 1},  {21, s * 1, 2}};
        for (const auto& r : rows) {
            RunTo(base + r.t);
            EXPECT_NEAR(cell->transform()->position().y - 11, r.offset, 1e-3f) << "up " << up << " t " << r.t;
            EXPECT_EQ(cell->DownLegsEnded(), r.downEnds) << "up " << up << " t " << r.t;
            const bool goingUp = cell->CurrentLeg() == LegDirection::Up;
            EXPECT_NEAR(cell->ArrowAngle(), goingUp ? 0.0f : 180.0f, 1e-3f) << "up " << up << " t " << r.t;
            // Both arrow objects must follow the reported angle, 0 for up and 180 for down.
            for (auto& arrow : cell->Arrows)
                EXPECT_LT(engine::Quaternion::Angle(arrow->localRotation(), engine::Quaternion::Euler(0, 0, goingUp ? 0.0f : 180.0f)),
                          1e-2f);
        }
    }
    EXPECT_EQ(Plays("Toggle"), 0) << "off screen and outside play the floor is silent";
}

// --- pass-through runs ---------------------------------------------------------------------

class PassThroughTest : public ObstacleTest {
protected:
    std::vector<Nivra::PassThroughChunk*> Run(int n, float x0) {
        std::vector<Nivra::PassThroughChunk*> run;
        for (int i = 0; i < n; ++i) {
            run.push_back(PlaceAs<Nivra::PassThroughChunk>(templates.PassThroughChunkPrefab, {x0 + 10 * i, 11, 0}));
            // A cell's shape depends on its neighbours, so both links are set before InitMesh. The
            // previous cell is shaped again because it is no longer the right end: in a run of
            // three, the middle one is shaped as an end first and as a plain cube when the third
            // arrives.
            if (i > 0) {
                run[i - 1]->Next = run[i];
                run[i]->Prev = run[i - 1];
                run[i]->InitMesh();
                run[i - 1]->InitMesh();
            }
        }
        // A lone cell never enters the branch above and needs its own InitMesh.
        if (n == 1) run[0]->InitMesh();
        return run;
    }
    static std::string Shape(const Nivra::PassThroughChunk* c) { return c->TransparentMesh->sharedMesh()->name; }
};

TEST_F(PassThroughTest, GhostShapesFollowTheRun) {
    // A chamfer goes on the side without a neighbour: left on the first, right on the last, none
    // in the middle, and both on a lone cell.
    const auto three = Run(3, 0);
    EXPECT_EQ(Shape(three[0]), "ChamferedLeft");
    EXPECT_EQ(Shape(three[1]), "Cube");
    EXPECT_EQ(Shape(three[2]), "ChamferedRight");
    EXPECT_EQ(Shape(Run(1, 100)[0]), "ChamferedBoth");
    for (auto* c : three) {
        EXPECT_FALSE(c->OpaqueBloc->activeSelf());
        EXPECT_TRUE(c->TransparentBloc->activeSelf());
        EXPECT_FALSE(c->Collider->enabled());
    }
}

TEST_F(PassThroughTest, LeavingTheFirstCellTurnsTheWholeRunSolidWithOneToggle) {
    const auto run = Run(3, 0);
    // Not linked to the run, so it must stay a ghost when the run turns solid.
    auto* lone = Run(1, 100)[0];
    auto* stranger = engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider2D>();
    // The trigger callback is called by hand, so no physics step has to carry a body through the
    // cell.
    run[0]->OnTriggerExit2D(stranger);
    RunTo(0.5f);
    EXPECT_FALSE(run[0]->Appeared) << "only the player's character counts";

    auto* player = engine::GameObject::Create("Player")->AddComponent<Nivra::PlayerController>();
    // The collider sits on the same object as the PlayerController, unlike the crate's, whose
    // object has none.
    auto* body = player->gameObject()->AddComponent<engine::BoxCollider2D>();
    run[0]->OnTriggerExit2D(body);
    // No frame has run since the call, so the switch of all three blocks happens within it,
    // carried along the links from the first cell.
    for (auto* c : run) {
        EXPECT_TRUE(c->Appeared);
        EXPECT_TRUE(c->OpaqueBloc->activeSelf());
        EXPECT_FALSE(c->TransparentBloc->activeSelf());
        EXPECT_FALSE(c->Collider->enabled()) << "the collider waits for the growth";
    }
    EXPECT_FALSE(lone->Appeared);
    EXPECT_EQ(Plays("Toggle"), 1);
    RunTo(0.625f);
    // The growth begins at 0.5 s and takes 0.2 s, easing out. After 0.125 s it is 0.625 through
    // with 0.375 left, so the scale is 0.01 + 0.99 * (1 - 0.375 * 0.375), about 0.861.
    EXPECT_NEAR(run[1]->OpaqueBloc->transform()->localScale().x, 0.01f + 0.99f * (1 - 0.375f * 0.375f), 1e-3f);
    EXPECT_FALSE(run[1]->Collider->enabled());
    RunTo(0.75f);
    for (auto* c : run) {
        // The growth ended at 0.7 s, and only then did the colliders come on.
        EXPECT_TRUE(c->Collider->enabled());
        EXPECT_VEC3_NEAR(c->OpaqueBloc->transform()->localScale(), engine::Vector3(1, 1, 1));
    }
    run[2]->OnTriggerExit2D(body);  // already solid: nothing
    RunTo(1);
    EXPECT_EQ(Plays("Toggle"), 1);

    // Going back to a ghost needs no time: block, ghost and collider are checked without another
    // frame.
    for (auto* c : run) c->Desactivate();
    for (auto* c : run) {
        EXPECT_FALSE(c->Appeared);
        EXPECT_FALSE(c->OpaqueBloc->activeSelf());
        EXPECT_TRUE(c->TransparentBloc->activeSelf());
        EXPECT_FALSE(c->Collider->enabled());
    }
}

}  // namespace
}  // namespace gameplaytest
