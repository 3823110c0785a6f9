#include "frame/LoadingScene.h"

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "frame/LoadingScreen.h"
#include "services/ConsentWindows.h"
#include "services/GDPRManager.h"
#include "services/LocalizationManager.h"

namespace Nivra {

void LoadingScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, kName, Build); }

void LoadingScene::Build(engine::Scene&) {
    // The game's sky: a frame shown here (after a return to this scene) does
    // not flash another colour.
    auto* cameraObject = engine::GameObject::Create("Loading Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.62f, 0.8f, 0.95f, 1);
    auto* loading = engine::GameObject::Create("Loading");
    auto* screen = loading->AddComponent<LoadingScreen>();
    // The consent windows' texts; the game scene brings its own localiser.
    loading->AddComponent<LocalizationManager>();
    // The consent objects live on after the first load; a later visit
    // (the reset command) starts them over instead of building a second set.
    if (GDPRManager* consent = GDPRManager::Instance()) {
        consent->Localise();
        consent->StartConsent();
    } else {
        ConsentWindows::Build(screen->GameSceneIndex);
    }
}

}  // namespace Nivra
