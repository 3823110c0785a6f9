#include "engine/scene/SceneManager.h"

#include <exception>
#include <map>
#include <optional>

#include "engine/core/Log.h"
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

std::map<int, Entry>& Registry() {
    static std::map<int, Entry> registry;
    return registry;
}

std::optional<int> g_pending;
int g_loadCount = 0;

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    Registry()[buildIndex] = Entry{std::move(name), std::move(build)};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) != 0; }

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    g_pending = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    for (const auto& [index, entry] : Registry())
        if (entry.name == name) return LoadScene(index);
    Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
    return false;
}

bool SceneManager::ReloadActiveScene() { return LoadScene(Scene::Active().buildIndex()); }

bool SceneManager::HasPendingLoad() { return g_pending.has_value(); }

int SceneManager::loadCount() { return g_loadCount; }

void SceneManager::TearDown() {
    Scene& scene = Scene::Active();
    scene.Clear();
    // Whatever the old scene left running, tied to an owner or not.
    RoutineScheduler::Main().Clear();
    DelayedCalls::Main().Clear();
    TweenManager::Main().Clear();
    SceneHooks::SceneTeardown();
    scene.name_ = "Untitled";
    scene.buildIndex_ = -1;
}

void SceneManager::ProcessPendingLoad() {
    if (!g_pending) return;
    int index = *g_pending;
    g_pending.reset();
    auto it = Registry().find(index);
    if (it == Registry().end()) return;  // unregistered since the request
    Builder build = it->second.build;    // a builder may register scenes
    std::string name = it->second.name;

    TearDown();
    Scene& scene = Scene::Active();
    scene.name_ = name;
    scene.buildIndex_ = index;
    ++g_loadCount;
    try {
        if (build) build(scene);
    } catch (const std::exception& e) {
        Log::Exception("Scene '" + name + "' failed to build: " + e.what());
    } catch (...) {
        Log::Exception("Scene '" + name + "' failed to build");
    }
}

void SceneManager::UnloadActiveScene() {
    g_pending.reset();
    TearDown();
}

void SceneManager::ResetForTests() {
    UnloadActiveScene();
    Registry().clear();
    g_loadCount = 0;
}

}  // namespace engine
