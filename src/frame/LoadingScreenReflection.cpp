/*
 * Exposes LoadingScreen to scripts, which can change GameSceneIndex before calling EnterGame to
 * pick another scene.
 */
#include "frame/LoadingScreen.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterLoadingScreenType() {
    using L = LoadingScreen;
    WexScript::RegisterComponent<L>("Nivra.LoadingScreen")
        .Field("GameSceneIndex", &L::GameSceneIndex)
        .Method("EnterGame", &L::EnterGame);
}

}  // namespace Nivra
