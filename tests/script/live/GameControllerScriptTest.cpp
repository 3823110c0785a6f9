// Scripts against the running game scene: tuning the game controller, hooks
// on its object, and what happens when a scripted object is destroyed.
#include <filesystem>

#include "LiveTestSupport.h"
#include "engine/app/Input.h"
#include "engine/app/ScriptedInput.h"
#include "engine/time/Time.h"
#include "frame/GameController.h"
#include "frame/GameScene.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampDimensions.h"
#include "gameplay/WorldBuilder.h"
#include "services/LocalizationManager.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "ProcessTempDir.h"

using livetest::RunScript;

namespace {

WexScript::Value Global(const std::string& name) {
    auto v = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable(name);
    return v ? v->currentValue : WexScript::Value();
}

class GameControllerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Nivra::RegisterGameTypes();
        livetest::ResetWorld();
        engine::Input::Reset();
        dir_ = sorvelo_test::ProcessTempPath("script-live-game");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::ConfigureForTests(dir_, SORVELO_CONTENT_DIR);
        engine::SceneManager::RegisterScene(Nivra::GameScene::kBuildIndex, Nivra::GameScene::kName,
                                            [](engine::Scene& scene) { Nivra::GameScene::Build(scene); });
        engine::EngineOptions options;
        options.headless = true;
        options.frames = 100000;
        options.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->Start();
        Frames(1);
        game_ = Nivra::GameController::Instance();
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(Nivra::GameManagerBase::IsGameInitialized());
    }
    void TearDown() override {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        livetest::ResetWorld();
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        std::filesystem::remove_all(dir_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    engine::LogCapture log_;
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    Nivra::GameController* game_ = nullptr;
};

TEST_F(GameControllerScriptTest, ScriptTuningOfTheControllerDrivesTheLevelAndTheMainLoop) {
    Nivra::GameController::GameSave()->LevelIdx = 1;  // past the tutorial level
    ASSERT_EQ(RunScript("GameController.Instance.ValueTesting = true; GameController.Instance.NBChunks = 4;"
                        "GameController.Instance.GenerateNextLevel(1);"),
              "");
    const float shortEnd = Nivra::WorldBuilder::Instance()->EndLinePosX();
    ASSERT_EQ(RunScript("GameController.Instance.NBChunks = 12;"
                        "GameController.Instance.ReduceTimeWhenDrawing = true;"
                        "GameController.Instance.DrawTimeScale = 0.25;"
                        "GameController.Instance.GenerateNextLevel(1);"
                        "GameController.Instance.StartLevel(false);"),
              "");
    EXPECT_EQ(game_->NBChunks, 12);
    EXPECT_FLOAT_EQ(game_->DrawTimeScale, 0.25f);
    // Eight more cells move the end line eight cells further.
    EXPECT_FLOAT_EQ(Nivra::WorldBuilder::Instance()->EndLinePosX() - shortEnd, 8 * Nivra::Chunk::kSize);
    Frames(1);
    engine::ScriptedInput hold;
    const int now = engine::Input::frameNumber();
    hold.Press(now + 1, {300, 900}).Release(now + 4);
    engine::Input::SetScript(std::move(hold));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
}

TEST_F(GameControllerScriptTest, AHookOnTheControllerRunsEveryFrameAndSeesTheGame) {
    ASSERT_EQ(RunScript("void watch(GameObject go) { Debug.Log(\"playing \" + GameController.Instance.IsLevelPlaying); }"
                        "ScriptHook.SetHook(GameController.Instance.gameObject, \"Update\", watch);"),
              "");
    Frames(3);
    EXPECT_EQ(livetest::CountLines(log_, "playing False"), 3);
    game_->IsLevelPlaying = true;
    Frames(1);
    EXPECT_EQ(livetest::CountLines(log_, "playing True"), 1);
}

TEST_F(GameControllerScriptTest, PriceSettersAndOverloadedSkinSettersAreReachable) {
    ASSERT_EQ(RunScript("GameController.Instance.SetCharacterPricesFromString(\"10,20,30\");"
                        "$prices = GameController.Instance.CharacterSkinCosts;"),
              "");
    ASSERT_EQ(game_->CharacterSkinCosts.size(), 3u);
    EXPECT_EQ(game_->CharacterSkinCosts[2], 30);
    // A number picks the index overload, a text the name overload (an unknown
    // name is skipped without a word).
    struct Case {
        const char* call;
        const char* warning;
    };
    const Case cases[] = {
        {"SetRampSkin(99)", "GameController> no ramp skin at index 99"},
        {"SetRampSkin(\"99\")", nullptr},
        {"SetCharacterSkin(42, false)", "GameController> no character skin at index 42"},
        {"SetCharacterSkin(\"42\", false)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        engine::LogCapture capture;
        ASSERT_EQ(RunScript(std::string("GameController.Instance.") + c.call + ";"), "");
        int warnings = 0;
        for (const engine::LogLine& line : capture.Lines()) warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
        if (c.warning) {
            EXPECT_EQ(livetest::CountLines(capture, c.warning), 1);
        } else {
            EXPECT_EQ(warnings, 0);
        }
    }
}

// Members of the controller and the services that patch scripts name, run
// against the live game: each answers without a failure.
TEST_F(GameControllerScriptTest, ControllerAndServiceMembersAnswerScripts) {
    const char* scripts[] = {
        "GameController.Instance.TriggerHaptics(HapticTypes.Success);",
        "$safe = GameController.Instance.GetClosestSafeChunk();",
        "$floor = GameController.Instance.GetCharacterFloorIndex(GameController.Instance.playerReference);",
        "$entering = GameController.Instance.IsCharacterEnteringNewChunk(null);",
        "GameController.Instance.ClearRamps(); GameController.Instance.KeyPrefab = null;",
        "$checked = ShopManager.CheckName(\"no such skin\");",
        "LocalizationManager.Instance.CurrentLanguage = SupportedLanguage.French;",
        "SimpleSoundManager.Instance.Play(\"no such sound\");",
        "$gdpr = GameManagerBase.IsGDPRRegion(); $over = GameController.Instance.IsPointerOverOtherObjects();"
        "$asked = GameController.Instance.TryAskPushNotifications();",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        EXPECT_EQ(RunScript(script), "");
    }
    EXPECT_TRUE(Global("$checked").IsNull());
    EXPECT_FALSE(Global("$gdpr").AsBool());
    EXPECT_FALSE(Global("$over").AsBool());
    EXPECT_FALSE(Global("$asked").AsBool());
    EXPECT_FALSE(Global("$entering").AsBool());
    EXPECT_EQ(game_->KeyPrefab.Get(), nullptr);
    EXPECT_EQ(Nivra::LocalizationManager::Instance()->CurrentLanguage, Nivra::SupportedLanguage::French);
}

// The drawing's tuning lives in the controller's RampDrawing; scripts set it
// on the controller, and the strokes drawn afterwards follow it.
TEST_F(GameControllerScriptTest, DrawingTuningSetOnTheControllerShapesTheNextStroke) {
    Nivra::GameController::GameSave()->LevelIdx = 1;
    ASSERT_EQ(RunScript("GameController.Instance.PlateformLength = 3; GameController.Instance.PlateformWidth = 2;"
                        "GameController.Instance.GenerateNextLevel(1); GameController.Instance.StartLevel(false);"
                        "GameController.Instance.playerReference.IceBucket.IncreaseCapacity(40);"),
              "");
    EXPECT_FLOAT_EQ(game_->Drawing().PlateformLength, 3);
    EXPECT_FLOAT_EQ(Nivra::RampDimensions::Current().PlateformWidth, 2);
    Frames(1);
    engine::ScriptedInput stroke;
    const int now = engine::Input::frameNumber();
    stroke.Drag(now + 1, now + 12, {200, 1000}, {900, 700}).Release(now + 13);
    engine::Input::SetScript(std::move(stroke));
    Frames(11);  // still drawing: every segment but the current one is complete
    ASSERT_EQ(RunScript("$drawing = GameController.Instance.IsDrawingPlatform; $ramp = GameController.Instance.CurrentRamp;"),
              "");
    EXPECT_TRUE(Global("$drawing").AsBool());
    EXPECT_EQ(Global("$ramp").Pointer(), game_->CurrentRamp());
    std::vector<float> lengths;
    for (const auto& h : game_->Drawing()._ramps)
        if (const Nivra::Ramp* ramp = h.Get(); ramp && ramp != game_->CurrentRamp())
            lengths.push_back((ramp->EndPos - ramp->StartPos).Magnitude());
    ASSERT_GE(lengths.size(), 2u);
    for (float length : lengths) EXPECT_FLOAT_EQ(length, 3);  // the default segment is 1 long
}

}  // namespace
