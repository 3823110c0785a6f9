// The character inside the real game scene: lethal contact, the boost.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Collectible.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/TutoRampValidation.h"
#include "gameplay/WorldBuilder.h"

using namespace Nivra;

namespace {

class CharacterLevelTest : public Nivra::testing::GameRunTest {
protected:
    // The level is put in the save before it starts, and level 0 is the tutorial. Tests create
    // their event recorders after this call, so events from the start do not end up in their
    // lists.
    GameController& PlayingLevel(int level = 1) {
        GameController& game = StartedGame();
        game.SetSaveLevel(level);
        game.StartLevel(false);
        Frames(2);
        return game;
    }
    // A spike trigger around the player.
    LethalObstacle* SpikesAtPlayer(GameController& game) {
        auto* go = engine::GameObject::Create("Spikes");
        // The 3 by 3 box is placed one unit above the character's position, so the two overlap at
        // once and a few frames are enough for the contact.
        go->transform()->SetPosition(game.playerReference->transform()->position() + engine::Vector3(0, 1, 0));
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({3, 3});
        box->SetIsTrigger(true);
        auto* lethal = go->AddComponent<LethalObstacle>();
        lethal->GPEName = "Spikes";
        return lethal;
    }
};

TEST_F(CharacterLevelTest, ALethalCellKillsThePlayerAndFailsTheLevel) {
    GameController& game = PlayingLevel();
    Nivra::testing::LevelEventRecorder levels(game);
    Nivra::testing::AppEventRecorder apps;
    // The first death is reported only while this flag is still set, so the test checks it before
    // the contact.
    ASSERT_TRUE(Save().NeverDied);
    ASSERT_TRUE(game.playerReference->LaserOn());
    SpikesAtPlayer(game);
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 10));
    EXPECT_TRUE(game.playerReference->IsDead());
    EXPECT_FALSE(game.playerReference->LaserOn()) << "a dead character shows no laser";
    ASSERT_FALSE(levels.events.empty());
    EXPECT_EQ(levels.events.back(), "Failed");
    const Nivra::testing::AppEvent* died = apps.Last("playerDied");
    ASSERT_TRUE(died);
    EXPECT_EQ(died->dimensions.at("Reason"), "Spikes");
    EXPECT_EQ(apps.Count("firstDeath"), 1);
    EXPECT_FALSE(Save().NeverDied);
    // A failed level is kept for the next try instead of a new one being built.
    EXPECT_TRUE(WorldBuilder::Instance()->CreateSameLevel);
    CameraRig* rig = CameraRig::Instance();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->state(), CamState::Death);
    EXPECT_EQ(rig->Target.Get(), game.playerReference->Root.Get()) << "the camera follows the ragdoll's root";
}

TEST_F(CharacterLevelTest, TheTutorialSendsThePlayerBackInsteadOfKilling) {
    GameController& game = PlayingLevel(0);
    Nivra::testing::LevelEventRecorder levels(game);
    Nivra::testing::AppEventRecorder apps;
    // The tutorial swaps the character for a new one, so the old one is kept as a handle and the
    // current one is read again from the controller afterwards.
    engine::Handle<PlayerController> first = game.playerReference;
    SpikesAtPlayer(game);
    ASSERT_TRUE(FramesUntil([&] { return apps.Count("tutoFailed") > 0; }, 10));
    EXPECT_TRUE(game.IsLevelPlaying);
    // No level event at all: the run goes on without a failure, although the death itself is still
    // reported.
    EXPECT_TRUE(levels.events.empty());
    EXPECT_EQ(apps.Count("playerDied"), 1);
    PlayerController* now = game.playerReference.Get();
    ASSERT_TRUE(now);
    EXPECT_NE(now, first.Get()) << "a new character";
    EXPECT_FALSE(now->IsDead());
    EXPECT_EQ(now->GetState(), CharacterState::Walking);
    // A death in the tutorial does not use up the first death.
    EXPECT_TRUE(Save().NeverDied);
}

TEST_F(CharacterLevelTest, AnInvinciblePlayerIgnoresHazards) {
    GameController& game = PlayingLevel();
    // Set before the spikes exist, so no contact can come first.
    game.playerReference->IsInvicible = true;
    SpikesAtPlayer(game);
    Frames(5);
    EXPECT_TRUE(game.IsLevelPlaying);
    EXPECT_FALSE(game.playerReference->IsDead());
}

TEST_F(CharacterLevelTest, LaterDeathsLogOnlyTheDeath) {
    GameController& game = PlayingLevel();
    // Puts the save in the state it has after an earlier death.
    Save().NeverDied = false;
    Nivra::testing::AppEventRecorder apps;
    SpikesAtPlayer(game);
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 10));
    EXPECT_EQ(apps.Count("playerDied"), 1);
    EXPECT_EQ(apps.Count("firstDeath"), 0);
}

