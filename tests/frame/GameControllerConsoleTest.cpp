// The debug-console commands of the game manager and controller, one or more
// per argument kind, through the engine's console.
#include <gtest/gtest.h>

#include "GameControllerTestSupport.h"
#include "ui/popups/PopUpInfo.h"
#include "engine/app/PlayerPrefs.h"
#include "gameplay/WorldBuilder.h"
#include "services/AndroidTriggerHaptics.h"
#include "services/LocalizationManager.h"
#include "services/PlayerData.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

using engine::ConsoleStatus;

// Commands go in as whole text lines, so splitting, argument conversion and the handler are all
// covered. Ok only means that the arguments converted and the handler ran: a handler that refuses
// a value still gives Ok and logs a warning, so refusals have to be checked through a LogCapture
// made before the command.
class GameControllerConsoleTest : public GameRunTest {
protected:
    ConsoleStatus Run(const std::string& line) { return engine::DebugConsole::Main().Execute(line); }
    // Runs a frame so a requested scene load happens, and returns whether one did.
    bool Reloaded() {
        // Only loads that happen inside these two frames count. Call it right after the command: a
        // load already carried out by earlier frames gives false, and each call moves the game on
        // by two frames.
        const int before = engine::SceneManager::loadCount();
        Frames(2);
        return engine::SceneManager::loadCount() > before;
    }
};

TEST_F(GameControllerConsoleTest, EveryCommandIsRegistered) {
    StartedGame();
    // EXPECT rather than ASSERT, with the name as the message, so one run lists every name that is
    // not registered. The strings must match the registered spelling, "SetEnvironementTest"
    // included.
    for (const char* name :
         {"SetPanel", "DumpConfig", "ResetSave", "DumpSave", "LoadSave", "TestAndroidNativeReview",
          "TeleportPlayerToEnd", "SetSaveLevel", "ShowDebugMessage", "SetEnvironementTest", "TestAndroidHaptics",
          "TriggerHaptics", "SetCharacterScale", "ResetGDPRSettings", "ShowUAHand", "SetDrawTimeScale", "SetGiftRatio",
          "SetRampSkin", "SetCharacterSkin", "SetHiddenSkin", "GainKey", "ResetKeys", "TestChestRoom",
          "ChangeLanguage"})
        EXPECT_TRUE(engine::DebugConsole::Main().HasCommand(name)) << name;
}

TEST_F(GameControllerConsoleTest, TextArgumentSetPanelWritesAndRestarts) {
    StartedGame();
    EXPECT_EQ(Run("SetPanel B"), ConsoleStatus::Ok);
    // Read before any frame runs, so the write is shown to be the command's own work and not a
    // side effect of the restart.
    EXPECT_NE(dir.Read("save.json").find("\"ABTestPanel\":\"B\""), std::string::npos);
    ASSERT_TRUE(Reloaded());
    ASSERT_TRUE(GameManagerBase::IsGameInitialized()) << "start-up ran again";
    EXPECT_EQ(GameController::Instance()->Save->ABTestPanel, "B") << "no panels configured: kept";
}

TEST_F(GameControllerConsoleTest, DumpSaveAndLoadSaveRoundTripThroughABareFileName) {
    GameController& game = StartedGame();
    Save().LevelIdx = 12;
    Save().CurrencyAmount = 345;
    engine::LogCapture log;
    EXPECT_EQ(Run("DumpSave snapshot.json"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains("Saved to " + dir.File("snapshot.json")));
    ASSERT_TRUE(dir.Has("snapshot.json"));
    // The live save no longer holds 12, so the 12 found after LoadSave has to come from a file.
    Save().LevelIdx = 0;
    (void)game;
    EXPECT_EQ(Run("LoadSave snapshot.json"), ConsoleStatus::Ok);
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":12"), std::string::npos) << "written at once";
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(Save().LevelIdx, 12);
    EXPECT_EQ(Save().CurrencyAmount, 345);
}

