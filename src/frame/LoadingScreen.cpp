/*
 * Leaves the loading scene for the scene numbered GameSceneIndex.
 */
#include "frame/LoadingScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "frame/LoadingScene.h"

namespace Nivra {

bool LoadingScreen::EnterGame() {
    // Once another scene is active, a repeated call returns false and loads nothing.
    if (engine::SceneManager::GetActiveScene().buildIndex() != LoadingScene::kBuildIndex) return false;
    engine::Log::Info("Loading> entering the game (scene " + std::to_string(GameSceneIndex) + ")");
    return engine::SceneManager::LoadScene(GameSceneIndex);
}

}  // namespace Nivra
