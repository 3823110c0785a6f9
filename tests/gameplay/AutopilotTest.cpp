#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "gameplay/Autopilot.h"

using namespace Nivra;

namespace {

class AutopilotTest : public Nivra::testing::GameRunTest {
protected:
    void TearDown() override {
        Autopilot::Uninstall();
        GameRunTest::TearDown();
    }
};

TEST_F(AutopilotTest, ClearsLevelsOneToFiveThroughThePointer) {
    GameController& game = StartedGame();
    game.SetSaveLevel(1);
    Autopilot::Install();
    const bool done = FramesUntil([] { return Autopilot::stats().lastCompletedLevel >= 5; }, 20000);
    const Autopilot::Stats& s = Autopilot::stats();
    EXPECT_TRUE(done) << "last level cleared " << s.lastCompletedLevel << ", failures " << s.levelsFailed;
    EXPECT_EQ(s.levelsCompleted, 5);
    EXPECT_EQ(Save().LevelIdx, 6);
    EXPECT_GT(s.strokes, 0);
}

}  // namespace
