// Start-up of the game manager in a headless run of the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameControllerTestSupport.h"
#include "engine/app/Input.h"
#include "services/PlayerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

using engine::LogCapture;

// Index of the first log line holding `fragment`, or -1.
int LineOf(const LogCapture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// Adds nothing to the base fixture. The tests lean on its afterBuild hook, its dir for the files a
// run reads and writes, and its StartEngine, StartedGame and Frames.
class GameManagerStartupTest : public GameRunTest {};

// Start-up is held at the configuration step, inspected, then released. The log capture and the
// event recorder are created before StartEngine so that the first start-up line and event are
// already seen.
TEST_F(GameManagerStartupTest, WaitsForALateConfigurationThenRunsEveryStepInOrder) {
    // Has to be set before StartEngine, because switching LoadOnStart off is what keeps the
    // configuration pending through the four frames below.
    afterBuild = [] { ConfigManager::Instance()->LoadOnStart = false; };
    LogCapture log;
    AppEventRecorder events;
    StartEngine();
    Frames(4);
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameManagerBase::Instance(), game);
    EXPECT_FALSE(GameManagerBase::IsGameInitialized());
    EXPECT_EQ(game->GetSave(), nullptr) << "the save waits for the configuration";
    EXPECT_TRUE(engine::Application::neverSleep());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    IdleUI* ui = IdleUI::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->LoadingBGImage.Get(), nullptr);
    EXPECT_TRUE(ui->LoadingBGImage->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ui->LoadingText->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->LoadingBGImage->color(), game->LoadingBGColor);
    EXPECT_FALSE(ui->IsInitialized());

    // Stands in for the late load. A single frame must then carry start-up through all the steps
    // that were waiting.
    ConfigManager::Instance()->MarkLoaded();
    Frames(1);
    EXPECT_TRUE(GameManagerBase::IsGameInitialized());
    EXPECT_TRUE(game->IsInitialized);
    EXPECT_TRUE(ui->IsInitialized());
    // Start-up completed at an end of frame: the hide waits for the next one.
    Frames(1);
    EXPECT_FALSE(ui->LoadingBGImage->gameObject()->activeSelf());
    EXPECT_EQ(events.Count("GameInitialized"), 1);

    const char* steps[] = {"Startup> never sleep",     "Startup> waiting for the configuration",
                           "Startup> configuration loaded", "Save> no save to load",
                           "Startup> deciding the A/B panel", "Startup> registering console commands",
                           "Startup> initialising the UI frame", "Startup> handing consent on",
                           "Startup> initialised",      "GameController> initialised",
                           "Startup> loading screen hidden"};
    // LineOf also answers -1 for a missing line, so with previous at -1 even a missing first step
    // fails the strict comparison.
    int previous = -1;
    for (const char* step : steps) {
        int at = LineOf(log, step);
        EXPECT_GT(at, previous) << step;
        previous = std::max(previous, at);
    }
}

// The counterpart of the held start: LoadOnStart is left alone, so nothing waits and the loading
// screen is already hidden after one frame, without the extra frame the late configuration needs.
TEST_F(GameManagerStartupTest, ALoadedConfigurationCompletesStartUpInTheFirstFrame) {
    StartEngine();
    Frames(1);
    EXPECT_TRUE(GameManagerBase::IsGameInitialized());
    EXPECT_FALSE(IdleUI::Instance()->LoadingBGImage->gameObject()->activeSelf());
    EXPECT_TRUE(engine::DebugConsole::Main().HasCommand("SetPanel"));
    EXPECT_TRUE(engine::DebugConsole::Main().HasCommand("SetSaveLevel"));
}

TEST_F(GameManagerStartupTest, FieldOfViewFollowsTheScreenShape) {
    struct Case {
        float w, h, fov;
    };
    // The angle stays at 25 up to a height-to-width ratio of 16:9 and grows linearly above it. For
    // 1080x2340 the ratio is 2.1667, which is 0.3889 over 1.7778 and so one full step of 5.46875,
    // giving 30.46875. At 2.5 the line continues past that step to about 35.16. Wider shapes and a
    // 0x0 screen give 25.
    const Case cases[] = {{1080, 1920, 25}, {1080, 2340, 30.46875f}, {1536, 2048, 25}, {1920, 1080, 25},
                          {1080, 2700, 25 + (2.5f - 1.7777778f) / 0.38888896f * 5.46875f}, {0, 0, 25}};
    for (const Case& c : cases) EXPECT_NEAR(GameController::FieldOfViewFor(c.w, c.h), c.fov, 1e-3f) << c.w << "x" << c.h;
}

