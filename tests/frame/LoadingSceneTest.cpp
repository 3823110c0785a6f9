// The shipped scene list: the loading scene (build index 0) leads on to the
// game scene (build index 1) at start once consent was given;
// ResetGDPRSettings returns to it and ChangeLanguage goes straight to the game scene.
#include <gtest/gtest.h>

#include "GameControllerTestSupport.h"
#include "frame/LoadingScene.h"
#include "frame/LoadingScreen.h"

namespace Nivra::testing {
namespace {

class LoadingSceneTest : public GameRunTest {
protected:
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }
};

TEST_F(LoadingSceneTest, TheGameStartsThroughTheLoadingScene) {
    engine::LogCapture log;
    GameController& game = StartedGame();
    EXPECT_EQ(LoadingScene::kBuildIndex, 0);
    EXPECT_EQ(GameScene::kBuildIndex, 1);
    EXPECT_EQ(ActiveIndex(), GameScene::kBuildIndex);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GameScene::kName);
    // Together with the active index, the count shows the route: one load for scene 0 and one for
    // scene 1. Starting directly in the game scene would give 1.
    EXPECT_EQ(engine::SceneManager::loadCount(), 2) << "the loading scene, then the game scene";
    EXPECT_TRUE(log.Contains("Loading> entering the game (scene 1)"));
    EXPECT_TRUE(game.IsInitialized);
    // The loading screen must not live on into the game scene, so a search across the live objects
    // finds none.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<LoadingScreen>(), nullptr) << "torn down with its scene";
}

TEST_F(LoadingSceneTest, ResetGDPRSettingsReturnsToTheLoadingSceneAndItsConsentWindows) {
    StartedGame();
    ASSERT_EQ(engine::DebugConsole::Main().Execute("ResetGDPRSettings"), engine::ConsoleStatus::Ok);
    // The scene is checked only after a frame has been stepped, which gives the load asked for by
    // the command its turn to run.
    Frames(1);
    EXPECT_EQ(ActiveIndex(), LoadingScene::kBuildIndex);
    ASSERT_NE(engine::GameObject::FindObjectOfType<LoadingScreen>(), nullptr);
    // Leaving the game scene also clears the controller's instance, so code running in the loading
    // scene has to expect null here.
    EXPECT_EQ(GameController::Instance(), nullptr);
    // Two more frames show that the loading scene does not move on by itself while consent is
    // open. With consent given, as at the start of this test, it would enter the game.
    Frames(2);
    EXPECT_EQ(ActiveIndex(), LoadingScene::kBuildIndex) << "the consent windows wait for the player";
    ASSERT_NE(GDPRManager::Instance(), nullptr);
    EXPECT_TRUE(GDPRManager::Instance()->IsGDPROpen());
}

TEST_F(LoadingSceneTest, ChangeLanguageLoadsTheGameSceneDirectly) {
    StartedGame();
    // The count is taken after start-up, so the check below sees only the loads caused by the
    // command. Exactly one more rules out a detour through the loading scene, which would add two.
    const int loads = engine::SceneManager::loadCount();
    ASSERT_EQ(engine::DebugConsole::Main().Execute("ChangeLanguage German"), engine::ConsoleStatus::Ok);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::loadCount(), loads + 1);
    EXPECT_EQ(ActiveIndex(), GameScene::kBuildIndex);
}

TEST_F(LoadingSceneTest, OutsideTheLoadingSceneTheScreenDoesNotLoad) {
    StartedGame();
    // Puts a loading screen into the running game scene. EnterGame() must refuse with false and
    // leave no load pending, otherwise a stray screen could restart the game.
    auto* screen = engine::GameObject::Create("Stray")->AddComponent<LoadingScreen>();
    EXPECT_FALSE(screen->EnterGame());
    EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
}

}  // namespace
}  // namespace Nivra::testing
