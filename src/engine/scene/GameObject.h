#pragma once
// A scene object: a name, tag, layer, active flag, a Transform and an ordered
// list of components. Objects are owned by their Scene; code holds raw pointers
// only within a frame and Handle<GameObject> across frames.
//
// Creating and destroying is safe at any time, including inside callbacks:
// new objects join the end of the update order, destroys happen at the end of
// the frame (Object::Destroy).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/HideFlags.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Layers run 0..31 so that a layer mask fits an int.
    static constexpr int kLayerCount = 32;
    static constexpr const char* kUntagged = "Untagged";

    // A new active object in the active scene, at the origin of `parent` (or of
    // the world). With an inactive parent it is inactive in the hierarchy and
    // its components wait for their Awake.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    // A copy of `original` with all its children and cloneable components, named
    // "<name>(Clone)", under `parent`. The copy keeps its local placement, or its
    // world placement when `worldPositionStays`. Awake/OnEnable of the copy run
    // before this returns (when it is active); Start waits for the frame driver.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Clones the component's object and returns the matching component of the copy.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    // Keeps `target` (an object, or a component's object) and everything under
    // it alive through scene loads: the load takes it out of the scene it
    // tears down, with its components, routines, tweens and delayed calls.
    // A child is first moved to the root, keeping its world placement.
    // Shutdown still destroys it. Null is ignored.
    static void DontDestroyOnLoad(Object* target);

    // First active object with this name; "A/B/C" is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // First component of class T in the active scene (creation order).
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Out-of-range layers are logged and ignored.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs the pending Awake and the OnEnable of the object and its
    // children (parents first); deactivating runs their OnDisable.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Whether this object's root was marked with DontDestroyOnLoad.
    bool survivesSceneLoads() const;
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }
    bool IsHidden() const { return HasFlag(hideFlags_, HideFlags::HideInHierarchy); }

    // Adds a new T; when the object is active its Awake and OnEnable run before
    // this returns. T may not be Transform (every object has exactly one).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Adds a component by class name (see ComponentFactory); nullptr, logged,
    // when no class of that name is registered.
    Component* AddComponent(std::string_view typeName);

    // First component of class T (or derived from it), else nullptr.
    template <class T> T* GetComponent() const { return Cast<T>(FindOwn(&IsA<T>)); }
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <class T> std::vector<T*> GetComponents() const { return CastAll<T>(CollectOwn(&IsA<T>)); }
    // Depth-first from this object (itself first). Inactive objects are skipped
    // unless `includeInactive`; disabled components count like enabled ones.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return Cast<T>(FindInChildren(&IsA<T>, includeInactive));
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return CastAll<T>(CollectInChildren(&IsA<T>, includeInactive));
    }
    // This object, then its parent, up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        return Cast<T>(FindInParents(&IsA<T>, includeInactive));
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return CastAll<T>(CollectInParents(&IsA<T>, includeInactive));
    }
    // By class name, short ("GameController") or full ("Nivra::GameController").
    Component* GetComponent(std::string_view typeName) const;
    std::vector<Component*> GetComponents(std::string_view typeName) const;

    // Every component in order, the Transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    using ComponentMatch = bool (*)(const Component*);
    template <class T> static bool IsA(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }

    // Non-template cores of the lookups above.
    Component* FindOwn(ComponentMatch match) const;
    std::vector<Component*> CollectOwn(ComponentMatch match) const;
    Component* FindInChildren(ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> CollectInChildren(ComponentMatch match, bool includeInactive) const;
    Component* FindInParents(ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> CollectInParents(ComponentMatch match, bool includeInactive) const;

    ~GameObject() override;

protected:
    void RequestDestroy() override;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene* scene, std::string name);

    template <class T> static T* Cast(Component* c) { return c ? dynamic_cast<T*>(c) : nullptr; }
    template <class T> static std::vector<T*> CastAll(const std::vector<Component*>& in) {
        std::vector<T*> out;
        out.reserve(in.size());
        for (Component* c : in) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    static GameObject* InstantiateCore(const GameObject* original, Transform* parent, bool worldPositionStays);

    // Takes ownership, registers with the scene, runs Awake/OnEnable when active.
    void Attach(std::unique_ptr<Component> component, const ComponentType* type, Component::Copier copier);
    // Recomputes activeInHierarchy here and below, then notifies components.
    void UpdateActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    std::string tag_ = kUntagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;  // meaningful on root objects
    HideFlags hideFlags_ = HideFlags::None;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t sceneIndex_ = SIZE_MAX;  // slot in the scene's object list
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component::Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T> && !requires { T::kNoCopyClone; }) {
        copier = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    Attach(std::move(component), ComponentType::Of<T>(), copier);
    return raw;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* GameObject::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    const GameObject* source = original->gameObject();
    GameObject* copy = InstantiateCore(source, parent, worldPositionStays);
    if (!copy) return nullptr;
    // Same position in the component list as the original.
    const auto& from = source->components();
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() != original) continue;
        size_t before = 0;
        for (size_t j = 0; j < i; ++j) before += IsA<T>(from[j].get()) ? 1 : 0;
        auto found = copy->GetComponents<T>();
        return before < found.size() ? found[before] : nullptr;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/scene/Scene.h"

namespace engine {

template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
    return Cast<T>(Scene::Active().FindComponent(&IsA<T>, includeInactive));
}
template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    return CastAll<T>(Scene::Active().CollectComponents(&IsA<T>, includeInactive));
}

// Checked for every component in every frame pass, so inline.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

// Component forwarders (declared in Component.h).
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
