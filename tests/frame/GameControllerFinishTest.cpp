// The finish in the shipped scene: teleported to the end line with ice, the
// run, the timing dial (its needle set to an angle, or left to time out), the
// looping, the jump and the landing.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/TweenManager.h"
#include "gameplay/CameraRig.h"
#include "gameplay/PlayerController.h"
#include "gameplay/WorldBuilder.h"
#include "ui/widgets/EndWidget.h"

namespace Nivra {
namespace {

using testing::GameRunTest;

// The landing's score is the value of a score panel: 10, 20, 30, ...
void ExpectScoreOfAPanel(float score) {
    // The lower bound is needed because 0 is also a multiple of ten and would pass the next check;
    // 25 would leave 5 there and fail.
    EXPECT_GE(score, 10);
    EXPECT_FLOAT_EQ(std::fmod(score, 10.0f), 0) << score;
}

// A finish is driven in a fixed order: AtTheLine, wait for EndReached, UntilSwinging, then TapAt.
// Frame limits assume 60 frames a second, so 600 frames are 10 seconds.
class GameControllerFinishTest : public GameRunTest {
protected:
    // A started level 2 (the normal dial) with the player just before the line.
    GameController& AtTheLine(int capacity, bool interactive = true, bool inBoost = false) {
        GameController& game = StartedGame();
        // The dial is chosen from the save's level and the world from the argument of
        // GenerateNextLevel, so both are set to 2.
        Save().LevelIdx = 2;
        game.GenerateNextLevel(2);
        game.UseIntercativeEnding = interactive;
        game.StartLevel(false);
        // Exactly `capacity` units at the line.
        game.playerReference->IceBucket->Init(0);
        // Teleporting adds ice instead of setting it, which is why the bucket is emptied first.
        // The player lands 0.5 units short, so the line is still crossed by walking and the normal
        // finish starts.
        game.TeleportPlayerToEnd(20, capacity, 0.5f, inBoost);
        return game;
    }
    bool UntilSwinging(int limit = 600) {
        // The instance is tested first because the wait may begin before a widget exists.
        return FramesUntil([] { return EndWidget::Instance() && EndWidget::Instance()->IsSwinging(); }, limit);
    }
    // Stops the needle at `angle` and taps through the widget's own call.
    static void TapAt(float angle) {
        EndWidget* w = EndWidget::Instance();
        engine::Transform* cursor = w->EndCursor.Get();
        // The swing is a tween on this transform. Left alive, it would go on turning the needle
        // away from the angle set below.
        engine::TweenManager::Main().KillAll(cursor);
        cursor->SetEulerAngles({0, 0, angle});
        // false reports a tap, graded by the needle's current angle; true reports that the time
        // ran out.
        w->CheckEndValue(false);
    }
    float GameSeconds() const { return engine::Time::time(); }
};

// Each row: where the needle stops (or a time-out), and what follows.
struct FinishCase {
    const char* name;
    float angle;  // < 0: no tap
    EndState grade;
    float ratio;
    // In the four rows below this is 0.5 + ratio / 2: a ratio of 0.9 gives 0.95, and 0 gives 0.5.
    // A jump without the dial does not follow that rule.
    float forceFactor;  // of the base jump force
    bool looping;
};

TEST_F(GameControllerFinishTest, TheDialsGradeSetsTheJumpTheLoopingAndTheLanding) {
    const FinishCase cases[] = {
        {"perfect", 45, EndState::Perfect, 1.2f, 1.1f, true},
        {"good", 30, EndState::Good, 0.9f, 0.95f, false},
        {"not bad", 80, EndState::Normal, 0.8f, 0.9f, false},
        {"time-out", -1, EndState::Fail, 0, 0.5f, false},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameController& game = AtTheLine(60);
        ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
        const float start = GameSeconds();
        EXPECT_FLOAT_EQ(game._finishRun.finishAnimDuration, 3.5f) << "60 units, interactive: always 3.5 s";
        ASSERT_TRUE(UntilSwinging()) << "slow motion from 85 % shows the dial";
        // The run lasts 3.5 s plus 0.3 s, and 85 % of 3.8 is 3.23. The 0.1 is tolerance for whole
        // frames.
        EXPECT_GT(GameSeconds() - start, 0.85f * 3.8f - 0.1f);
        // Gives the slow motion time to settle before the scale is read.
        Frames(40);
        EXPECT_LT(game.CurrentTimeScale, 0.1f) << "the game crawls while the needle swings";
        const float before = EndWidget::Instance()->CursorAngle();
        // With the game below a tenth of its speed, a needle tied to game time would barely move
        // in six frames; more than three degrees shows it runs on real time.
        Frames(6);
        EXPECT_GT(std::fabs(EndWidget::Instance()->CursorAngle() - before), 3.0f) << "the needle swings in real time";
        // The time-out row has a negative angle and is left alone until the widget ends the swing
        // itself.
        if (c.angle >= 0) TapAt(c.angle);
        bool sawLooping = false;
        float force = 0;
        // The base force runs from 30 to 300 with the elevation ratio. At a ratio of 0.5 it is
        // 165, and a perfect tap makes that 181.5.
        const float base = engine::Mathf::Lerp(30, 300, game.EndingElevationRatio());
        // The looping and the jump both come and go during the wait, so they are sampled every
        // frame. The force is taken on the first jumping frame only, while it is still 0.
        ASSERT_TRUE(FramesUntil([&] {
            sawLooping = sawLooping || game._isDrawingLooping;
            if (game.playerReference && game.playerReference->IsJumping() && force == 0) force = game.EndingJumpForce();
            return !game.IsLevelPlaying;
        }, 60 * 40));
        EXPECT_EQ(EndWidget::Instance()->LastGrade(), c.grade);
        EXPECT_FLOAT_EQ(game.JumpForceAdderRatio, c.ratio);
        EXPECT_EQ(sawLooping, c.looping);
        EXPECT_NEAR(force, base * c.forceFactor, 1e-3f);
        ExpectScoreOfAPanel(game.LastScore);
        EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1) << "the widget brought the time back";
        // The level goes up from 2 to 3 in every row, the time-out included: a missed dial weakens
        // the jump but does not fail the level.
        EXPECT_EQ(Save().LevelIdx, 3);
        const float took = GameSeconds() - start;
        // Run, slow motion, (looping 4 s), (teeter 1.5 s), a 3 s+ jump.
        EXPECT_GT(took, 3.0f + game.EndingDuration() * 0.5f);
        EXPECT_LT(took, 30.0f);
        // Each row starts its own game through AtTheLine, so this one has to be shut down first.
        StopEngine();
    }
}

TEST_F(GameControllerFinishTest, LevelsZeroAndOneUseTheEasyDial) {
    GameController& game = StartedGame();
    EndWidget* w = EndWidget::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->VisualRoot->activeSelf()) << "hidden until a swing";
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        Save().LevelIdx = level;
        // The swing is started directly, without a finish run, so the slow time scale is set by
        // hand below.
        w->StartEndCursor(3.5f);
        EXPECT_TRUE(w->IsSwinging());
        EXPECT_EQ(w->WidgetImage->sprite, level < 2 ? w->EasyWidgetSprite : w->BasicWidgetSprite);
        game.CurrentTimeScale = 0.02f;
        TapAt(30);
        // The same 30 degrees is inside the perfect zone of the easy dial but only in the good
        // zone of the normal one.
        EXPECT_EQ(w->LastGrade(), level < 2 ? EndState::Perfect : EndState::Good);
        EXPECT_FALSE(w->IsSwinging());
        const bool shown = w->VisualRoot->activeSelf();
        EXPECT_TRUE(shown) << "the dial stays a moment after a tap";
        // 57 frames are 0.95 s, just inside the slow second. The 30 after that bring it to 1.45 s,
        // when the dial is gone and time is back to normal.
        Frames(57);
        EXPECT_FLOAT_EQ(game.CurrentTimeScale, 0.02f) << "slow for a second of real time";
        Frames(30);
        EXPECT_FALSE(w->VisualRoot->activeSelf());
        EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1);
    }
}

