#pragma once
// Lets services outside the scene library react to scene events without the
// scene knowing them (the debug console and event owners live above it).
// Hooks stay registered across scene loads; remove them with the id.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class SceneHooks {
public:
    using OwnerHook = std::function<void(const void* owner)>;
    using Hook = std::function<void()>;

    // Called with the component's address right after its OnDestroy, so
    // anything registered with it as owner can be dropped.
    static int AddComponentDestroyed(OwnerHook hook);
    // Called once a scene has been torn down, before the next one is built.
    static int AddSceneTeardown(Hook hook);
    static void Remove(int id);

    // Raised by the scene.
    static void ComponentDestroyed(const void* owner);
    static void SceneTeardown();

private:
    static inline std::vector<std::pair<int, OwnerHook>> ownerHooks_;
    static inline std::vector<std::pair<int, Hook>> teardownHooks_;
    static inline int nextId_ = 1;
};

}  // namespace engine
