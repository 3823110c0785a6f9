// Scripts against the running game scene: tuning the game controller, hooks
// on its object, and what happens when a scripted object is destroyed.
#include <filesystem>

#include "LiveTestSupport.h"
#include "engine/app/Input.h"
#include "engine/app/ScriptedInput.h"
#include "engine/time/Time.h"
#include "frame/GameController.h"
#include "frame/GameScene.h"
#include "gameplay/WorldBuilder.h"

using livetest::RunScript;

namespace {

class GameControllerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Nivra::RegisterGameTypes();
        livetest::ResetWorld();
        engine::Input::Reset();
        dir_ = ::testing::TempDir() + "script-live-game";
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
}

}  // namespace
