/*
 * Swaps scenes in two steps: a request only stores a build index, and ProcessPendingLoad later
 * tears the old scene down and runs the registered builder. Registrations, the pending index and
 * the first-load hooks are file-level state shared by the static methods. Teardown for a load
 * destroys objects first, then drops the routines, delayed calls and tweens not tied to a
 * survivor, then raises the SceneHooks event.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <vector>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHooks.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TweenManager.h"

namespace engine {

namespace {

struct Entry {
    std::string name;
    SceneManager::Builder build;
};

// Built on first use, so a registration made during another source file's static initialisation
// finds it ready. The map sorts by index, which FirstBuildIndex relies on.
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> registry;
    return registry;
}

// Holds a single index: LoadScene(2) followed by LoadScene(5) before the load runs builds only 5.
std::optional<int> g_pending;
int g_loadCount = 0;
std::vector<SceneManager::Hook> g_beforeFirstLoad;
bool g_firstLoadDone = false;

// Exceptions stop here, so one failing hook prevents neither the later hooks nor the load itself.
void RunHook(const SceneManager::Hook& hook) {
    try {
        if (hook) hook();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Before-first-scene hook failed: ") + e.what());
    } catch (...) {
        Log::Exception("Before-first-scene hook failed");
    }
}

// What a load keeps: the kept objects and their components, by address and
// by their components' lifetimes.
struct Kept {
    std::vector<const void*> addresses;
    std::vector<LifeToken> tokens;

    explicit Kept(const Scene& scene) {
        for (GameObject* go : scene.KeptObjects()) {
            addresses.push_back(go);
            for (const auto& c : go->components()) {
                addresses.push_back(c.get());
                tokens.push_back(c->Life());
            }
        }
    }
    bool Token(const LifeToken& t) const {
        for (const LifeToken& k : tokens)
            if (k.SameOwner(t)) return true;
        return false;
    }
    bool Address(const void* p) const {
        // A null target never counts as kept, so a tween without a target survives only through
        // its token.
        return p && std::find(addresses.begin(), addresses.end(), p) != addresses.end();
    }
};

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    Registry()[buildIndex] = Entry{std::move(name), std::move(build)};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) != 0; }

int SceneManager::FirstBuildIndex() { return Registry().empty() ? -1 : Registry().begin()->first; }

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    g_pending = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    // Walks in index order, so among scenes sharing a name the lowest index wins.
    for (const auto& [index, entry] : Registry())
        if (entry.name == name) return LoadScene(index);
    Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
    return false;
}

bool SceneManager::ReloadActiveScene() { return LoadScene(Scene::Active().buildIndex()); }

bool SceneManager::HasPendingLoad() { return g_pending.has_value(); }

int SceneManager::loadCount() { return g_loadCount; }

void SceneManager::AddBeforeFirstSceneLoad(Hook hook) {
    if (!hook) return;
    if (g_firstLoadDone) {
        Log::Warning("Before-first-scene hook added after the first scene loaded: run now");
        RunHook(hook);
        return;
    }
    g_beforeFirstLoad.push_back(std::move(hook));
}

void SceneManager::RunBeforeFirstLoadHooks() {
    if (g_firstLoadDone) return;
    // Set before the loop, so a hook that adds another hook gets it run at once by
    // AddBeforeFirstSceneLoad instead of growing the list being walked.
    g_firstLoadDone = true;
    // A hook may add hooks; they run in this pass too.
    for (size_t i = 0; i < g_beforeFirstLoad.size(); ++i) {
        Hook hook = g_beforeFirstLoad[i];
        RunHook(hook);
    }
    g_beforeFirstLoad.clear();
}

void SceneManager::TearDown(bool forLoad) {
    Scene& scene = Scene::Active();
    if (forLoad) {
        scene.ClearForLoad();
        // Whatever the old scene left running, tied to an owner or not, but
        // what belongs to the objects kept.
        Kept kept(scene);
        RoutineScheduler::Main().ClearExcept([&kept](const LifeToken& t) { return kept.Token(t); });
        DelayedCalls::Main().ClearExcept([&kept](const LifeToken& t) { return kept.Token(t); });
        TweenManager::Main().ClearExcept(
            [&kept](const LifeToken& t, const void* target) { return kept.Token(t) || kept.Address(target); });
    } else {
        scene.Clear();
        RoutineScheduler::Main().Clear();
        DelayedCalls::Main().Clear();
        TweenManager::Main().Clear();
    }
    // Raised while the name and build index are still the old scene's, so hooks can read which
    // scene went away.
    SceneHooks::SceneTeardown();
    scene.name_ = "Untitled";
    scene.buildIndex_ = -1;
}

void SceneManager::ProcessPendingLoad() {
    if (!g_pending) return;
    int index = *g_pending;
    // Cleared before anything else runs, so a load requested by an OnDestroy handler or by the
    // builder stays pending for the next call.
    g_pending.reset();
    auto it = Registry().find(index);
    // Returns before the teardown, so the current scene stays as it is.
    if (it == Registry().end()) return;  // unregistered since the request
    Builder build = it->second.build;    // a builder may register scenes
    std::string name = it->second.name;

    RunBeforeFirstLoadHooks();
    TearDown(true);
    Scene& scene = Scene::Active();
    // Set after TearDown, which resets both, and before the builder, which can therefore read
    // them.
    scene.name_ = name;
    scene.buildIndex_ = index;
    ++g_loadCount;
    try {
        if (build) build(scene);
    } catch (const std::exception& e) {
        // The scene is not rolled back: objects created before the exception stay, under the new
        // name and index.
        Log::Exception("Scene '" + name + "' failed to build: " + e.what());
    } catch (...) {
        Log::Exception("Scene '" + name + "' failed to build");
    }
}

void SceneManager::UnloadActiveScene() {
    g_pending.reset();
    TearDown(false);
}

void SceneManager::ResetForTests() {
    UnloadActiveScene();
    Registry().clear();
    g_loadCount = 0;
    g_beforeFirstLoad.clear();
    g_firstLoadDone = false;
}

}  // namespace engine