TEST_F(GameManagerStartupTest, ConsentRecordFlagsReachTheSdkAndTheAnalyticsSwitch) {
    // Written before the run starts, since start-up reads the record while it initialises.
    dir.Write(PlayerData::kFileName, R"({"hasAccepted":true,"personalisedAds":false,"analyticsOn":false})");
    StartedGame();
    Corvane* sdk = Corvane::Instance();
    // Comparing the whole list checks the order of the three calls and that no further call was
    // made, not just the values.
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"Terms=true", "TailoredAds=false", "Analytics=false"}));
    EXPECT_FALSE(TrackingManager::UseAnalytics);
}

// The loading scene always leaves a readable record; the start-up still
// copes with one that is missing or corrupt.
TEST_F(GameManagerStartupTest, MissingOrCorruptConsentRecordGivesTheRecordDefaults) {
    // The empty string stands for a missing file: the old record is removed and nothing is written
    // in its place. The others are broken syntax, a JSON array where an object is expected, and an
    // object whose field has the wrong type.
    for (const char* content : {"", "{not json", "[1,2]", R"({"hasAccepted":"yes"})"}) {
        SCOPED_TRACE(content);
        Corvane::Instance()->ResetForTests();
        // Set to the opposite of the expected result, so the true checked at the end can only come
        // from this pass.
        TrackingManager::UseAnalytics = false;
        std::filesystem::remove(dir.File(PlayerData::kFileName));
        if (*content) dir.Write(PlayerData::kFileName, content);
        // Calls the single start-up step directly. No engine runs here, which lets one test go
        // through the four records.
        GameManagerStartup::HandOnConsent();
        EXPECT_EQ(Corvane::Instance()->Calls(),
                  (std::vector<std::string>{"Terms=false", "TailoredAds=true", "Analytics=true"}));
        EXPECT_TRUE(TrackingManager::UseAnalytics);
    }
}

TEST_F(GameManagerStartupTest, ADecidedPanelIsWrittenAtOnceAndJoined) {
    afterBuild = [] { ConfigManager::ParseConfig("panel A 1\npanel B 0"); };
    AppEventRecorder events;
    StartedGame();
    EXPECT_EQ(GameController::Instance()->Save->ABTestPanel, "A");
    ASSERT_TRUE(dir.Has("save.json")) << "a changed panel writes the save";
    EXPECT_NE(dir.Read("save.json").find("\"ABTestPanel\":\"A\""), std::string::npos);
    EXPECT_EQ(events.Count("RefreshPanel"), 2) << "the configuration step and the analytics start each refresh";
    EXPECT_EQ(events.Count("JoinPanel"), 1);
    // Stays null if no JoinPanel record exists, and the assertion below then stops the test before
    // the pointer is used. The loop has no break, so the last matching record would win.
    const SocialRecord* joined = nullptr;
    for (const SocialRecord& r : SocialAppEvents::Recorded())
        if (r.name == "JoinPanel") joined = &r;
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->dimensions.at("panel"), "A");
    EXPECT_EQ(ConfigManager::AppliedPanels().back(), "A");
}

TEST_F(GameManagerStartupTest, WithoutPanelsNothingIsWrittenOrReported) {
    AppEventRecorder events;
    // The capture has to cover start-up itself, because a save file is accepted below only
    // together with the daily reward line.
    engine::LogCapture log;
    StartedGame();
    EXPECT_EQ(GameController::Instance()->Save->ABTestPanel, GenericSaveBase::DEFAULT_PANEL);
    // The panel step writes nothing; the start screen's new daily reward cycle saves by design.
    if (dir.Has("save.json")) EXPECT_TRUE(log.Contains("Daily> new reward cycle")) << "no write for the panel";
    EXPECT_EQ(events.Count("RefreshPanel"), 0);
    EXPECT_EQ(events.Count("JoinPanel"), 0);
}

