// The character's looks and level end in the shipped scene: the laser
// pointer, the boost music, the jump trail and the landing panel.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/time/TweenManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/WorldBuilder.h"
#include "services/SimpleSoundManager.h"

using namespace Nivra;

namespace {

class CharacterEffectsTest : public Nivra::testing::GameRunTest {
protected:
    // Starts level 2 with the start screen behind it. Completing it moves the save to 3, which the
    // staircase test counts on.
    GameController& PlayingLevel() {
        GameController& game = StartedGame();
        game.SetSaveLevel(2);
        game.StartLevel(false);
        Frames(2);
        return game;
    }
};

TEST_F(CharacterEffectsTest, TheArmPointsWhileDrawingInMovingStatesAndTheLaserFollowsTheCursor) {
    GameController& game = PlayingLevel();
    PlayerController* p = game.playerReference.Get();
    ASSERT_TRUE(p->Line) << "the template's laser line";
    std::vector<bool> pointed;
    p->TogglePointing = [&](bool on) { pointed.push_back(on); };
    struct Row {
        CharacterState state;
        bool drawing, laserEnabled, points, laserShown;
    };
    // Pointing needs both drawing and a moving state: walking, falling or sliding. The laser needs
    // pointing and its own switch, so the last row points the arm without showing a line.
    const Row rows[] = {
        {CharacterState::Walking, true, true, true, true},     {CharacterState::Falling, true, true, true, true},
        {CharacterState::Sliding, true, true, true, true},     {CharacterState::Digging, true, true, false, false},
        {CharacterState::Recovering, true, true, false, false}, {CharacterState::Walking, false, true, false, false},
        {CharacterState::Walking, true, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        p->SetState(r.state, true);
        p->IsDrawingPlatform = r.drawing;
        p->LaserFXEnabled = r.laserEnabled;
        p->CursorPos = p->transform()->position() + engine::Vector3(5, 2, 0);
        // Called directly, so no frame runs between setting the row's values and checking them.
        p->UpdateLaserPointer();
        EXPECT_EQ(p->IsPointing(), r.points);
        EXPECT_EQ(p->Line->gameObject()->activeSelf(), r.laserShown);
        // Point 1 is the end of the line at the cursor; it is compared only while the laser shows.
        if (r.laserShown) EXPECT_EQ(p->Line->GetPosition(1), p->CursorPos);
    }
    EXPECT_FALSE(pointed.empty()) << "the looks hear each change";
}

TEST_F(CharacterEffectsTest, OnlyStopBoostMusicEndsTheMusicAndWithoutItTheAmbiencePlaysOn) {
    GameController& game = PlayingLevel();
    PlayerController* p = game.playerReference.Get();
    engine::AudioSource* ambience = game.AmbienceSound.Get();
    ASSERT_NE(ambience, nullptr);
    ambience->Play();
    // With the boost music disabled, the boost look must neither start it nor pause the ambience.
    game.EnableBoostMusic = false;
    p->ToggleBoostVisuals(true);
    EXPECT_FALSE(p->BoostMusicPlaying());
    EXPECT_TRUE(ambience->isPlaying());
    p->ToggleBoostVisuals(false);

    game.EnableBoostMusic = true;
    p->ToggleBoostVisuals(true);
    EXPECT_TRUE(p->BoostMusicPlaying());
    // The ambience is paused rather than stopped, and StopBoostMusic lets it play again.
    EXPECT_TRUE(ambience->isPaused());
    p->ToggleBoostVisuals(false);
    EXPECT_TRUE(p->BoostMusicPlaying()) << "the look off leaves the music";
    p->StopBoostMusic();
    EXPECT_FALSE(p->BoostMusicPlaying());
    EXPECT_TRUE(ambience->isPlaying()) << "back to the ambience while the level plays";
}

TEST_F(CharacterEffectsTest, TheJumpTrailShowsAQuarterSecondAfterTakeOffAboveRatioPointEight) {
    // 0.8 itself is the edge and gives no trail, since the ratio has to be greater.
    for (float ratio : {0.8f, 0.9f}) {
        SCOPED_TRACE(ratio);
        GameController& game = PlayingLevel();
        PlayerController* p = game.playerReference.Get();
        game.JumpForceAdderRatio = ratio;
        p->Jump(3, p->transform()->position() + engine::Vector3(40, -10, 0), 30);
        EXPECT_TRUE(p->IsJumping());
        Frames(12);  // 0.2 s
        // 0.2 s is still before the quarter second; six more frames make 0.3 s, which is past it.
        EXPECT_FALSE(p->JumpTrailOn());
        Frames(6);
        EXPECT_EQ(p->JumpTrailOn(), ratio > 0.8f);
        if (ratio > 0.8f) EXPECT_TRUE(p->JumpTrail->gameObject()->activeSelf());
        // Each ratio needs a fresh game, so the engine stops here before StartedGame runs again.
        StopEngine();
    }
}

TEST_F(CharacterEffectsTest, CrossingTheStaircaseDiagonalLandsOnTheStepUnderTheCharacter) {
    GameController& game = PlayingLevel();
    PlayerController* p = game.playerReference.Get();
    engine::GameObject* ending = WorldBuilder::Instance()->Ending.Get();
    ASSERT_NE(ending, nullptr);
    engine::Transform* origin = ending->transform()->Find("RampOrigin");
    ASSERT_NE(origin, nullptr) << "the end gate's staircase origin";
    // The staircase is moved to a known spot, 30 units past the gate and 10 high, so the positions
    // below can be worked out from its origin.
    const engine::Vector3 o(ending->transform()->position().x + 30, 10, 0);
    origin->SetPosition(o);
    p->Jump(5, o + engine::Vector3(80, 0, 0), 10);
    const float step = CharacterController::kPanelOffsetX;
    // Steps are as high as they are wide, so the diagonal is at height 2.5 steps when x is 2.5
    // steps along. Half a unit above it the character still flies; half a unit below it has
    // landed, and 2.5 falls within panel 2.
    p->transform()->SetPosition(o + engine::Vector3(2.5f * step, 2.5f * step + 0.5f, 0));
    p->CheckScorePanel();
    EXPECT_FALSE(p->PassedTheEnd()) << "above the diagonal: still flying";
    engine::LogCapture log;
    p->transform()->SetPosition(o + engine::Vector3(2.5f * step, 2.5f * step - 0.5f, 0));
    p->CheckScorePanel();
    EXPECT_TRUE(p->PassedTheEnd());
    EXPECT_FALSE(p->InAnim);
    EXPECT_TRUE(log.Contains("landed on panel 2"));
    EXPECT_FALSE(game.IsLevelPlaying) << "the landing completes the level";
    // A second check after the landing must not complete the level again, or the save would reach
    // 4.
    p->CheckScorePanel();
    EXPECT_EQ(Save().LevelIdx, 3) << "once";
}

}  // namespace
