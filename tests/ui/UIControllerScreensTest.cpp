// The screen controller of the shipped scene: start screen → level → end →
// start screen by buttons only, the new-world screen, the wait for pop-ups,
// the back chain's own steps, the wiggle and a level that could not be built.
#include <filesystem>

#include "ScreensTestSupport.h"
#include "engine/time/DelayedCalls.h"
#include "ui/popups/PopUpInfo.h"
#include "ui/widgets/CollectButton.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra::testing {
namespace {

// Walks the screen controller through its screens by pressing the button it offers next, and
// checks which roots are shown, what the texts say and what is saved. Tests set the saved level
// first and then call ShowScreen, because the start screen takes its content from the save. The
// last argument of ShowScreen tells whether the player comes from gameplay, which decides whether
// a new world may be announced. Frames between a call and its checks let delayed steps run.
class UIControllerScreensTest : public ScreensTest {};

TEST_F(UIControllerScreensTest, StartLevelEndAndBackByButtonsOnly) {
    GameController& game = StartedGame();
    game.SetSaveLevel(6);
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(2);
    ASSERT_EQ(UI().currentScreen(), ScreenType::StartScreen);
    EXPECT_TRUE(Shown(UI().StartScreen));
    EXPECT_TRUE(UI().WorldMap->IsShown());
    // Level texts are one above the saved index: index 6 reads "Level 7".
    EXPECT_EQ(TextOf(UI().WorldMap->LevelText.Get()), "Level 7");
    EXPECT_TRUE(Shown(UI().KeyRoot));
    EXPECT_TRUE(UI().CurrencyRoot->gameObject()->activeInHierarchy());
    EXPECT_FALSE(UI().Header->gameObject()->activeInHierarchy());
    EXPECT_EQ(UI().NextButtonToPress(), UI().PlayButton.Get());

    // The win comes first and the loss second, in the same game: the saved index goes from 6 to 7,
    // then stays at 7.
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed ? "completed" : "failed");
        // Read anew in each pass, because a win moves the saved level on.
        const int level = Save().LevelIdx;
        // Pop-ups the start screen opens on the way (today's missions after a win) are answered first.
        for (int i = 0; i < 5 && UI().NextButtonToPress() != UI().PlayButton.Get(); ++i)
            if (CustomButton* b = UI().NextButtonToPress()) Press(b, 40);
            else Frames(20);
        // The loop above gives up after five rounds, so this stops the test if something other
        // than the play button is still offered.
        ASSERT_EQ(UI().NextButtonToPress(), UI().PlayButton.Get());
        Press(UI().PlayButton.Get());
        ASSERT_TRUE(game.IsLevelPlaying);
        EXPECT_EQ(UI().currentScreen(), ScreenType::GameScreen);
        EXPECT_TRUE(UI().Header->gameObject()->activeInHierarchy());
        EXPECT_FALSE(UI().CurrencyRoot->gameObject()->activeInHierarchy()) << "no coin counter while playing";
        EXPECT_FALSE(UI().WorldMap->IsShown());
        EXPECT_EQ(TextOf(UI().LevelText.Get()), "Level " + std::to_string(level + 1));
        EXPECT_EQ(UI().NextButtonToPress(), nullptr) << "nothing to press in a level";
        if (completed) game.LevelComplete(1);
        else game.LevelFailed();
        // The end screen's own control: collect (or "no thanks" to the video bonus) when won; the revive
        // refusal or tap to continue when lost.
        CustomButton* next = EndScreenControl();
        // The control found here is dereferenced and pressed below, so the test cannot go on
        // without it.
        ASSERT_NE(next, nullptr);
        const CollectButton* collect = UI().CollectButton.Get();
        // A missing object gives a null button. That never equals next, which is known to be set,
        // so an absent control simply does not match.
        const auto buttonOf = [](const engine::GameObject* go) { return go ? go->GetComponent<CustomButton>() : nullptr; };
        const CustomButton* tapToContinue = buttonOf(UI().TapToPlay.Get());
        if (completed)
            EXPECT_TRUE(next == collect || next == buttonOf(collect->NoThanksRoot.Get()));
        else
            EXPECT_TRUE(next == tapToContinue || next == buttonOf(UI().NoThanksObject->gameObject()));
        if (next != tapToContinue) {
            // A tap beside the button does not go on.
            Tap({5, 5});
            EXPECT_EQ(UI().currentScreen(), ScreenType::EndScreen);
            EXPECT_EQ(UI().NextButtonToPress(), next);
        }
        Press(next, 2);
        // On a failure the message names the control that was pressed, the one offered now and the
        // screen number, since the wait alone would not tell where the sequence stopped.
        if (!UntilStartScreen()) {
            CustomButton* now = UI().NextButtonToPress();
            ADD_FAILURE() << "pressed " << next->gameObject()->name() << ", now " << (now ? now->gameObject()->name() : "none")
                          << " screen " << static_cast<int>(UI().currentScreen());
        }
        // Only a win counts: the index rises by one after LevelComplete and is unchanged after
        // LevelFailed.
        EXPECT_EQ(Save().LevelIdx, completed ? level + 1 : level);
    }
}