TEST_F(GameManagerStartupTest, ASaveWrittenByOneRunIsReadByTheNext) {
    {
        // The first run lives in its own block so that its controller reference goes out of scope
        // with the run and cannot be used after StopEngine.
        GameController& game = StartedGame();
        game.StartLevel(false);
        game.LevelComplete(2);
        StopEngine();  // quitting ends the session and writes the save
    }
    ASSERT_TRUE(dir.Has("save.json"));
    // The console is reached through a static accessor and not through the engine, so the commands
    // of the first run are emptied before the second one registers its own.
    engine::DebugConsole::Main().Clear();
    GameController& next = StartedGame();
    EXPECT_EQ(next.LoadedOrigin, SaveOrigin::File);
    EXPECT_EQ(Save().LevelIdx, 1);
    EXPECT_EQ(Save().SessionNumber, 1);
    EXPECT_EQ(Save().UnlockedCharacterSkins, std::vector<std::string>{"Base"});
}

TEST_F(GameManagerStartupTest, ACorruptSaveNeverStopsStartUp) {
    // The JSON is well formed, but the number is beyond the 32-bit maximum of 2147483647. A value
    // that does not fit is treated like a broken file: fresh save, level 0, and a copy of the bad
    // file.
    dir.Write("save.json", "{\"GameSave\":{\"LevelIdx\":99999999999}}");
    engine::LogCapture log;
    GameController& game = StartedGame();
    EXPECT_EQ(game.LoadedOrigin, SaveOrigin::Fresh);
    EXPECT_EQ(Save().LevelIdx, 0);
    EXPECT_FALSE(dir.CorruptCopy("save.json").empty()) << "the bad file is kept aside";
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameManagerStartupTest, ACorruptSaveFallsBackToItsBackup) {
    // Cut off in the middle, while the backup is whole. Level 7 can only come from the backup, as
    // a fresh save starts at level 0.
    dir.Write("save.json", "{\"GameSave\":");
    dir.Write("save.json.bak", "{\"GameSave\":{\"LevelIdx\":7}}");
    GameController& game = StartedGame();
    EXPECT_EQ(game.LoadedOrigin, SaveOrigin::Backup);
    EXPECT_EQ(Save().LevelIdx, 7);
}

TEST_F(GameManagerStartupTest, AFailedWriteIsReportedToTheCaller) {
    GameController& game = StartedGame();
    // Only the rename step is made to fail. The hook goes in after StartedGame so that start-up's
    // own writes are not affected.
    auto previous = engine::FileUtil::SetFailureHookForTests(
        [](engine::FileUtil::WriteStep step, const std::string&) { return step == engine::FileUtil::WriteStep::Rename; });
    engine::LogCapture log;
    JsonStatus status = game.SaveGame();
    // Put back before the checks, as the hook is shared by later writes and would make those fail
    // as well.
    engine::FileUtil::SetFailureHookForTests(previous);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save> writing save.json failed"));
}

TEST_F(GameManagerStartupTest, ResumeOutsideAnAdRestartsTheRunningClock) {
    GameController& game = StartedGame();
    // The lowest date serves as a marker: pausing must leave it alone, and resuming must replace
    // it with a later time.
    game.SetStartTimeForTests(engine::DateTime::MinValue());
    engine_->SetPaused(true);
    EXPECT_EQ(game.startTime(), engine::DateTime::MinValue()) << "a pause moves nothing";
    engine_->SetPaused(false);
    EXPECT_GT(game.startTime(), engine::DateTime::MinValue());
    EXPECT_EQ(game.StopLevelTimer().Ticks(), 0) << "the pause voids the level-timer segment";
}

TEST_F(GameManagerStartupTest, DestroyingTheManagerUnregistersItsCommands) {
    StartedGame();
    EXPECT_TRUE(engine::DebugConsole::Main().HasCommand("DumpSave"));
    // Unloading the scene destroys the manager. The console outlives it, so its commands have to
    // be taken out along with the static instance and the initialised flag.
    engine::SceneManager::UnloadActiveScene();
    EXPECT_FALSE(engine::DebugConsole::Main().HasCommand("DumpSave"));
    EXPECT_EQ(GameManagerBase::Instance(), nullptr);
    EXPECT_FALSE(GameManagerBase::IsGameInitialized());
}

}  // namespace
}  // namespace Nivra::testing
