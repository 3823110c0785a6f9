// The screen controller of the shipped scene: the caption follows the saved
// level, only a touch that begins on a screen counts on it, and a level whose
// content files were refused says so, never starts and never counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/render/ScreenText.h"
#include "gameplay/WorldBuilder.h"
#include "ui/UIController.h"
#include "ui/widgets/CollectButton.h"

namespace Nivra::testing {
namespace {

// Runs the screen controller over real frames with scripted touches, and reads back the caption,
// the current screen and the saved level. Touches are queued against the engine's frame counter
// and take effect as Frames or FramesUntil advances it. The first two tests use the normally
// started game; the last one restarts the engine for each broken file with its own content folder
// and save.
class UIControllerCaptionTest : public GameRunTest {
protected:
    // Looks the controller up on each call, so it also works after an engine restart. A missing
    // caption gives "(none)", which makes a comparison fail with readable text.
    std::string Caption() {
        engine::ScreenText* caption = UIController::Instance()->Caption.Get();
        return caption ? caption->text : "(none)";
    }
    // Scripted events are placed at Now() + 1 or later, so that they fall on a frame still to run.
    int Now() const { return engine::Input::frameNumber(); }
};

TEST_F(UIControllerCaptionTest, TheStartCaptionFollowsTheSavedLevel) {
    GameController& game = StartedGame();
    Frames(1);
    // The saved index counts from 0 and the caption from 1: index 10 reads "Level 11".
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
    // Both outcomes run in the same game, so each pass has to end on the start screen for the next
    // one to begin.
    for (bool failed : {true, false}) {
        SCOPED_TRACE(failed ? "failed" : "completed");
        ui->OnStartScreenClicked(false);
        ASSERT_TRUE(game.IsLevelPlaying);
        engine::ScriptedInput script;
        // A press with no release: the finger is still down when the level ends.
        script.Press(Now() + 1, {540, 700});
        engine::Input::SetScript(std::move(script));
        Frames(3);
        // The level ends under the held finger; lifting it is not a tap.
        if (failed)
            game.LevelFailed();
        else
            game.LevelComplete(1);
        ASSERT_TRUE(FramesUntil([&] { return ui->currentScreen() == ScreenType::EndScreen; }, 120));
        // The release goes into a second script, set only once the end screen is up, so that it
        // arrives on that screen.
        engine::ScriptedInput lift;
        lift.Release(Now() + 1);
        engine::Input::SetScript(std::move(lift));
        Frames(5);
        EXPECT_EQ(ui->currentScreen(), ScreenType::EndScreen) << "the end stays";
        // The end screen's own controls lead on.
        if (failed)
            ui->OnNoThanksButtonClicked(true);
        else
            ASSERT_TRUE(FramesUntil([&] { return ui->endScreenClicked() || (ui->CollectButton &&
                                                 ui->CollectButton->gameObject()->activeSelf()); }, 60 * 6));
        if (!failed) ui->OnCollectButtonClicked();
        EXPECT_TRUE(FramesUntil([&] { return ui->currentScreen() == ScreenType::StartScreen; }, 60 * 3));
    }
}

TEST_F(UIControllerCaptionTest, ALevelThatCannotBeBuiltIsNeitherStartedNorCounted) {
    for (const char* refused : {"Cells.json", "Objects.json"}) {
        SCOPED_TRACE(refused);
        // The shipped content with one level file broken, and a save at level 3.
        TempDir content;
        std::filesystem::copy(SORVELO_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
        // The text is not valid JSON, so the file is refused when it is read. Each file is broken
        // alone, which shows that either one is enough to stop the level.
        content.Write(std::string("level/") + refused, "{broken");
        const std::string saved = R"({"GameSave":{"LevelIdx":3}})";
        StopEngine();
        dir.Write("save.json", saved);
        engine::Application::ConfigureForTests(dir.path(), content.path());
        engine::DebugConsole::Main().Clear();
        // The capture has to exist before StartEngine, because the level is built, and its error
        // logged, during start-up.
        engine::LogCapture log;
        StartEngine();
        Frames(2);
        GameController& game = *GameController::Instance();
        EXPECT_FALSE(game.LevelBuilt());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 3 could not be built"));
        EXPECT_EQ(Caption(), "Level 4 could not be built");

        engine::ScriptedInput taps;
        // The taps fall 2, 12, 22, 32 and 42 frames from now, all within the 60 frames that
        // follow.
        for (int i = 0; i < 5; ++i) taps.Tap(Now() + 2 + 10 * i, {540, 700});
        engine::Input::SetScript(std::move(taps));
        Frames(60);
        EXPECT_FALSE(game.IsLevelPlaying);
        EXPECT_EQ(UIController::Instance()->currentScreen(), ScreenType::StartScreen);
        // These calls bypass the screen: the game itself has to refuse to start or count the
        // level.
        game.StartLevel(false);
        game.LevelComplete(1);
        EXPECT_FALSE(game.IsLevelPlaying);
        EXPECT_EQ(Save().LevelIdx, 3);
        EXPECT_EQ(dir.Read("save.json"), saved) << "the save stays as it was";
        StopEngine();  // before its content folder goes
    }
}

}  // namespace
}  // namespace Nivra::testing
