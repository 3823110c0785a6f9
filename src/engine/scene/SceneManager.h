#pragma once
// Scenes by build index, each built in code by a builder function. Loading is
// deferred to the end of the frame; it tears the current scene down (every
// object gets OnDisable/OnDestroy, then all routines, tweens, delayed calls
// and whatever SceneHooks teardown hooks own, such as console commands and
// event subscriptions, are cleared) and then runs the next builder, so the
// start-up of the new scene runs again from Awake.
//
// Objects marked with GameObject::DontDestroyOnLoad are the exception: a load
// keeps them, running, with their components and with the routines, tweens
// and delayed calls tied to them (tweens also by target). Only shutdown
// (UnloadActiveScene) destroys them.
//
// Hooks added with AddBeforeFirstSceneLoad run once, in order, right before
// the first scene of the run is built (services that must exist before any
// scene, such as a remote-variable fetcher, start there).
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
    // The lowest registered build index (the first scene of the build), -1 when none.
    static int FirstBuildIndex();

    using Hook = std::function<void()>;
    // Runs `hook` before the first load of the run; added after that load,
    // it runs at once (logged). An exception it throws is logged.
    static void AddBeforeFirstSceneLoad(Hook hook);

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
    // Unloads and forgets every registration and hook; the next load counts
    // as the first again (tests).
    static void ResetForTests();

private:
    // `forLoad`: objects marked to survive loads, and what is tied to them, stay.
    static void TearDown(bool forLoad);
    static void RunBeforeFirstLoadHooks();
};

}  // namespace engine
