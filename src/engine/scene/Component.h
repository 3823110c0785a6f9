#pragma once
// A component: behaviour attached to a GameObject. Components are created only
// through GameObject::AddComponent<T>() and owned by their object.
//
// Lifecycle, in the order the engine calls it:
//   Awake        once, when the component exists on an object that is active in
//                the hierarchy (deferred until the object first becomes active)
//   OnEnable     each time it becomes active-and-enabled
//   Start        once, before its first FixedUpdate/Update/LateUpdate (never
//                inside AddComponent or Instantiate; run by the frame driver)
//   FixedUpdate, Update, LateUpdate   while active-and-enabled, in creation order
//   OnDisable    each time it stops being active-and-enabled (also before destroy)
//   OnDestroy    once, when destroyed at the end of the frame (only if awoken)
//   OnApplicationPause(bool), OnApplicationQuit   to every awoken component
//
// Cloning (Instantiate): a component class that is copy-constructible is cloned
// with its copy constructor automatically. A class that is not (or whose copy
// must be special) overrides Clone(). A class whose members look copyable to
// the compiler but are not (e.g. a vector of unique_ptr) declares
// `static constexpr bool kNoCopyClone = true;` and overrides Clone() if it
// wants to be cloned at all. Handles in the copy still name the template's
// objects; override RemapReferences() to point them into the clone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LifeToken.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name and tag (a component has none of its own).
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Enabling or disabling calls OnEnable/OnDisable when the object is active.
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;  // defined in GameObject.h

    // Short class name ("GameController") and the full one with namespaces.
    const std::string& typeName() const;
    const std::string& typeFullName() const;

    // Routines, tweens, delayed calls and subscriptions tied to this token stop
    // when the component is destroyed.
    LifeToken Life() const { return life_.Token(); }

    // Subscribes to `event` for as long as this component lives (tied to Life(),
    // owner `this`), so the handler can never run on a destroyed component.
    template <class... Args, class F>
    SubscriptionId Subscribe(Event<Args...>& event, F&& handler) {
        return event.Add(std::function<void(Args...)>(std::forward<F>(handler)), Life(), this);
    }

    // Runs `routine` synchronously to its first wait, then from the frame
    // driver. Routines stop when the component is destroyed and when its object
    // becomes inactive in the hierarchy (disabling the component alone does not
    // stop them). Refused (logged, empty handle) on an inactive object.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Forwarders to the owning object (see GameObject for the contracts).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // A new component of the same class with the same settings, not yet attached.
    // Default: the copy constructor when the class has one, else nullptr (not cloneable).
    virtual std::unique_ptr<Component> Clone() const;
    // After every component of an Instantiate has been copied: point handles that
    // named objects inside the template at their copies.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // Copies settings only (enabled flag); the copy belongs to no object yet.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Transform and other passive components opt out of the per-frame lists.
    virtual bool ReceivesFrameCalls() const { return true; }

    void RequestDestroy() override;

private:
    friend class GameObject;
    friend class Scene;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    // Sends OnEnable/OnDisable when active-and-enabled changed since last sent,
    // and queues Start on the first enable.
    void RefreshEnabledState();
    void CallAwake();
    // Stops everything tied to the component; called once, right after OnDestroy.
    void EndLife();

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    Copier copier_ = nullptr;
    Lifetime life_;
    size_t frameIndex_ = SIZE_MAX;  // slot in the scene's per-frame list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableSent_ = false;  // last notification was OnEnable
    bool destroyed_ = false;   // OnDestroy has run
};

}  // namespace engine

// The template forwarders above are defined in GameObject.h.
#include "engine/scene/GameObject.h"