TEST_F(GameControllerFinishTest, ATimeOutSaysTooLateInRedHidesTheDialAndRestoresTimeFast) {
    GameController& game = StartedGame();
    EndWidget* w = EndWidget::Instance();
    Save().LevelIdx = 3;
    w->StartEndCursor(3.5f);
    game.CurrentTimeScale = 0.02f;
    w->CheckEndValue(true);
    EXPECT_EQ(w->LastGrade(), EndState::Fail);
    EXPECT_FALSE(w->VisualRoot->activeSelf()) << "at once";
    EXPECT_EQ(w->EndText->text(), "Too late!");
    EXPECT_GT(w->EndText->color().r, 0.9f);
    EXPECT_LT(w->EndText->color().g, 0.3f);
    // 13 frames are about 0.22 s, far less than the second that a tap holds the game slow.
    Frames(13);
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1) << "within 0.2 s of real time";
    // 45 degrees would be a perfect grade if the swing were still open.
    TapAt(45);
    EXPECT_EQ(w->LastGrade(), EndState::Fail) << "a late tap after a time-out changes nothing";
}

TEST_F(GameControllerFinishTest, AShortRunShowsNoDialAndJumpsAtTheFullBaseForce) {
    GameController& game = AtTheLine(20);
    ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
    // Each unit of ice gives 0.04 s, so 20 units run for 0.8 s. That is under the 50 units from
    // which an interactive run shows the dial.
    EXPECT_NEAR(game._finishRun.finishAnimDuration, 20 * 0.04f, 1e-4f);
    ASSERT_TRUE(FramesUntil([&] { return game.playerReference->IsJumping(); }, 600));
    EXPECT_FALSE(game._showEndWidget);
    // 0.5 is the value left when no dial was played. The jump then uses the base force unscaled,
    // not the 0.75 that the graded rows' formula would give.
    EXPECT_FLOAT_EQ(game.JumpForceAdderRatio, 0.5f);
    EXPECT_FLOAT_EQ(game.EndingJumpForce(), engine::Mathf::Lerp(30, 300, game.EndingElevationRatio()));
    EXPECT_FALSE(game.playerReference->JumpTrailOn()) << "0.5 shows no trail";
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 20));
    ExpectScoreOfAPanel(game.LastScore);
}