TEST_F(CharacterLevelTest, TheBoostFillsWhileSlidingAndTriggers) {
    GameController& game = PlayingLevel();
    Nivra::testing::AppEventRecorder apps;
    game.UseBoost = true;
    // With equal ends the fill rate is 0.5 a second whatever the level.
    game.BoostIncreaseSpeedMin = game.BoostIncreaseSpeedMax = 0.5f;
    Save().UsedBoost = false;
    PlayerController* p = game.playerReference.Get();
    p->transform()->SetPosition({0, p->transform()->position().y, 0});
    // Direct steps of the gauge: 0.1 s of sliding each.
    for (int i = 0; i < 19; ++i) {
        p->SetState(CharacterState::Sliding, true);
        // BeginFrame sets the time step that UpdateBoost then reads, without running the rest of
        // the game. Each pass adds 0.1 times 0.5, so 19 passes give 0.95.
        engine::Time::BeginFrame(0.1f);
        game.UpdateBoost();
    }
    EXPECT_NEAR(game.BoostRatio, 0.95f, 1e-4f);
    EXPECT_FALSE(game._inBoost);
    p->IsOnBoostRamp = true;  // boost segments do not fill the gauge
    engine::Time::BeginFrame(0.1f);
    game.UpdateBoost();
    EXPECT_NEAR(game.BoostRatio, 0.95f, 1e-4f);
    p->IsOnBoostRamp = false;
    // The twentieth step fills the gauge from 0.95 to 1, and that alone starts the boost.
    engine::Time::BeginFrame(0.1f);
    game.UpdateBoost();
    EXPECT_TRUE(game._inBoost);
    EXPECT_TRUE(p->IsInvicible);
    EXPECT_TRUE(p->BoostVisualsOn());
    EXPECT_TRUE(Save().UsedBoost);
    EXPECT_EQ(apps.Count("FirstBoost"), 1);
    EXPECT_EQ(apps.Count("UseBoost"), 1);
    EXPECT_EQ(apps.Last("UseBoost")->dimensions.at("lvl"), "1");
    // The boost ends after BoostTime seconds of real time, whatever the game's.
    ASSERT_TRUE(FramesUntil([&] { return !game._inBoost; }, static_cast<int>(game.BoostTime * 60) + 10));
    // Invincibility ends with the boost, and the gauge is back near empty. The margin leaves room
    // for a little refill, one step's worth at most.
    EXPECT_FALSE(game.playerReference->IsInvicible);
    EXPECT_NEAR(game.BoostRatio, 0, 0.05f);
    // UsedBoost is now set in the save, so this second boost counts as a use but not as a first
    // one.
    game.TriggerBoost();
    EXPECT_EQ(apps.Count("FirstBoost"), 1) << "only the first boost ever";
    EXPECT_EQ(apps.Count("UseBoost"), 2);
}

TEST_F(CharacterLevelTest, TheGaugeDrainsAfterItsDelayAndStaysPutInTheTutorial) {
    GameController& game = PlayingLevel();
    game.UseBoost = true;
    game.BoostDecreaseSpeed = 0.5f;
    game.BoostStopDelay = 1;
    game.BoostRatio = 0.5f;
    // The stop delay counts from the last fill, so it is set to the current time.
    game._lastIncreaseTime = engine::Time::time();
    PlayerController* p = game.playerReference.Get();
    p->SetState(CharacterState::Walking, true);
    // Runs only the clock and the gauge, so the character stays in the state given above.
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0.1f);
            game.UpdateBoost();
        }
    };
    // 0.9 s is still inside the one second delay.
    steps(9);
    EXPECT_FLOAT_EQ(game.BoostRatio, 0.5f) << "within the stop delay";
    steps(11);  // 2 s since the last fill: drained for about one second
    // About one second at 0.5 a second empties the half-full gauge. The margin allows for one step
    // of 0.05 more or less, and the next check keeps the gauge from going below zero.
    EXPECT_NEAR(game.BoostRatio, 0, 0.051f);
    EXPECT_GE(game.BoostRatio, 0);
    game.BoostRatio = 0.2f;
    // Changing the save index is enough for the gauge to follow the tutorial rule; no level has to
    // be restarted. Outside the tutorial this step would have drained it to 0.15.
    Save().LevelIdx = 0;
    engine::Time::BeginFrame(0.1f);
    game.UpdateBoost();
    EXPECT_NEAR(game.BoostRatio, 0.2f, 1e-4f);
}

