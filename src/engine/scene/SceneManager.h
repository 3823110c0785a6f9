#pragma once
// Scenes by build index, each built in code by a builder function. Loading is
// deferred to the end of the frame; it tears the current scene down completely
// (every object gets OnDisable/OnDestroy, then all routines, tweens, delayed
// calls and whatever SceneHooks teardown hooks own, such as console commands
// and event subscriptions, are cleared) and then runs the next builder, so the
// start-up of the new scene runs again from Awake.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    // Registering an index again replaces its builder.
    static void RegisterScene(int buildIndex, std::string name, Builder build);
    static int sceneCountInBuildSettings();
    static bool HasScene(int buildIndex);

    // Asks for a load at the end of this frame; the last request of a frame
    // wins. Unknown scenes are logged and refused (false).
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    // Loads the active scene again (end of frame).
    static bool ReloadActiveScene();

    static Scene& GetActiveScene() { return Scene::Active(); }
    static bool HasPendingLoad();
    // How many loads have completed; lets tests and tools see a reload happened.
    static int loadCount();

    // Frame driver: performs the requested load, if any.
    static void ProcessPendingLoad();
    // Tears the active scene down now (shutdown and tests).
    static void UnloadActiveScene();
    // Unloads and forgets every registration (tests).
    static void ResetForTests();

private:
    static void TearDown();
};

}  // namespace engine
