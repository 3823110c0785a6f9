#pragma once
// The loading scene's own object: it names the scene the game goes on to.
// The consent manager (GDPRManager) decides when: at once after an
// acceptance, else once the player has accepted in its windows.
#include "engine/scene/Component.h"
#include "frame/GameScene.h"

namespace Nivra {

class LoadingScreen : public engine::Component {
public:
    int GameSceneIndex = GameScene::kBuildIndex;

    // Loads `GameSceneIndex` when the active scene is the loading scene;
    // returns whether it asked for the load.
    bool EnterGame();
};

}  // namespace Nivra