TEST_F(CharacterLevelTest, TheStackTakesTheControllersLiveEconomy) {
    GameController& game = PlayingLevel();
    IceCube* ice = game.playerReference->IceBucket.Get();
    ASSERT_TRUE(ice);
    const int start = ice->PlateformCapacity();
    // Changed after start-up, as remote configuration or the console would.
    game.CollectibleValue = 8;
    game.MegaCollectibleMultiplier = 2;
    ice->IncreaseCapacity(false);
    EXPECT_EQ(ice->PlateformCapacity(), start + 8);
    // A mega cube is worth 8 times 2, so 16 come on top of the 8.
    ice->IncreaseCapacity(true);
    EXPECT_EQ(ice->PlateformCapacity(), start + 8 + 16);
    game.PlayerScale = 2;
    // Gives the stack a bar to scale if the character has none.
    if (!ice->IceRoot) ice->IceRoot = engine::GameObject::Create("Bar", ice->transform())->transform();
    ice->UpdateStackSize(0, false);
    // The bar's height is the capacity times the height of one platform, divided by the player
    // scale of 2.
    EXPECT_FLOAT_EQ(ice->IceRoot->localScale().y,
                    ice->PlatformHeight * static_cast<float>(ice->PlateformCapacity()) / 2);
}

TEST_F(CharacterLevelTest, ACubeTouchedJustBeforeTheEndLineFliesAndGoesWithoutIce) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    IceCube* ice = player->IceBucket.Get();
    ASSERT_TRUE(ice);
    auto* cube = engine::GameObject::Create("Cube")->AddComponent<Collectible>();
    cube->transform()->SetPosition(player->transform()->position() + engine::Vector3(2, 2, 0));
    // The handle turns false once the cube is destroyed, which a raw pointer could not show.
    engine::Handle<Collectible> handle(cube);
    const int before = ice->PlateformCapacity();
    cube->OnTouched(player);
    // Six frames later the cube is still on its way, so the end line is crossed before any ice is
    // added.
    Frames(6);
    game.EndReached = true;  // the line is crossed during the flight
    Frames(70);
    EXPECT_FALSE(handle) << "the flight still ends the cube";
    EXPECT_EQ(ice->PlateformCapacity(), before);
}

TEST_F(CharacterLevelTest, InsideATutorialZoneTheCharacterStandsButStillFallsAndLands) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    // Waiting for the ground makes the position read next a true floor height, against which the
    // fall is measured.
    ASSERT_TRUE(FramesUntil([&] { return player->IsGrounded(); }, 60));
    const engine::Vector3 ground = player->transform()->position();
    player->transform()->SetPosition(ground + engine::Vector3(0, 2, 0));
    game.Drawing().CurrentTutoZone = TutoRampLine{};
    float lowest = ground.y + 2;
    // The height is followed on each of the 600 frames because a brief dip through the floor would
    // not show in the final position.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        lowest = std::min(lowest, player->transform()->position().y);
    }
    EXPECT_NEAR(player->transform()->position().x, ground.x, 1e-4f) << "no step forward";
    EXPECT_NEAR(lowest, ground.y, 0.02f) << "it fell back to the floor";
    EXPECT_TRUE(player->IsGrounded());
    game.Drawing().CurrentTutoZone.reset();
    Frames(30);
    EXPECT_GT(player->transform()->position().x, ground.x + 1) << "walks on once the zone is over";
}

TEST_F(CharacterLevelTest, PastTheEndLineTheTiltStaysAsItWas) {
    GameController& game = PlayingLevel();
    PlayerController* player = game.playerReference.Get();
    ASSERT_TRUE(FramesUntil([&] { return player->IsGrounded(); }, 60));
    player->transform()->SetEulerAngles({0, 0, 15});  // flat floor: the target tilt is 0
    game.EndReached = true;
    Frames(30);
    // Half a second would be ample to level out 15 degrees if the tilt still followed the ground.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, player->transform()->eulerAngles().z), 15, 1e-3f);
    game.EndReached = false;
    // A single frame is enough to see the tilt start turning again.
    Frames(1);
    EXPECT_LT(engine::Mathf::DeltaAngle(0, player->transform()->eulerAngles().z), 15);
}

TEST_F(CharacterLevelTest, TheFillRateFollowsTheLevel) {
    GameController& game = StartedGame();
    game.BoostIncreaseSpeedMin = 1;
    game.BoostIncreaseSpeedMax = 3;
    game.BoostIncreaseSpeedLevelMax = 10;
    struct Case {
        int level;
        float rate;
    };
    // The rate rises evenly up to the level cap: level 5 of 10 gives 1 + 2 * 0.5 = 2. Level 50 is
    // past the cap and stays at 3.
    for (const Case c : {Case{0, 1}, Case{5, 2}, Case{10, 3}, Case{50, 3}}) {
        Save().LevelIdx = c.level;
        EXPECT_FLOAT_EQ(game.GetBoostIncreaseSpeed(), c.rate) << c.level;
    }
    game.BoostIncreaseSpeedLevelMax = 0;  // no cap: the top rate, not a division by zero
    EXPECT_FLOAT_EQ(game.GetBoostIncreaseSpeed(), 3);
}

}  // namespace