TEST_F(GameControllerFinishTest, RunLengthFollowsTheIceAtTheLine) {
    struct Row {
        int ice;
        bool interactive, boost;
        float seconds, halfLength;
    };
    // Ice gives 0.04 s and half a unit of half length each. From 50 units an interactive run is
    // fixed at 3.5 s; otherwise 3.5 s is a cap, so 100 units give 3.5 and not 4. In boost, 45
    // units count as 60 for both results (2.4 s and 30), yet the 50-unit test still sees 45.
    const Row rows[] = {
        {0, true, false, 0, 0},         {49, true, false, 1.96f, 24.5f}, {50, true, false, 3.5f, 25},
        {45, true, true, 2.4f, 30},     {85, false, false, 3.4f, 42.5f}, {100, false, false, 3.5f, 50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.ice) + (r.boost ? " in boost" : ""));
        GameController& game = AtTheLine(r.ice, r.interactive, r.boost);
        ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
        EXPECT_NEAR(game._finishRun.finishAnimDuration, r.seconds, 1e-4f);
        EXPECT_NEAR(game._finishRun.halfLength, r.halfLength, 1e-4f) << "boost adds 15 units to the ramp only";
        // The sound exists only when this value passes 0.25, which means runs longer than 0.7 s. 0
        // s gives 0.075 and no sound; 1.96 s gives 0.565 and a sound.
        EXPECT_EQ(game._finishRun.endRampSnd.Get() != nullptr, (r.seconds + 0.3f) * 0.8f / 3.2f > 0.25f);
        StopEngine();
    }
}

