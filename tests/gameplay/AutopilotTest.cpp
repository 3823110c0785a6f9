/*
 * Lets the autopilot play whole levels in the running game and judges it by its statistics, its
 * log and the save. Each test sets the save level first, installs the autopilot, then runs frames
 * until the wanted level is reported cleared or the frame budget runs out. The statistics are read
 * through static calls, and the teardown uninstalls the autopilot before the game goes.
 */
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

TEST_F(AutopilotTest, ClearsTheTutorialLevelOfAFreshSaveByTracingItsLines) {
    StartedGame();
    ASSERT_EQ(Save().LevelIdx, 0);
    Autopilot::Install();
    // Level 0 is a real level, so the wait relies on lastCompletedLevel being negative until
    // something is cleared.
    const bool done = FramesUntil([] { return Autopilot::stats().lastCompletedLevel >= 0; }, 6000);
    const Autopilot::Stats& s = Autopilot::stats();
    EXPECT_TRUE(done) << "tutorial not cleared, failures " << s.levelsFailed;
    EXPECT_EQ(s.firstCompletedLevel, 0);
    EXPECT_EQ(Save().LevelIdx, 1);
    // One stroke a step: both lines traced at the first try.
    EXPECT_EQ(s.strokes, 2);
}

TEST_F(AutopilotTest, ClearsLevelsOneToFiveThroughThePointer) {
    GameController& game = StartedGame();
    game.SetSaveLevel(1);
    Autopilot::Install();
    const bool done = FramesUntil([] { return Autopilot::stats().lastCompletedLevel >= 5; }, 20000);
    const Autopilot::Stats& s = Autopilot::stats();
    EXPECT_TRUE(done) << "last level cleared " << s.lastCompletedLevel << ", failures " << s.levelsFailed;
    // Levels 1 to 5 make five clears, and the save then points at the next level, 6.
    EXPECT_EQ(s.levelsCompleted, 5);
    EXPECT_EQ(Save().LevelIdx, 6);
    EXPECT_GT(s.strokes, 0);
}

TEST_F(AutopilotTest, LearnsFromDeathsAndClearsLevelsOneToTwentyFromAFreshSave) {
    GameController& game = StartedGame();
    game.SetSaveLevel(1);  // past the tutorial level, which has its own test
    engine::LogCapture log;
    Autopilot::Install();
    const bool done = FramesUntil([] { return Autopilot::stats().lastCompletedLevel >= 20; }, 200000);
    const Autopilot::Stats& s = Autopilot::stats();
    EXPECT_TRUE(done) << "last level cleared " << s.lastCompletedLevel << ", failures " << s.levelsFailed;
    EXPECT_EQ(s.levelsCompleted, 20);
    // Every failed try teaches something, and the tries stay bounded.
    EXPECT_EQ(s.lessons, s.levelsFailed);
    EXPECT_LE(s.levelsFailed, 40);
    // Each stroke says why it was drawn.
    size_t strokes = 0, explained = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text.find("Autopilot> frame") == std::string::npos || line.text.find(": stroke from") == std::string::npos)
            continue;
        ++strokes;
        // The reason is the ": " that follows "ice ". On a line without "ice " the inner find
        // gives npos, the outer one then finds nothing, and the stroke counts as unexplained.
        explained += line.text.find(": ", line.text.find("ice ")) != std::string::npos;
    }
    EXPECT_EQ(strokes, static_cast<size_t>(s.strokes));
    EXPECT_EQ(explained, strokes);
    const std::string summary = Autopilot::Summary(1, 2);
    EXPECT_NE(summary.find("20 level(s) cleared (1 to 20)"), std::string::npos) << summary;
}

}  // namespace
