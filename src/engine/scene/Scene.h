#pragma once
// The live contents of the loaded scene: every object in creation order, the
// root objects in sibling order, and the per-frame component list that the
// frame driver walks. There is one scene at a time (Scene::Active());
// SceneManager empties it and builds the next one into it.
//
// Iteration is safe against changes: components added during a pass join the
// end of the list and are first called on a later pass (after their Start);
// destroyed ones leave a hole that is closed after the destroy pass.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class Scene {
public:
    using ComponentMatch = bool (*)(const Component*);

    static Scene& Active();

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // The scene's own root objects in sibling order: neither hidden objects
    // nor objects kept from earlier scenes (DontDestroyOnLoad) are listed.
    std::vector<GameObject*> GetRootGameObjects() const;
    // Root objects kept through scene loads, hidden ones left out.
    std::vector<GameObject*> GetPersistentRootGameObjects() const;
    // Every root transform, hidden and kept ones included (lookups use them).
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return liveObjects_; }
    // Components that take frame calls (everything but passive ones like Transform).
    size_t frameComponentCount() const { return liveFrameComponents_; }

    // "Root/Child/Leaf" from a root object. Inactive objects are found unless
    // `activeOnly`.
    GameObject* FindByPath(std::string_view path, bool activeOnly = false) const;
    // First object with this name in creation order.
    GameObject* FindByName(std::string_view name, bool activeOnly = false) const;
    Component* FindComponent(ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> CollectComponents(ComponentMatch match, bool includeInactive) const;

    // --- frame stages, called by the frame driver in this order ---
    void RunFixedUpdate();
    // Start of every component enabled since the last pass; components created
    // by a Start are started in the same pass.
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys everything queued by Object::Destroy (and what their OnDestroy queues).
    void FlushDestroys();

    // To every awoken component, in creation order.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Destroys every object right now (OnDisable, then OnDestroy), as unloading
    // does. Objects made by OnDestroy handlers are destroyed too.
    void Clear();
    // As Clear, but objects marked DontDestroyOnLoad stay, as a scene load does.
    void ClearForLoad();
    // Whether `p` is a live object of this scene or one of its components
    // (owners registered elsewhere by address ask this).
    bool Holds(const void* p) const;
    // Every object that a scene load keeps (marked roots and what is under them).
    std::vector<GameObject*> KeptObjects() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    // Most passes a Clear makes before giving up on OnDestroy handlers that
    // keep creating objects; each pass destroys everything present.
    static constexpr int kMaxClearPasses = 16;

    GameObject* CreateObject(std::string name);
    void AddFrameComponent(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* o);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    // OnDisable then OnDestroy for each component of `tree` that has not had
    // them yet; false when there was none.
    static bool RunDestroyCallbacks(const std::vector<GameObject*>& tree);
    // Destroys the roots `doomed` accepts, in passes, until none is left.
    // Returns false when OnDestroy handlers kept making such roots.
    bool DestroyRoots(bool (*doomed)(const GameObject*));
    void Compact();

    std::string name_ = "Untitled";
    int buildIndex_ = -1;
    std::vector<GameObject*> objects_;          // owned; nullptr holes until Compact
    std::vector<Component*> frameComponents_;   // creation order; holes until Compact
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<Transform*> roots_;
    size_t liveObjects_ = 0;
    size_t liveFrameComponents_ = 0;
    bool holes_ = false;
};

}  // namespace engine