TEST_F(GameControllerFinishTest, TheRampGrowsAlongTheDiagonalAndSpendsIce) {
    GameController& game = AtTheLine(40);
    ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
    EXPECT_EQ(game.Drawing().IceCount(), 0) << "the stack empties into the finish";
    // The list may already hold ramps from before the line, so only the growth from here on is
    // measured.
    const size_t ramps = game.Drawing()._ramps.size();
    const engine::Vector3 origin = game._drawPosFinish;
    ASSERT_TRUE(FramesUntil([&] { return game.playerReference->IsJumping(); }, 600));
    // 40 units: a 20-unit diagonal, laid in whole segments of one unit.
    EXPECT_GE(game.Drawing()._ramps.size() - ramps, 25u);
    const engine::Vector3 tip = game.Drawing()._drawEndPos;
    // Equal gains in x and y from the finish's starting point mean a slope of 45 degrees.
    EXPECT_NEAR(tip.x - origin.x, tip.y - origin.y, 0.05f) << "45 degrees";
    EXPECT_GT(tip.x - origin.x, 10);
}

TEST_F(GameControllerFinishTest, TheLoopingStartsAtTheRampEndAndEndsBesideIt) {
    GameController& game = AtTheLine(60);
    ASSERT_TRUE(UntilSwinging());
    const engine::Vector3 end = game.Drawing()._drawEndPos;
    TapAt(45);
    // No frame runs between the tap and this check: a perfect grade starts the looping inside the
    // call.
    ASSERT_TRUE(game._isDrawingLooping);
    // Angle 0 has to meet the ramp's tip, or the drawn track would show a gap where the looping
    // begins.
    EXPECT_LT((game.LoopingPoint(0) - end).Magnitude(), 1e-4f);
    // The angle is in radians. A full turn comes back to the same x but 6 units to the side, so
    // the looping does not run into its own start.
    const engine::Vector3 turn = game.LoopingPoint(2 * std::numbers::pi_v<float>);
    EXPECT_NEAR(turn.z - end.z, -6, 1e-4f) << "1.2 ramp widths along -z";
    EXPECT_NEAR(turn.x, end.x, 1e-3f);
    // The swing closed with the first tap, so this worse angle must leave the perfect ratio of 1.2
    // in place.
    TapAt(20);
    EXPECT_FLOAT_EQ(game.JumpForceAdderRatio, 1.2f) << "one grade per swing";
}

TEST_F(GameControllerFinishTest, WithTheInteractiveEndingOffALongRunStillJumps) {
    GameController& game = AtTheLine(100, false);
    ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
    // The run is long enough for the slow motion, yet no dial will come to end it. The wait below
    // shows that the jump still follows.
    EXPECT_GE(game._finishRun.finishAnimDuration, GameController::kSlowRunSeconds);
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 40)) << "never stalls";
    EXPECT_FALSE(game._showEndWidget);
    EXPECT_FLOAT_EQ(game.JumpForceAdderRatio, 0.5f);
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1);
}

TEST_F(GameControllerFinishTest, TheCharacterStopsWalkingPastTheEndLine) {
    GameController& game = StartedGame();
    game.StartLevel(false);
    Frames(5);
    PlayerController* player = game.playerReference.Get();
    // The flag is set by hand, without a finish run, to show that it alone holds a walking player
    // still. Clearing it further down lets the same player move again.
    game.EndReached = true;
    player->SetState(CharacterState::Walking, true);
    const float x = player->transform()->position().x;
    Frames(20);
    EXPECT_FLOAT_EQ(player->transform()->position().x, x);
    game.EndReached = false;
    Frames(20);
    EXPECT_GT(player->transform()->position().x, x) << "before the line it walks";
}

TEST_F(GameControllerFinishTest, TeleportAddsIceAndSendsTheCameraToTheGameAtOnce) {
    GameController& game = StartedGame();
    game.StartLevel(false);
    Frames(2);
    IceCube* ice = game.playerReference->IceBucket.Get();
    const int before = ice->PlateformCapacity();
    // Puts the camera in another mode first, so the Game state at the end can only come from the
    // teleport. No frame runs in between, hence no delay or blend is allowed for.
    CameraRig::Instance()->GoToStartMode(0);
    game.TeleportPlayerToEnd(15, 20, 10, false);
    EXPECT_EQ(ice->PlateformCapacity(), before + 20);
    game.TeleportPlayerToEnd(15, 5, 10, false);
    EXPECT_EQ(ice->PlateformCapacity(), before + 25) << "added, not set";
    EXPECT_EQ(CameraRig::Instance()->state(), CamState::Game);
}

