/*
 * Checks how the camera rig follows its target, switches between states and frames the screen, on
 * a bare rig built by the fixture instead of the game scene. The fixture gives each state its own
 * easily recognised numbers, so a test can tell from a distance or an angle which state the rig
 * took its values from. A switch with duration 0 applies at once and can be checked without
 * running a frame, while following and timed switches need frames to pass.
 */
#include <stdexcept>

#include "CharacterTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/CameraFacing.h"
#include "gameplay/CameraRig.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class CameraRigTest : public gameplaytest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        auto* rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<CameraRig>();
        // The rig's pivots already exist once the component is added, so the camera can hang under
        // the distance pivot straight away.
        engine::GameObject::Create("Camera", rig->T_Z_CamDist.Get())->AddComponent<engine::Camera>();
        rig->Camera = rig->T_Z_CamDist->GetChild(0)->gameObject()->GetComponent<engine::Camera>();
        target = engine::GameObject::Create("Target")->transform();
        // Plain per-state values: offset zero, distances by state.
        for (int i = 0; i < 8; ++i) {
            // The state's index is readable in each value. Death has index 2, so its yaw is 2, its
            // pitch 12 and its distance -22.
            const auto s = static_cast<CamState>(i);
            rig->V_Offset[s] = Vector3();
            rig->V_Y_Rot[s] = static_cast<float>(i);
            rig->V_X_Rot[s] = 10.0f + i;
            rig->V_Z_CamDist[s] = -20.0f - i;
        }
    }
    CameraRig* rig = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(CameraRigTest, FollowSpeedIsBoundedInRealTimeWhateverTheTimeScale) {
    rig->Target = target;
    rig->GoToState(CamState::Game, 0);
    rig->SpeedLimit = 2;
    target->SetPosition({10, 0, 0});
    // At this scale the 150 frames are only 0.05 s of game time. The rig still covers 2 units a
    // second times 2.5 s, which is 5, so the limit must count real time.
    engine::Time::SetTimeScale(0.02f);
    Frames(150);  // 2.5 s of real time
    EXPECT_NEAR(rig->transform()->position().x, 5, 0.05f);
    // 305 frames in all are about 5.08 s, just enough for the 10 units at speed 2.
    Frames(155);
    EXPECT_NEAR(rig->transform()->position().x, 10, 1e-3f);
}

TEST_F(CameraRigTest, AnInstantSwitchSetsTheValuesAndPlacesTheRigAtTheFocus) {
    rig->Target = target;
    target->SetPosition({3, 4, 7});
    rig->V_Offset[CamState::Death] = Vector3(1, 2, 3);
    rig->GoToState(CamState::Death, 0);
    // (3, 4) plus the offset (1, 2) gives (4, 6), and z is the offset's 3 alone.
    EXPECT_VEC3_NEAR(rig->transform()->position(), Vector3(4, 6, 3));  // the target's z is dropped
    EXPECT_FLOAT_EQ(rig->_cameraDistance, -22);
    EXPECT_FLOAT_EQ(rig->T_Z_CamDist->localPosition().z, -22);
    EXPECT_NEAR(rig->R_X_Rot->localEulerAngles().x, 12, 1e-3f);
}

TEST_F(CameraRigTest, StartModePlacesTheRigAtItsStartSpot) {
    rig->Target = target;
    rig->SpeedLimit = 2;
    // A timed switch leaves the speed limit at 2, and only the instant one raises it to 999. The
    // rig stands at the start spot in both cases.
    rig->GoToStartMode(0.5f);
    EXPECT_FLOAT_EQ(rig->SpeedLimit, 2);
    EXPECT_VEC3_NEAR(rig->transform()->position(), Vector3(0, 19, -2.5f));
    rig->GoToStartMode(0);
    EXPECT_FLOAT_EQ(rig->SpeedLimit, 999);
    EXPECT_VEC3_NEAR(rig->transform()->position(), Vector3(0, 19, -2.5f));
    rig->GoToGameMode(0);
    EXPECT_FLOAT_EQ(rig->SpeedLimit, 100);
}