TEST_F(UIControllerScreensTest, ATapWhileAMenuOpensDoesNotStartTheLevel) {
    GameController& game = StartedGame();
    game.SetSaveLevel(2);
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(2);
    // The flag is set by hand to hold the state in which a menu is opening while the play button
    // can still be hit. The press has to be ignored, and no button is offered.
    UI().InMenu = true;
    Press(UI().PlayButton.Get());
    EXPECT_FALSE(game.IsLevelPlaying);
    EXPECT_EQ(UI().NextButtonToPress(), nullptr);
}

TEST_F(UIControllerScreensTest, AnOpenPopUpHoldsTheStartScreenUntilItCloses) {
    GameController& game = StartedGame();
    game.SetSaveLevel(10);  // a new world waits
    // The last announced level lies below the saved one, so an announcement is due as soon as the
    // start screen may run.
    Save().LastLevelWorldUnlocked = 5;
    UI().ShowMessage("", "hello", "Ok", "", nullptr, nullptr);
    // Not from gameplay: on its own this would show the start screen directly.
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(5);
    // Neither screen may appear while the message is open. Checking both shows that the whole
    // request waits, not just the announcement.
    EXPECT_FALSE(Shown(UI().StartScreen));
    EXPECT_FALSE(Shown(UI().NewWorldScreen));
    EXPECT_TRUE(UI().AnswerMessage(true));
    Frames(2);
    // Then it runs as after gameplay: the new world is announced.
    EXPECT_TRUE(Shown(UI().NewWorldScreen));
}

TEST_F(UIControllerScreensTest, TheNewWorldIsAnnouncedOnceAndAcknowledgedByItsButton) {
    GameController& game = StartedGame();
    for (int world = 3; world <= 6; ++world) {
        SCOPED_TRACE(world);
        // The world number follows from the size: with size 3 the saved index is 6, and 6 / 3 + 1
        // = 3. Index and size grow together, so "World 3" holds in all four passes, from 6 / 3 to
        // 12 / 6.
        game.MiniWorldSize = world;
        game.SetSaveLevel(world * 2);
        // One world behind the saved level, for example 3 against 6, so that exactly this
        // announcement is due.
        Save().LastLevelWorldUnlocked = world;
        UI().ShowScreen(ScreenType::StartScreen, false, true);
        Frames(2);
        ASSERT_TRUE(Shown(UI().NewWorldScreen));
        EXPECT_FALSE(Shown(UI().StartScreen));
        // The new mark is already in memory and in the file while the card still shows, before its
        // button is pressed.
        EXPECT_EQ(Save().LastLevelWorldUnlocked, world * 2);
        EXPECT_NE(dir.Read("save.json").find("\"LastLevelWorldUnlocked\":" + std::to_string(world * 2)),
                  std::string::npos);
        EXPECT_EQ(TextOf(UI().NewWorldNameText.Get()), "World 3");
        EXPECT_EQ(UI().NextButtonToPress(), UI().NewWorldContinueButton.Get());
        Press(UI().NewWorldContinueButton.Get(), 2);
        EXPECT_TRUE(Shown(UI().NewWorldScreen)) << "the card leaves first";
        Frames(30);  // 0.4 s later the sequence goes on
        EXPECT_FALSE(Shown(UI().NewWorldScreen));
        EXPECT_TRUE(Shown(UI().StartScreen));
        // Back again after a level: no second announcement.
        UI().ShowScreen(ScreenType::StartScreen, false, true);
        // The mark now equals the saved level, so the same call that announced the world before
        // leads past the card.
        Frames(2);
        EXPECT_FALSE(Shown(UI().NewWorldScreen));
    }
}

TEST_F(UIControllerScreensTest, TheBackButtonFoldsTheDailyButtonsAndAcknowledgesTheNewWorld) {
    GameController& game = StartedGame();
    game.SetSaveLevel(2);
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(20);
    UI().OnDailyButtonClicked();
    Frames(40);
    // The opened row and its activator replace each other: one is shown while the other is hidden,
    // and folding swaps them back.
    EXPECT_TRUE(UI().DailyButtonOpened);
    EXPECT_TRUE(Shown(UI().DailyButtonsRoot));
    EXPECT_FALSE(Shown(UI().DailyButtonsActivator));
    UI().HandleBackButton();
    Frames(40);
    EXPECT_FALSE(UI().DailyButtonOpened);
    EXPECT_FALSE(Shown(UI().DailyButtonsRoot));
    EXPECT_TRUE(Shown(UI().DailyButtonsActivator));
    EXPECT_EQ(UI().OpenMessage(), nullptr) << "folding is all the press did";

    game.SetSaveLevel(5);
    // Setting the mark back to 0 makes an announcement due again at index 5.
    Save().LastLevelWorldUnlocked = 0;
    UI().ShowScreen(ScreenType::StartScreen, false, true);
    Frames(2);
    ASSERT_TRUE(Shown(UI().NewWorldScreen));
    engine::LogCapture log;
    UI().HandleBackButton();
    Frames(30);
    // The back button goes through the same acknowledgement as the card's own button: the card
    // leaves and the start screen follows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Try To Close NewWorld"));
    EXPECT_FALSE(Shown(UI().NewWorldScreen));
    EXPECT_TRUE(Shown(UI().StartScreen));
    EXPECT_EQ(UI().OpenMessage(), nullptr);
    // Now the base rule: the exit question.
    UI().HandleBackButton();
    // The daily buttons and the new world each used up one press. Only this press, with nothing
    // left open, reaches the exit question.
    ASSERT_NE(UI().OpenMessage(), nullptr);
    EXPECT_EQ(UI().OpenMessage()->Description(), IdleUI::STRING_EXITMSG);
}

