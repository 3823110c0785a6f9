/*
 * Owns the objects and drives their components through start, update, pause, quit and destroy
 * callbacks. Objects and per-frame components sit in flat lists, and each remembers its index
 * there. Destroying sets the slot to null instead of erasing it, so loops in progress keep valid
 * indices; Compact later closes the holes and renumbers. Destroy requests and pending starts wait
 * in queues of handles, so an entry whose object is gone reads as none. Clearing a scene uses the
 * same destroy path in repeated passes, because handlers may create more objects.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Most rounds of destroys in one end-of-frame pass: OnDestroy handlers that
// keep destroying what they create would otherwise never let the frame end.
constexpr int kMaxDestroyRounds = 64;

void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out);
}
}  // namespace

Scene& Scene::Active() {
    static Scene scene;
    return scene;
}

Scene::~Scene() {
    // Process exit: free memory only; services the callbacks would reach may
    // already be gone. The frame driver clears the scene properly before this.
    for (GameObject* go : objects_) delete go;
}

GameObject* Scene::CreateObject(std::string name) {
    auto* go = new GameObject(this, std::move(name));
    go->sceneIndex_ = objects_.size();
    objects_.push_back(go);
    ++liveObjects_;
    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->gameObject_ = go;
    t->type_ = ComponentType::Of<Transform>();
    // A Transform has no lifecycle of its own.
    t->awoken_ = true;
    t->started_ = true;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    roots_.push_back(t);
    return go;
}

void Scene::AddFrameComponent(Component* c) {
    c->frameIndex_ = frameComponents_.size();
    frameComponents_.push_back(c);
    ++liveFrameComponents_;
}

void Scene::QueueStart(Component* c) {
    // One pending entry per component, and none once it has started: repeated calls before the
    // next start pass add nothing.
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void Scene::QueueDestroy(Object* o) {
    // Set at once so that Object::Destroy drops a second request before the queue is flushed.
    o->destroyRequested_ = true;
    destroyQueue_.emplace_back(o);
}

// --- lookups ---

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) {
        GameObject* go = t->gameObject();
        if (!go->IsHidden() && !go->dontDestroyOnLoad_) out.push_back(go);
    }
    return out;
}

std::vector<GameObject*> Scene::GetPersistentRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_) {
        GameObject* go = t->gameObject();
        if (!go->IsHidden() && go->dontDestroyOnLoad_) out.push_back(go);
    }
    return out;
}

// Compares addresses only and never reads through p, so p may point to something already freed.
// The search is linear over objects and their components.
bool Scene::Holds(const void* p) const {
    if (!p) return false;
    for (GameObject* go : objects_) {
        if (!go) continue;
        if (go == p) return true;
        for (const auto& c : go->components_)
            if (c.get() == p) return true;
    }
    return false;
}

std::vector<GameObject*> Scene::KeptObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* go : objects_)
        if (go && go->survivesSceneLoads()) out.push_back(go);
    return out;
}

// Splits off the first name and leaves the rest to that root's Transform::Find: "/A/B/C" looks for
// root "A", then "B/C" below it. "A/" leaves no rest and gives the root itself.
GameObject* Scene::FindByPath(std::string_view path, bool activeOnly) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* r : roots_) {
        if (r->name() != rootName) continue;
        Transform* t = rest.empty() ? r : r->Find(rest);
        // Roots may share a name, so a failed or inactive match moves on to the next root.
        if (!t) continue;
        if (activeOnly && !t->gameObject()->activeInHierarchy()) continue;
        return t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name, bool activeOnly) const {
    // List order is creation order, and Compact keeps it, so the oldest match wins. Null entries
    // are objects destroyed since the last Compact.
    for (GameObject* go : objects_)
        if (go && go->name() == name && (!activeOnly || go->activeInHierarchy())) return go;
    return nullptr;
}

Component* Scene::FindComponent(ComponentMatch match, bool includeInactive) const {
    for (GameObject* go : objects_) {
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        if (Component* c = go->FindOwn(match)) return c;
    }
    return nullptr;
}

std::vector<Component*> Scene::CollectComponents(ComponentMatch match, bool includeInactive) const {
    std::vector<Component*> out;
    for (GameObject* go : objects_) {
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components())
            if (match(c.get())) out.push_back(c.get());
    }
    return out;
}

// --- frame stages ---

namespace {
// One per-frame pass over the list as it was when the pass began: components
// added meanwhile wait for their Start and a later pass.
template <class Call>
void FramePass(std::vector<Component*>& list, Call&& call) {
    // Walks by index, not iterator, because a callback may add a component and make the vector
    // reallocate. With n = 3, one added at index 3 is left out of this pass.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c) call(c);
    }
}
}  // namespace

void Scene::RunFixedUpdate() {
    FramePass(frameComponents_, [](Component* c) {
        // Tested right before each call, so a component that an earlier callback disabled is
        // skipped in the same pass.
        if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    });
}

void Scene::RunPendingStarts() {
    // Index loop: a Start may create components whose Start runs in this pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // Cleared before the check below, or QueueStart would refuse the component when it is
        // enabled again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again on its next enable
        // Set before the call so that QueueStart inside Start cannot queue it a second time.
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

void Scene::RunUpdate() {
    FramePass(frameComponents_, [](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    });
}

void Scene::RunLateUpdate() {
    FramePass(frameComponents_, [](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    });
}

void Scene::SendApplicationPause(bool paused) {
    // Sizes are read again on each step: a callback may create objects or add components, and
    // those get the call too if awake. Disabled components are included, since only awoken_ and
    // destroyed_ are tested.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (!go) continue;
        for (size_t j = 0; j < go->components_.size(); ++j) {
            Component* c = go->components_[j].get();
            if (c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
        }
    }
}

void Scene::SendApplicationQuit() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (!go) continue;
        for (size_t j = 0; j < go->components_.size(); ++j) {
            Component* c = go->components_[j].get();
            if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
        }
    }
}

// --- destroying ---

void Scene::FlushDestroys() {
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<ObjectRef> batch;
        // Handlers queue into the emptied list, so their requests form the next round and never
        // change the batch being walked.
        batch.swap(destroyQueue_);
        for (const ObjectRef& ref : batch) {
            Object* o = ref.AsObject();
            if (!o) continue;  // already gone with its parent
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    if (!destroyQueue_.empty())
        Log::Warning("Destroy: OnDestroy handlers keep destroying; " + std::to_string(destroyQueue_.size()) +
                     " left for the next frame");
    Compact();
}

// Runs in three sweeps over the whole tree, marking, then OnDisable, then OnDestroy, so no
// OnDestroy runs before the sweep of OnDisable calls is done. Returns whether it found components
// not yet marked, which tells DestroyObjectNow to look again.
bool Scene::RunDestroyCallbacks(const std::vector<GameObject*>& tree) {
    std::vector<Component*> dying;
    for (GameObject* go : tree)
        for (const auto& c : go->components())
            if (!c->destroyed_) dying.push_back(c.get());
    for (Component* c : dying) c->destroyed_ = true;  // no more enable or awake from here
    for (Component* c : dying)
        if (c->enableSent_) {
            c->enableSent_ = false;
            c->OnDisable();
        }
    for (Component* c : dying)
        if (c->awoken_) c->OnDestroy();
    return !dying.empty();
}

void Scene::DestroyObjectNow(GameObject* go) {
    std::vector<GameObject*> tree;
    // Handlers may add children or components to the dying tree; give those
    // their callbacks too (a few rounds at most).
    for (int round = 0; round < 4; ++round) {
        tree.clear();
        CollectTree(go, tree);
        if (!RunDestroyCallbacks(tree)) break;
    }
    // Matters when the fourth round's handlers still added objects: those are freed with the tree,
    // without callbacks.
    tree.clear();
    CollectTree(go, tree);
    for (GameObject* g : tree)
        for (const auto& c : g->components_) {
            if (c->frameIndex_ != SIZE_MAX) {
                frameComponents_[c->frameIndex_] = nullptr;
                c->frameIndex_ = SIZE_MAX;
                --liveFrameComponents_;
            }
            if (g->transform_ != c.get()) c->EndLife();
        }
    // Done before the deletes, so that a parent outside the tree keeps no pointer to a freed
    // Transform.
    go->transform_->DetachFromParent();
    for (GameObject* g : tree) {
        objects_[g->sceneIndex_] = nullptr;
        --liveObjects_;
    }
    holes_ = true;
    for (GameObject* g : tree) delete g;
}

void Scene::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || go->transform_ == c) return;
    if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->enableSent_) {
            c->enableSent_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    }
    if (c->frameIndex_ != SIZE_MAX) {
        frameComponents_[c->frameIndex_] = nullptr;
        c->frameIndex_ = SIZE_MAX;
        --liveFrameComponents_;
        holes_ = true;
    }
    c->EndLife();
    auto& list = go->components_;
    // Erasing frees the component, so c must not be used after this. The others keep their order.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Closes the holes and renumbers: objects [A, null, C] become [A, C], and C's sceneIndex_ goes
// from 2 to 1. Must not run while a pass is walking the lists, since entries move down and the
// walk would miss some.
void Scene::Compact() {
    if (!holes_) return;
    holes_ = false;
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    std::erase(frameComponents_, nullptr);
    for (size_t i = 0; i < frameComponents_.size(); ++i) frameComponents_[i]->frameIndex_ = i;
}

// Destroys the roots that doomed picks, children included, and repeats because OnDestroy may
// create new ones. Returns false when such roots remain after the last pass.
bool Scene::DestroyRoots(bool (*doomed)(const GameObject*)) {
    for (int pass = 0; pass < kMaxClearPasses; ++pass) {
        // Handles, because a handler may move another listed root under the dying one, and then
        // both are freed together.
        std::vector<ObjectRef> roots;
        for (Transform* t : roots_)
            if (doomed(t->gameObject())) roots.emplace_back(t->gameObject());
        if (roots.empty()) return true;
        for (const ObjectRef& r : roots)
            if (auto* go = static_cast<GameObject*>(r.AsObject())) DestroyObjectNow(go);
        FlushDestroys();
    }
    for (Transform* t : roots_)
        if (doomed(t->gameObject())) return false;
    return true;
}

void Scene::ClearForLoad() {
    if (DestroyRoots([](const GameObject* go) { return !go->dontDestroyOnLoad_; })) return;
    Log::Error("Scene load: OnDestroy handlers keep creating objects; the rest go without callbacks");
    // Marked as called back, they are destroyed without running anything more.
    std::vector<GameObject*> left;
    for (Transform* t : roots_)
        if (!t->gameObject()->dontDestroyOnLoad_) left.push_back(t->gameObject());
    for (GameObject* go : left) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree)
            for (const auto& c : g->components_) {
                // With every component marked, RunDestroyCallbacks finds nothing in its first
                // round and DestroyObjectNow goes straight to freeing.
                c->destroyed_ = true;
                c->enableSent_ = false;
            }
        DestroyObjectNow(go);
    }
    destroyQueue_.clear();
    Compact();
}

// Takes persistent objects too, unlike ClearForLoad. Passes repeat while handlers create objects,
// up to kMaxClearPasses.
void Scene::Clear() {
    for (int pass = 0; pass < kMaxClearPasses && liveObjects_ > 0; ++pass) {
        std::vector<ObjectRef> roots;
        for (Transform* t : roots_) roots.emplace_back(t->gameObject());
        for (const ObjectRef& r : roots)
            if (auto* go = static_cast<GameObject*>(r.AsObject())) DestroyObjectNow(go);
        FlushDestroys();
    }
    if (liveObjects_ > 0) {
        Log::Error("Scene clear: OnDestroy handlers keep creating objects; " + std::to_string(liveObjects_) +
                   " freed without callbacks");
        for (GameObject* go : objects_) delete go;
    }
    // After the fallback above these lists may hold freed pointers, so they are emptied without
    // being read. The scene can then be filled again.
    objects_.clear();
    frameComponents_.clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    roots_.clear();
    liveObjects_ = 0;
    liveFrameComponents_ = 0;
    holes_ = false;
}

}  // namespace engine
