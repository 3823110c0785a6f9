/*
 * Creates, activates, searches and copies scene objects. Changes of activity go through
 * UpdateActiveInHierarchy, which settles the flags of a subtree before it sends any callback;
 * Create, SetActive and InstantiateCore all finish with it. Attach gives a component its owner and
 * type, and wakes it at once only when the object is already active. The active scene creates the
 * objects, while each object owns its components through components_.
 */
#include "engine/scene/GameObject.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Scene::Active().CreateObject(std::move(name));
    if (parent) go->transform_->SetParent(parent, false);
    // Runs after the parent is set, so the flag is worked out from the object's place in the
    // hierarchy.
    go->UpdateActiveInHierarchy();
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("Layer " + std::to_string(layer) + " out of range for '" + name_ + "'; kept " +
                     std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent this changes nothing yet: the computed flag stays false and no
    // callback runs until the parent is activated.
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    // First settle the flags of the whole subtree, so that callbacks see a
    // consistent hierarchy; then notify, parents first.
    std::vector<GameObject*> changed;
    // Example: P is switched on and has children A (activeSelf_ true) and B (activeSelf_ false). P
    // goes from false to true and is recorded, then A likewise; B computes false, equals its old
    // flag, and its whole subtree is skipped.
    std::function<void(GameObject*, bool)> visit = [&](GameObject* go, bool parentActive) {
        bool now = go->activeSelf_ && parentActive;
        if (now == go->activeInHierarchy_) return;  // children depend only on this flag
        go->activeInHierarchy_ = now;
        changed.push_back(go);
        for (Transform* child : go->transform_->children_) visit(child->gameObject_, now);
    };
    Transform* parent = transform_->parent_;
    // A root has no parent to hold it back, so only its own activeSelf_ counts.
    visit(this, parent ? parent->gameObject_->activeInHierarchy_ : true);

    for (GameObject* go : changed) {
        // Index loop: callbacks may add components.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            // A raw pointer stays valid if a callback adds a component: components_ may
            // reallocate, which moves the unique_ptr but not the component.
            Component* c = go->components_[i].get();
            // The flag is read afresh for each component, since an earlier callback may have
            // switched the object again.
            if (go->activeInHierarchy_)
                c->CallAwake();
            else
                c->StopAllCoroutines();  // routines do not survive deactivation
            c->RefreshEnabledState();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType* type,
                        Component::Copier copier) {
    Component* c = component.get();
    // Owner, type and copier must be in place before CallAwake, because Awake may already use
    // name(), typeName() or StartCoroutine, which depend on them.
    c->gameObject_ = this;
    c->type_ = type;
    c->copier_ = copier;
    components_.push_back(std::move(component));
    if (c->ReceivesFrameCalls()) scene_->AddFrameComponent(c);
    // On an inactive object the callbacks wait for UpdateActiveInHierarchy. InstantiateCore relies
    // on this to attach copies without waking them.
    if (activeInHierarchy_) {
        c->CallAwake();
        // If Awake disabled the component, the wanted state and enableSent_ are both false, so
        // neither OnEnable nor OnDisable is sent.
        c->RefreshEnabledState();
    }
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentFactory::Adder* adder = ComponentFactory::Find(typeName);
    if (!adder) {
        Log::Error("AddComponent: no component class named '" + std::string(typeName) + "'");
        return nullptr;
    }
    return (*adder)(*this);
}

void GameObject::RequestDestroy() { scene_->QueueDestroy(this); }

// Takes an object or one of its components; null, or a component without an owner, is ignored.
// Because survivesSceneLoads reads the flag from the root, an object with a parent is detached
// before it is marked.
void GameObject::DontDestroyOnLoad(Object* target) {
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
    if (!go) return;
    if (go->transform_->parent()) go->transform_->SetParent(nullptr, true);
    go->dontDestroyOnLoad_ = true;
}

// The root decides for its whole tree; a flag set lower down has no effect while that object has a
// parent.
bool GameObject::survivesSceneLoads() const { return transform_->root()->gameObject_->dontDestroyOnLoad_; }

// --- lookups ---

Component* GameObject::FindOwn(ComponentMatch match) const {
    for (const auto& c : components_)
        if (match(c.get())) return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::CollectOwn(ComponentMatch match) const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (match(c.get())) out.push_back(c.get());
    return out;
}

namespace {

// Depth-first, this object first; `visit` returns true to stop.
bool WalkDown(const GameObject* go, bool includeInactive, const std::function<bool(const GameObject*)>& visit) {
    if (!includeInactive && !go->activeInHierarchy()) return false;  // its children are inactive too
    if (visit(go)) return true;
    for (Transform* child : go->transform()->children())
        if (WalkDown(child->gameObject(), includeInactive, visit)) return true;
    return false;
}

}  // namespace

Component* GameObject::FindInChildren(ComponentMatch match, bool includeInactive) const {
    Component* found = nullptr;
    // The assignment doubles as the stop signal: the first match makes the visitor return true and
    // ends the walk.
    WalkDown(this, includeInactive, [&](const GameObject* go) { return (found = go->FindOwn(match)) != nullptr; });
    return found;
}

std::vector<Component*> GameObject::CollectInChildren(ComponentMatch match, bool includeInactive) const {
    std::vector<Component*> out;
    WalkDown(this, includeInactive, [&](const GameObject* go) {
        for (const auto& c : go->components_)
            if (match(c.get())) out.push_back(c.get());
        // Never stops early, so matches are gathered from the whole subtree, each parent before
        // its children.
        return false;
    });
    return out;
}

Component* GameObject::FindInParents(ComponentMatch match, bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // An inactive object is passed over without ending the climb, so an inactive child can
        // still find a component on an active parent. The search starts with this object itself.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (Component* c = go->FindOwn(match)) return c;
    }
    return nullptr;
}