TEST_F(CameraRigTest, StateTweensRunInGameTimeAndRestartFromTheValuesReached) {
    rig->GoToState(CamState::Game, 0);  // distance -21
    engine::Time::SetTimeScale(0.5f);
    rig->GoToState(CamState::Finish, 1);  // towards -23
    Frames(60);                           // 0.5 s of game time
    // The bounds only ask that the tween is under way between -21 and -23, whatever its easing.
    const float halfway = rig->_cameraDistance;
    EXPECT_LT(halfway, -21.1f);
    EXPECT_GT(halfway, -22.99f);
    rig->GoToState(CamState::Game, 1);  // interrupted: back from where it is
    Frames(1);
    EXPECT_NEAR(rig->_cameraDistance, halfway, 0.1f);
    // One second of game time takes 120 frames at half speed, so 130 more see the tween through.
    Frames(130);
    EXPECT_NEAR(rig->_cameraDistance, -21, 1e-3f);
}

TEST_F(CameraRigTest, TheShopStateKeepsTheBandAboveThePanel) {
    // A panel over the lower 40 percent moves the view's bottom edge to 0.4 and leaves 0.6 of the
    // height. Leaving the shop must give the full screen back.
    rig->ShopPanelScreenHeight = engine::Screen::height() * 0.4f;
    rig->GoToShopMode(0);
    EXPECT_NEAR(rig->Camera->rect.y, 0.4f, 1e-4f);
    EXPECT_NEAR(rig->Camera->rect.height, 0.6f, 1e-4f);
    rig->GoToState(CamState::Game, 0);
    EXPECT_FLOAT_EQ(rig->Camera->rect.y, 0);
    EXPECT_FLOAT_EQ(rig->Camera->rect.height, 1);
}

TEST_F(CameraRigTest, AnIndexOutsideTheStatesFailsWithTheFixedMessages) {
    CameraValue v;
    CameraVector w;
    const auto bad = static_cast<CamState>(42);
    try {
        (void)v[bad];
        // Reached only if the index operator returns instead of throwing.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid CameraValue value state!");
    }
    try {
        (void)w[bad];
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid CameraVector value state!");
    }
    // A known state comes first, so the refused switch has something to leave unchanged.
    rig->GoToState(CamState::Game, 0);
    rig->GoToState(bad, 0);  // logged, nothing changes
    EXPECT_EQ(rig->state(), CamState::Game);
    EXPECT_FLOAT_EQ(rig->_cameraDistance, -21);
}

TEST_F(CameraRigTest, WithoutATargetTheRigStaysAndAnInstantSwitchGoesToTheDefaultFocus) {
    rig->transform()->SetPosition({5, 5, 5});
    Frames(10);
    EXPECT_VEC3_NEAR(rig->transform()->position(), Vector3(5, 5, 5));
    rig->GoToState(CamState::Game, 0);
    // The offsets are all zero here, so this is the default focus itself.
    EXPECT_VEC3_NEAR(rig->transform()->position(), Vector3(0, 15, 0));
}

TEST_F(CameraRigTest, ABillboardTurnsToTheRigCameraEachFrame) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<CameraFacing>();
    board->transform()->SetPosition({10, 2, 0});
    rig->Target = target;
    target->SetPosition({-4, 6, 0});
    rig->GoToState(CamState::Game, 0);
    Frames(2);
    const Vector3 camera = rig->Camera->transform()->position();
    const Vector3 toCamera = (camera - board->transform()->position()).Normalized();
    EXPECT_VEC3_NEAR(board->transform()->forward(), toCamera);
    // World up stays up: the board does not roll.
    EXPECT_NEAR(board->transform()->right().y, 0, 1e-4f);

    // Without a camera the board keeps its last rotation.
    const engine::Quaternion kept = board->transform()->rotation();
    rig->Camera = engine::Handle<engine::Camera>();
    // The target moves so that the rig has a reason to move as well; a board that keeps still then
    // does so for want of a camera, not because the scene stood still.
    target->SetPosition({30, -6, 0});
    Frames(2);
    EXPECT_NEAR(engine::Quaternion::Angle(board->transform()->rotation(), kept), 0, 1e-3f);
}

TEST_F(CameraRigTest, TheContentFileGivesEveryStateItsValues) {
    EXPECT_TRUE(rig->LoadValues());
    EXPECT_FALSE(rig->LoadValues("gameplay/NoSuchCamera.json"));
    // Read after the failed load, so a missing file must leave the Game distance usable too.
    EXPECT_LT(rig->V_Z_CamDist[CamState::Game], 0);
}

}  // namespace
