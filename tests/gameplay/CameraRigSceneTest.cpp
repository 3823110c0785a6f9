// The camera rig of the shipped scene: the camera hangs under the rig's
// pivots, and each state reaches the framing of the content file.
#include <gtest/gtest.h>

#include <functional>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/CameraRig.h"
#include "gameplay/PlayerController.h"

namespace Nivra::testing {
namespace {

class CameraRigSceneTest : public GameRunTest {};

float Wrapped(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

TEST_F(CameraRigSceneTest, EachStateReachesTheFramingOfTheContentFile) {
    GameController& game = StartedGame();
    CameraRig* rig = CameraRig::Instance();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(rig && camera);
    ASSERT_EQ(camera->transform()->parent(), rig->T_Z_CamDist.Get()) << "the camera hangs under the pivots";

    // The shipped values of content/gameplay/CameraRig.json.
    struct Case {
        const char* name;
        std::function<void()> go;
        CamState state;
        float distance, pitch, yaw;
    };
    const Case cases[] = {
        {"start (start camera on)", [&] {
             game.UseStartCamera = true;
             game.GenerateNextLevel(Save().LevelIdx);
         }, CamState::Start, 55, 10, -12},
        {"game (level started)", [&] { game.StartLevel(false); }, CamState::Game, 90, 8, 0},
        {"death", [&] { game.playerReference->Die(); }, CamState::Death, 45, 12, 8},
        {"finish", [&] { rig->GoToFinishMode(); }, CamState::Finish, 60, 6, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.go();
        Frames(90);  // past the one-second switch
        EXPECT_EQ(rig->state(), c.state);
        const engine::Vector3 pivot = rig->transform()->position();
        const engine::Vector3 eye = camera->transform()->position();
        EXPECT_NEAR((eye - pivot).Magnitude(), c.distance, 0.05f);
        const engine::Vector3 euler = camera->transform()->eulerAngles();
        EXPECT_NEAR(Wrapped(euler.x), c.pitch, 0.05f);
        EXPECT_NEAR(Wrapped(euler.y), c.yaw, 0.05f);
    }
}

TEST_F(CameraRigSceneTest, InPlayTheViewReachesFifteenUnitsAheadInPortrait) {
    GameController& game = StartedGame();
    game.StartLevel(false);
    Frames(90);
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 feet = game.playerReference->transform()->position();
    // The flat view from 60 units showed about 10 units ahead; the play
    // framing (90 units back, focus 4 ahead) shows half again as much.
    for (float ahead : {-5.0f, 0.0f, 14.5f}) {
        SCOPED_TRACE(ahead);
        const engine::Vector3 s = camera->WorldToScreenPoint(feet + engine::Vector3(ahead, 0, 0));
        EXPECT_GE(s.x, 0);
        EXPECT_LE(s.x, engine::Screen::width());
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.y, engine::Screen::height());
    }
}

}  // namespace
}  // namespace Nivra::testing
