/*
 * Keeps callbacks in two lists and calls them in the order they were added.
 */
#include "engine/scene/SceneHooks.h"

#include <algorithm>

namespace engine {

int SceneHooks::AddComponentDestroyed(OwnerHook hook) {
    // Both lists draw from one counter, so an id is unique across them and Remove can try both.
    int id = nextId_++;
    ownerHooks_.emplace_back(id, std::move(hook));
    return id;
}

int SceneHooks::AddSceneTeardown(Hook hook) {
    int id = nextId_++;
    teardownHooks_.emplace_back(id, std::move(hook));
    return id;
}

void SceneHooks::Remove(int id) {
    std::erase_if(ownerHooks_, [id](const auto& h) { return h.first == id; });
    std::erase_if(teardownHooks_, [id](const auto& h) { return h.first == id; });
}

void SceneHooks::ComponentDestroyed(const void* owner) {
    if (ownerHooks_.empty()) return;
    // A hook removed during the pass is still called in it; one added waits for the next event.
    auto hooks = ownerHooks_;  // a hook may remove hooks
    for (auto& [id, hook] : hooks) hook(owner);
}

void SceneHooks::SceneTeardown() {
    auto hooks = teardownHooks_;
    for (auto& [id, hook] : hooks) hook();
}

}  // namespace engine
