// The autopilot plays the finish's timing dial: one tap in the best zone, the
// grade in its log.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "gameplay/Autopilot.h"
#include "gameplay/PlayerController.h"
#include "ui/widgets/EndWidget.h"

using namespace Nivra;

namespace {

// Every test here leaves no autopilot behind: it is uninstalled before the game run itself is torn
// down.
class AutopilotEndWidgetTest : public Nivra::testing::GameRunTest {
protected:
    void TearDown() override {
        Autopilot::Uninstall();
        GameRunTest::TearDown();
    }
};

TEST_F(AutopilotEndWidgetTest, TapsTheDialInTheBestZoneAndLogsTheGrade) {
    GameController& game = StartedGame();
    game.SetSaveLevel(2);
    // Capturing starts before the autopilot is installed, so its first lines are in the log too.
    engine::LogCapture log;
    Autopilot::Install();
    ASSERT_TRUE(FramesUntil([&] { return game.IsLevelPlaying; }, 200)) << "the autopilot taps the start screen";
    game.playerReference->IceBucket->Init(0);
    game.TeleportPlayerToEnd(20, 60, 0.5f, false);
    // 1800 frames, 30 s at 60 a second, cover the rest of the run and the dial.
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 30));
    EXPECT_EQ(EndWidget::Instance()->LastGrade(), EndState::Perfect);
    EXPECT_TRUE(log.Contains("Autopilot> frame"));
    EXPECT_TRUE(log.Contains("widget grade Perfect, ratio 1.2"));
    // The save moves from 2 to 3, so the finish counted as a cleared level.
    EXPECT_EQ(Save().LevelIdx, 3);
}

}  // namespace