TEST_F(GameControllerConsoleTest, FileCommandsRefuseAnythingButABareNameInsideTheDataFolder) {
    StartedGame();
    Save().LevelIdx = 4;
    // Puts level 4 on disk first, so the text kept below is a real baseline that every refused
    // command must leave byte for byte the same.
    ASSERT_TRUE(GameController::Instance()->SaveGame().ok());
    const std::string saved = dir.Read("save.json");
    engine::LogCapture log;
    // A climb out of the folder, an absolute path, a subfolder and an empty quoted name all end in
    // the same warning. The status stays Ok because each one is a valid text argument; the handler
    // does the refusing.
    for (const char* bad : {"../outside.json", "/tmp/absolute.json", "sub/dir.json", "\"\""}) {
        SCOPED_TRACE(bad);
        // Without this, the warning from the first bad name would satisfy the check for all the
        // later ones.
        log.Clear();
        EXPECT_EQ(Run(std::string("LoadSave ") + bad), ConsoleStatus::Ok);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "File must be a file name under " + dir.path()));
    }
    EXPECT_EQ(Run("DumpSave ../escape.json"), ConsoleStatus::Ok);
    // The parent of the data folder is where "../escape.json" would land if the name were simply
    // joined to the path.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "escape.json"));
    log.Clear();
    EXPECT_EQ(Run("LoadSave missing.json"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, dir.File("missing.json") + " does not exists."));
    // The text is cut off after a known key, so the parser gets well into the save's structure
    // before it fails. That makes it a stronger check than a file which is wrong from its first
    // character.
    dir.Write("broken.json", "{\"GameSave\":{\"LevelIdx\":");
    EXPECT_EQ(Run("LoadSave broken.json"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a save"));
    EXPECT_EQ(dir.Read("save.json"), saved) << "a file that does not parse never replaces the save";
    EXPECT_FALSE(Reloaded());
    EXPECT_EQ(Save().LevelIdx, 4);
}

TEST_F(GameControllerConsoleTest, NoArgumentResetSaveAndResetKeys) {
    StartedGame();
    Save().KeyAmount = 2;
    EXPECT_EQ(Run("ResetKeys"), ConsoleStatus::Ok);
    // The live value is checked here and the file on the next line, since ResetKeys has to change
    // both without a restart.
    EXPECT_EQ(Save().KeyAmount, 0);
    EXPECT_NE(dir.Read("save.json").find("\"KeyAmount\":0"), std::string::npos);
    Save().LevelIdx = 9;
    EXPECT_EQ(Run("ResetSave"), ConsoleStatus::Ok);
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":0"), std::string::npos);
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(Save().LevelIdx, 0);
    // A reset save holds its defaults, which are not all zero: sound comes back on.
    EXPECT_TRUE(GameController::Instance()->Save->SoundActive);
}

