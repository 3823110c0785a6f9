#pragma once
// The loading scene's manager: it enters the game by loading the scene
// `GameSceneIndex`, only while the loading scene is the active one. The
// consent windows will run here first; until they exist it enters the game as
// soon as it wakes, so the frame driver's start-up goes straight on to the
// game scene and the first frame already runs there.
#include "engine/scene/Component.h"
#include "frame/GameScene.h"

namespace Nivra {

class LoadingScreen : public engine::Component {
public:
    int GameSceneIndex = GameScene::kBuildIndex;

    // Loads `GameSceneIndex` when the active scene is the loading scene;
    // returns whether it asked for the load.
    bool EnterGame();

protected:
    void Awake() override;
};

}  // namespace Nivra
