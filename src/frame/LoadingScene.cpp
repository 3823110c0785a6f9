#include "frame/LoadingScene.h"

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "frame/LoadingScreen.h"

namespace Nivra {

void LoadingScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, kName, Build); }

void LoadingScene::Build(engine::Scene&) {
    // The game's sky: a frame shown here (after a return to this scene) does
    // not flash another colour.
    auto* cameraObject = engine::GameObject::Create("Loading Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.62f, 0.8f, 0.95f, 1);
    engine::GameObject::Create("Loading")->AddComponent<LoadingScreen>();
}

}  // namespace Nivra
