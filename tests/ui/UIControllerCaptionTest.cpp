// The screen controller of the shipped scene: the caption follows the saved
// level, only a touch that begins on a screen counts on it, and a level that
// could not be built says so and never starts.
#include <gtest/gtest.h>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/render/ScreenText.h"
#include "gameplay/WorldBuilder.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

class UIControllerCaptionTest : public GameRunTest {
protected:
    std::string Caption() {
        engine::ScreenText* caption = UIController::Instance()->Caption.Get();
        return caption ? caption->text : "(none)";
    }
    int Now() const { return engine::Input::frameNumber(); }
};

TEST_F(UIControllerCaptionTest, TheStartCaptionFollowsTheSavedLevel) {
    GameController& game = StartedGame();
    Frames(1);
    EXPECT_EQ(Caption(), "Level " + std::to_string(Save().LevelIdx + 1) + " - tap to start");
    for (const char* line : {"SetSaveLevel 1", "SetSaveLevel 10"}) {
        SCOPED_TRACE(line);
        engine::DebugConsole::Main().Execute(line);
        Frames(1);
        EXPECT_EQ(Caption(), "Level " + std::to_string(Save().LevelIdx + 1) + " - tap to start");
    }
    EXPECT_EQ(Save().LevelIdx, 10);
    game.StartLevel(false);
    UIController::Instance()->ShowScreen(ScreenType::GameScreen, false, false);
    EXPECT_EQ(Caption(), "Level 11");
}

TEST_F(UIControllerCaptionTest, AFingerDownWhenTheLevelEndsDoesNotDismissTheEnd) {
    GameController& game = StartedGame();
    UIController* ui = UIController::Instance();
    for (bool failed : {true, false}) {
        SCOPED_TRACE(failed ? "failed" : "completed");
        ui->OnStartScreenClicked(false);
        ASSERT_TRUE(game.IsLevelPlaying);
        engine::ScriptedInput script;
        script.Press(Now() + 1, {540, 700});
        engine::Input::SetScript(std::move(script));
        Frames(3);
        // The level ends under the held finger; lifting it is not a tap.
        if (failed)
            game.LevelFailed();
        else
            game.LevelComplete(1);
        ASSERT_EQ(ui->currentScreen(), ScreenType::EndScreen);
        engine::ScriptedInput lift;
        lift.Release(Now() + 1);
        engine::Input::SetScript(std::move(lift));
        Frames(5);
        EXPECT_EQ(ui->currentScreen(), ScreenType::EndScreen) << "the end stays";
        // A touch that begins on the end screen continues.
        engine::ScriptedInput tap;
        tap.Tap(Now() + 1, {540, 700});
        engine::Input::SetScript(std::move(tap));
        Frames(4);
        EXPECT_EQ(ui->currentScreen(), ScreenType::StartScreen);
    }
}

TEST_F(UIControllerCaptionTest, ALevelThatCannotBeBuiltIsNeitherStartedNorCounted) {
    GameController& game = StartedGame();
    game.SetSaveLevel(3);
    ASSERT_TRUE(game.LevelBuilt());
    ASSERT_TRUE(game.SaveGame().ok());
    const std::string saved = dir.Read("save.json");
    // The cells of the level content refused: the builder has no templates.
    WorldBuilder::Instance()->Chunks.clear();
    engine::LogCapture log;
    game.GenerateNextLevel(3);
    EXPECT_FALSE(game.LevelBuilt());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be built"));
    Frames(1);
    EXPECT_EQ(Caption(), "Level 4 could not be built");

    engine::ScriptedInput taps;
    for (int i = 0; i < 5; ++i) taps.Tap(Now() + 2 + 10 * i, {540, 700});
    engine::Input::SetScript(std::move(taps));
    Frames(60);
    EXPECT_FALSE(game.IsLevelPlaying);
    EXPECT_EQ(UIController::Instance()->currentScreen(), ScreenType::StartScreen);
    game.StartLevel(false);
    game.LevelComplete(1);
    EXPECT_FALSE(game.IsLevelPlaying);
    EXPECT_EQ(Save().LevelIdx, 3);
    EXPECT_EQ(dir.Read("save.json"), saved) << "the save stays as it was";
}

}  // namespace
}  // namespace Nivra::testing