TEST_F(UIControllerScreensTest, TheShopWiggleKeepsOneRepetitionAndStopsOffTheStartScreen) {
    GameController& game = StartedGame();
    game.SetSaveLevel(2);
    Save().CurrencyAmount = 100000;  // a skin can be bought: the badge and the wiggle
    // Other delayed calls may already be waiting, so the wiggle is measured against this count and
    // not against zero.
    const size_t pending = engine::DelayedCalls::Main().Count();
    for (int i = 0; i < 5; ++i) {
        UI().ShowScreen(ScreenType::StartScreen, false, false);
        Frames(1);
    }
    ASSERT_TRUE(Shown(UI().ShopNotifRoot));
    EXPECT_TRUE(UI().IsWiggling());
    // An upper bound and not an exact count, because calls counted before may have run out during
    // the five frames.
    EXPECT_LE(engine::DelayedCalls::Main().Count(), pending + 1) << "five start screens, one repetition";
    Frames(120);
    EXPECT_TRUE(UI().IsWiggling()) << "it goes on while the start screen shows";
    UI().ShowScreen(ScreenType::GameScreen, false, false);
    EXPECT_FALSE(UI().IsWiggling());
    // The start screen is shown again so that the shop click meets a start screen on which the
    // wiggle can run.
    UI().ShowScreen(ScreenType::StartScreen, false, false);
    Frames(1);
    UI().OnShopButtonClicked();
    EXPECT_TRUE(UI().InMenu);
    EXPECT_FALSE(UI().IsWiggling()) << "a menu stops it";
}

TEST_F(UIControllerScreensTest, ALevelThatCannotBeBuiltSaysSoAndIsNeitherStartedNorCounted) {
    // Each file is broken alone, so each pass shows that one refused file is enough to stop the
    // level.
    for (const char* refused : {"Cells.json", "Objects.json"}) {
        SCOPED_TRACE(refused);
        // The shipped content with one level file broken, and a save at level 3.
        TempDir content;
        std::filesystem::copy(SORVELO_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
        content.Write(std::string("level/") + refused, "{broken");
        const std::string saved = R"({"GameSave":{"LevelIdx":3}})";
        StopEngine();
        dir.Write("save.json", saved);
        // Folders, save and log capture all have to be in place before StartEngine, which builds
        // the level from them.
        engine::Application::ConfigureForTests(dir.path(), content.path());
        engine::DebugConsole::Main().Clear();
        engine::LogCapture log;
        StartEngine();
        Frames(2);
        GameController& game = *GameController::Instance();
        EXPECT_FALSE(game.LevelBuilt());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 3 could not be built"));
        ASSERT_TRUE(Shown(UI().NotBuiltText));
        EXPECT_EQ(TextOf(UI().NotBuiltText->GetComponent<engine::ui::Text>()), "Level 4 could not be built");
        EXPECT_FALSE(Shown(UI().TutoScreen)) << "no invitation to tap";
        EXPECT_EQ(UI().NextButtonToPress(), nullptr);
        // The start-up writes its own (today's missions and rewards); from here on nothing is written.
        const std::string started = dir.Read("save.json");
        EXPECT_NE(started.find("\"LevelIdx\":3"), std::string::npos);

        for (int i = 0; i < 5; ++i) Tap({540, 700}, 10);
        EXPECT_FALSE(game.IsLevelPlaying);
        EXPECT_EQ(UI().currentScreen(), ScreenType::StartScreen);
        // Called directly, past the screen: neither the start nor the completion may move the
        // saved index from 3.
        game.StartLevel(false);
        game.LevelComplete(1);
        EXPECT_FALSE(game.IsLevelPlaying);
        EXPECT_EQ(Save().LevelIdx, 3);
        EXPECT_EQ(dir.Read("save.json"), started) << "the save stays as it was";
        StopEngine();  // before its content folder goes
    }
}

}  // namespace
}  // namespace Nivra::testing