std::vector<Component*> GameObject::CollectInParents(ComponentMatch match, bool includeInactive) const {
    std::vector<Component*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_)
            if (match(c.get())) out.push_back(c.get());
    }
    return out;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    // Compares the component's own class name only, so the name of a base class does not find a
    // derived component.
    for (const auto& c : components_)
        if (c->typeName() == typeName || c->typeFullName() == typeName) return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::GetComponents(std::string_view typeName) const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (c->typeName() == typeName || c->typeFullName() == typeName) out.push_back(c.get());
    return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) return Scene::Active().FindByPath(nameOrPath, true);
    return Scene::Active().FindByName(nameOrPath, true);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // The scene's list may hold null entries, hence the check before each use. Inactive objects
    // are not found by tag.
    for (GameObject* go : Scene::Active().objects_)
        if (go && go->activeInHierarchy_ && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : Scene::Active().objects_)
        if (go && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    return out;
}

// --- instantiate ---

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiateCore(original, parent, worldPositionStays);
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    GameObject* copy = InstantiateCore(original, parent, false);
    if (copy) copy->transform_->SetPositionAndRotation(position, rotation);
    return copy;
}

// Works in fixed phases: copy the tree, remap handles, place the root, activate. Remapping waits
// for the complete map, because a component may refer to an object that is copied after it.
// Activation comes last, so Awake and OnEnable see a whole tree whose handles have been remapped.
GameObject* GameObject::InstantiateCore(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Warning("Instantiate of a null object ignored");
        return nullptr;
    }
    Scene& scene = Scene::Active();
    CloneMap map;
    std::vector<Component*> copies;

    // Copy the tree while it is detached and inactive in the hierarchy: no
    // callbacks run until the whole copy exists.
    std::function<GameObject*(const GameObject*, Transform*)> copyTree = [&](const GameObject* from,
                                                                           Transform* under) {
        GameObject* to = scene.CreateObject(from->name_);
        if (under) to->transform_->LinkUnder(under);
        to->tag_ = from->tag_;
        to->layer_ = from->layer_;
        // Written directly, as SetActive would start the activation pass on a half-built tree.
        to->activeSelf_ = from->activeSelf_;
        Transform* ft = from->transform_;
        to->transform_->localPosition_ = ft->localPosition_;
        to->transform_->localRotation_ = ft->localRotation_;
        to->transform_->localScale_ = ft->localScale_;
        map.Add(from, to);
        // Objects, transforms and components are all entered, so a handle to any of these kinds
        // can be remapped.
        map.Add(ft, to->transform_);
        // Starts at 1 because the transform was already copied by hand above.
        for (size_t i = 1; i < from->components_.size(); ++i) {
            const Component* c = from->components_[i].get();
            std::unique_ptr<Component> clone = c->Clone();
            if (!clone) {
                Log::Warning("Instantiate: component " + c->typeName() + " of '" + from->name_ +
                             "' cannot be cloned; skipped");
                continue;
            }
            // Taken before the move, which leaves `clone` empty.
            Component* raw = clone.get();
            to->Attach(std::move(clone), c->type_, c->copier_);
            map.Add(c, raw);
            copies.push_back(raw);
        }
        // Snapshot: the original may be an ancestor of `parent`.
        std::vector<Transform*> kids = ft->children_;
        for (Transform* kid : kids) copyTree(kid->gameObject_, to->transform_);
        return to;
    };
    // The copy is linked under `parent` only after this walk, so it cannot become part of the tree
    // being copied.
    GameObject* copy = copyTree(original, nullptr);
    // Only the root is renamed: "Enemy" becomes "Enemy(Clone)", and its children keep their names.
    copy->name_ = original->name_ + "(Clone)";
    for (Component* c : copies) c->RemapReferences(map);

    // Without a parent, or when asked, the copy takes the original's world
    // placement; under a parent it keeps the original's local one. The scale
    // is always the original's local scale.
    Transform* t = copy->transform_;
    Transform* ot = original->transform_;
    // Example without rotation or scaling: the original has local position (1,0,0) under a parent
    // at (10,0,0). With no new parent the copy is set to world (11,0,0). Under a new parent at
    // (5,0,0), with worldPositionStays false, it keeps local (1,0,0) and stands at (6,0,0).
    bool keepWorld = worldPositionStays || !parent;
    Vector3 worldPos = keepWorld ? ot->position() : Vector3();
    Quaternion worldRot = keepWorld ? ot->rotation() : Quaternion();
    if (parent) t->LinkUnder(parent);
    if (keepWorld) t->SetPositionAndRotation(worldPos, worldRot);
    // If the new parent is inactive, or the original's own activeSelf_ was false, no callback runs
    // here and the copies stay unawoken until a later activation.
    copy->UpdateActiveInHierarchy();
    return copy;
}

}  // namespace engine