TEST_F(GameControllerConsoleTest, IntegerArgumentSetSaveLevelRegeneratesWithoutWriting) {
    GameController& game = StartedGame();
    // The start screen may already have written the new daily reward cycle; the command adds nothing.
    const std::string onDisk = dir.Read("save.json");
    // Level 0 has a fixed layout, so its chunk count can be compared with a constant.
    EXPECT_EQ(Run("SetSaveLevel 0"), ConsoleStatus::Ok);
    EXPECT_EQ(game._curChunks.size(), static_cast<size_t>(WorldBuilder::kTutoFloors)) << "the tutorial level";
    EXPECT_EQ(Run("SetSaveLevel 7"), ConsoleStatus::Ok);
    EXPECT_EQ(Save().LevelIdx, 7);
    EXPECT_EQ(dir.Read("save.json"), onDisk) << "regenerated without a write";
    EXPECT_EQ(Run("SetSaveLevel seven"), ConsoleStatus::BadArgument);
    // The largest 32-bit signed value is 2147483647. This number is refused during conversion,
    // like "seven", so the handler never sees a wrapped value.
    EXPECT_EQ(Run("SetSaveLevel 99999999999"), ConsoleStatus::BadArgument) << "outside 32 bits";
    engine::LogCapture log;
    // -1 is a valid integer, so it passes conversion and is turned down by the handler instead:
    // status Ok, a warning, and the level left at 7 from the command above.
    EXPECT_EQ(Run("SetSaveLevel -1"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level index must not be negative"));
    EXPECT_EQ(Save().LevelIdx, 7);
    EXPECT_EQ(Run("GainKey 1"), ConsoleStatus::Ok);
    EXPECT_EQ(Save().KeyAmount, 1);
    EXPECT_EQ(Run("SetGiftRatio 40"), ConsoleStatus::Ok);
    EXPECT_EQ(Save().GiftRatio, 40);
}

TEST_F(GameControllerConsoleTest, FloatAndBoolArguments) {
    GameController& game = StartedGame();
    // 0.2 is raised to the lower limit of 0.5, while 1.5 further down passes unchanged.
    EXPECT_EQ(Run("SetCharacterScale 0.2"), ConsoleStatus::Ok);
    EXPECT_FLOAT_EQ(game.PlayerScale, 0.5f);
    EXPECT_EQ(Run("SetCharacterScale 1.5"), ConsoleStatus::Ok);
    EXPECT_FLOAT_EQ(game.PlayerScale, 1.5f);
    PlayerController* player = game.playerReference.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->transform()->localScale().x, 1.5f);  // the player applies it at once
    EXPECT_EQ(Run("SetDrawTimeScale 0.25"), ConsoleStatus::Ok);
    EXPECT_FLOAT_EQ(game.DrawTimeScale, 0.25f);
    // The C library's strtof accepts this spelling, but the console answers BadArgument, so a NaN
    // does not get through as a time scale.
    EXPECT_EQ(Run("SetDrawTimeScale nan"), ConsoleStatus::BadArgument);
    engine::LogCapture log;
    EXPECT_EQ(Run("DumpConfig true"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "config global:\n"));
    EXPECT_EQ(Run("DumpConfig maybe"), ConsoleStatus::BadArgument);
    // Booleans may be written "on" as well as "true"; "maybe" above is neither and fails
    // conversion.
    EXPECT_EQ(Run("ShowUAHand on"), ConsoleStatus::Ok);
}

TEST_F(GameControllerConsoleTest, SeveralArguments) {
    GameController& game = StartedGame();
    // The recorder is static and outlives a test, so it is emptied to make the size of 1 below
    // count this command alone.
    AndroidTriggerHaptics::ClearRecorded();
    EXPECT_EQ(Run("TestAndroidHaptics 5000000000 100"), ConsoleStatus::Ok) << "a 64-bit time";
    ASSERT_EQ(AndroidTriggerHaptics::Recorded().size(), 1u);
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrowing anywhere
    // between console and recorder would change it.
    EXPECT_EQ(AndroidTriggerHaptics::Recorded()[0].timings[0], 5000000000L);
    EXPECT_EQ(Run("SetCharacterSkin 0 false"), ConsoleStatus::Ok);
    EXPECT_NE(Run("SetCharacterSkin 0"), ConsoleStatus::Ok) << "missing argument";
    // Teleporting adds to the ice already carried, so the check needs the amount from before. The
    // second argument is that ice, the third the distance kept in front of the end line.
    const int iceBefore = game.playerReference->IceBucket->PlateformCapacity();
    EXPECT_EQ(Run("TeleportPlayerToEnd 15 20 10 false"), ConsoleStatus::Ok);
    EXPECT_FLOAT_EQ(game.playerReference->transform()->position().x, WorldBuilder::Instance()->EndLinePosX() - 10);
    EXPECT_EQ(game.playerReference->IceBucket->PlateformCapacity(), iceBefore + 20) << "capacity units added";
    engine::LogCapture log;
    EXPECT_EQ(Run("SetRampSkin 99"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no ramp skin at index 99"));
    EXPECT_EQ(Run("SetHiddenSkin 4"), ConsoleStatus::Ok) << "past the list: nothing";
    EXPECT_EQ(Run("SetEnvironementTest -2"), ConsoleStatus::Ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no environment set at index -2"));
    // -1 stands for no override. A valid index is used up by the regeneration inside the same
    // command, so it reads -1 again as soon as Run returns.
    EXPECT_EQ(game.OverrideENV, -1) << "refused, nothing overridden";
    EXPECT_EQ(Run("SetEnvironementTest 1"), ConsoleStatus::Ok);
    EXPECT_EQ(game.OverrideENV, -1) << "taken by the regeneration it asks for";
}

TEST_F(GameControllerConsoleTest, EnumArguments) {
    StartedGame();
    AndroidTriggerHaptics::ClearRecorded();
    EXPECT_EQ(Run("TriggerHaptics Success"), ConsoleStatus::Ok);
    EXPECT_FALSE(AndroidTriggerHaptics::Recorded().empty());
    EXPECT_EQ(Run("TriggerHaptics Tickle"), ConsoleStatus::BadArgument);
    // Names match without regard to case, but the enum's own spelling is stored: "french" goes in,
    // "French" is kept.
    EXPECT_EQ(Run("ChangeLanguage french"), ConsoleStatus::Ok);
    EXPECT_EQ(engine::PlayerPrefs::GetString("DebugLoc"), "French");
    // The stored language takes effect only at start-up, so the manager is checked after the
    // reload.
    EXPECT_TRUE(Reloaded());
    ASSERT_NE(LocalizationManager::Instance(), nullptr);
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage, SupportedLanguage::French) << "read at start";
    EXPECT_EQ(Run("ChangeLanguage Klingon"), ConsoleStatus::BadArgument);
}

TEST_F(GameControllerConsoleTest, ScreenAndMessageCommands) {
    StartedGame();
    // The command supplies the three keys itself, so no setup is needed before the chest room
    // opens.
    EXPECT_EQ(Run("TestChestRoom"), ConsoleStatus::Ok);
    EXPECT_EQ(Save().KeyAmount, 3);
    EXPECT_EQ(UIController::Instance()->currentScreen(), ScreenType::ChestRoom);
    EXPECT_EQ(Run("ShowDebugMessage"), ConsoleStatus::Ok);
    ASSERT_NE(UIController::Instance()->OpenMessage(), nullptr);
    EXPECT_EQ(UIController::Instance()->OpenMessage()->name(), "PopUpRating");
    EXPECT_EQ(Run("ResetGDPRSettings"), ConsoleStatus::Ok);
    EXPECT_NE(dir.Read(PlayerData::kFileName).find("\"hasAccepted\":false"), std::string::npos);
    EXPECT_TRUE(Reloaded());
}

TEST_F(GameControllerConsoleTest, AFailedLevelReplaysTheSameGridFromTheConsole) {
    GameController& game = StartedGame();
    EXPECT_EQ(Run("SetSaveLevel 2"), ConsoleStatus::Ok);
    game.StartLevel(false);
    // A copy, because the next SetSaveLevel fills _curChunks again and a reference would compare
    // the grid with itself.
    const LevelGrid grid = game._curChunks;
    game.LevelFailed();
    EXPECT_EQ(Run("SetSaveLevel 2"), ConsoleStatus::Ok);
    EXPECT_EQ(game._curChunks, grid);
}

}  // namespace
}  // namespace Nivra::testing