TEST_F(GameControllerFinishTest, DrawingWritesItsStateOnThePlayerWhoPointsTheLaser) {
    GameController& game = StartedGame();
    Save().LevelIdx = 2;  // past the tutorial, where strokes only start in its zones
    game.GenerateNextLevel(2);
    game.StartLevel(false);
    Frames(3);
    PlayerController* player = game.playerReference.Get();
    engine::ScriptedInput script;
    const int now = engine::Input::frameNumber();
    // Scripted input is keyed by absolute frame number, so the drag is placed relative to the
    // current frame and starts on the next one.
    script.Drag(now + 1, now + 12, {500, 1300}, {800, 1100});
    engine::Input::SetScript(std::move(script));
    ASSERT_TRUE(FramesUntil([&] { return game.Drawing().IsDrawingPlatform; }, 20));
    Frames(4);
    EXPECT_TRUE(player->IsDrawingPlatform);
    EXPECT_EQ(player->CursorPos, game.Drawing().CursorPos);
    const CharacterState s = player->GetState();
    // The player points only while walking, falling or sliding. The expected value is worked out
    // from the state the player happens to be in, so the check holds whichever state the drag
    // finds.
    const bool pointingState = s == CharacterState::Walking || s == CharacterState::Falling || s == CharacterState::Sliding;
    EXPECT_EQ(player->IsPointing(), pointingState);
}

TEST_F(GameControllerFinishTest, AFinishJumpInPictures) {
    // Matches the size given to the backend below, so the interface is laid out for the picture
    // that is saved.
    engine::Screen::SetSize(540, 960);
    engine::BackendOptions o;
    o.headless = true;
    o.width = 540;
    o.height = 960;
    ASSERT_TRUE(engine::RenderSystem::Main().Open(o));
    GameController& game = AtTheLine(60);
    const std::filesystem::path out = std::filesystem::path(dir.path()) / "finish";
    std::filesystem::create_directories(out);
    auto shot = [&](const char* name) {
        // Draws the present state before saving, so each file shows the moment at which it was
        // asked for.
        engine::RenderSystem::Main().RenderFrame();
        return engine::RenderSystem::Main().SaveScreenshot((out / name).string());
    };
    ASSERT_TRUE(FramesUntil([&] { return game.EndReached; }, 120));
    Frames(60);
    EXPECT_TRUE(shot("1_run.png"));
    ASSERT_TRUE(UntilSwinging());
    Frames(20);
    EXPECT_TRUE(shot("2_dial.png"));
    TapAt(44);
    Frames(20);
    EXPECT_TRUE(shot("3_grade.png"));
    Frames(150);
    EXPECT_TRUE(shot("4_looping.png"));
    ASSERT_TRUE(FramesUntil([&] { return game.playerReference->IsJumping(); }, 60 * 20));
    Frames(40);
    EXPECT_TRUE(shot("5_jump.png"));
    Frames(80);
    EXPECT_TRUE(shot("6_flight.png"));
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 20));
    EXPECT_TRUE(shot("7_landed.png"));
    // The variable must name an existing folder, since copy_file does not create one. Pictures
    // from an earlier run are overwritten; without the variable they stay in the test's own
    // folder.
    if (const char* keep = std::getenv("SORVELO_KEEP_SHOTS"))
        for (const auto& f : std::filesystem::directory_iterator(out))
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    ExpectScoreOfAPanel(game.LastScore);
    // The game stops before the renderer it draws with is closed. Render settings and screen size
    // are global, so they are reset for whichever test runs next in this process.
    StopEngine();
    engine::RenderSystem::Main().Close();
    engine::RenderSettings::Reset();
    engine::Screen::ResetForTests();
}

}  // namespace
}  // namespace Nivra
