#include "script/live/SceneReflection.h"

#include <string>

#include "engine/reflect/EngineTypeNames.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/Transform.h"
#include "script/live/ComponentReflection.h"
#include "script/live/ScriptHookComponents.h"

namespace WexScript {

namespace reflect = engine::reflect;
using engine::Component;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::Quaternion;

namespace {

const reflect::Type* g_behaviour = nullptr;

uint64_t IdOf(const GameObject& go) {
    return (static_cast<uint64_t>(go.id().slot) << 32) | go.id().generation;
}
bool IsIdAlive(uint64_t tag) {
    engine::ObjectId id{static_cast<uint32_t>(tag >> 32), static_cast<uint32_t>(tag & 0xffffffffu)};
    return engine::ObjectTable::Find(id) != nullptr;
}

void RegisterObject() {
    reflect::Register<engine::Object>("Engine.Object")
        .Method("GetInstanceID", [](const engine::Object& o) { return static_cast<int64_t>(o.GetInstanceID()); })
        .StaticMethod("Destroy", +[](engine::Object* o) { engine::Object::Destroy(o); })
        .StaticMethod("Destroy", +[](engine::Object* o, float delay) { engine::Object::Destroy(o, delay); });
}

void RegisterGameObject() {
    reflect::Register<GameObject>(reflect::names::kSceneObject)
        .Base<engine::Object>()
        .Tracked<&IdOf>(&IsIdAlive)
        .CtorFn(+[]() { return GameObject::Create(); })
        .CtorFn(+[](std::string name) { return GameObject::Create(std::move(name)); })
        .Property("name", [](const GameObject& g) { return g.name(); }, [](GameObject& g, std::string n) { g.SetName(std::move(n)); })
        .Property("tag", [](const GameObject& g) { return g.tag(); }, [](GameObject& g, std::string t) { g.SetTag(std::move(t)); })
        .Property("layer", [](const GameObject& g) { return g.layer(); }, [](GameObject& g, int l) { g.SetLayer(l); })
        .Property("activeSelf", [](const GameObject& g) { return g.activeSelf(); })
        .Property("activeInHierarchy", [](const GameObject& g) { return g.activeInHierarchy(); })
        .Property("transform", [](const GameObject& g) { return g.transform(); })
        .Method("SetActive", [](GameObject& g, bool active) { g.SetActive(active); })
        .Method("CompareTag", [](const GameObject& g, std::string t) { return g.CompareTag(t); })
        .Method("GetComponent", [](const GameObject& g, std::string type) { return g.GetComponent(type); })
        .Method("AddComponent", [](GameObject& g, std::string type) { return g.AddComponent(type); })
        .StaticMethod("Find", +[](std::string nameOrPath) { return GameObject::Find(nameOrPath); })
        .StaticMethod("FindWithTag", +[](std::string tag) { return GameObject::FindWithTag(tag); })
        .StaticMethod("Instantiate", +[](GameObject* original) { return GameObject::Instantiate(original); })
        .StaticMethod("Instantiate", +[](GameObject* original, Transform* parent) { return GameObject::Instantiate(original, parent); })
        .ToText([](const GameObject& g) { return g.name() + " (Engine.GameObject)"; });
}

void RegisterComponentTypes() {
    reflect::Register<Component>("Engine.Component")
        .Base<engine::Object>()
        .Property("gameObject", [](const Component& c) { return c.gameObject(); })
        .Property("transform", [](const Component& c) { return c.transform(); })
        .Property("name", [](const Component& c) { return c.name(); })
        .Property("tag", [](const Component& c) { return c.tag(); })
        .Property("enabled", [](const Component& c) { return c.enabled(); }, [](Component& c, bool e) { c.SetEnabled(e); })
        .Property("isActiveAndEnabled", [](const Component& c) { return c.isActiveAndEnabled(); })
        .Method("CompareTag", [](const Component& c, std::string t) { return c.CompareTag(t); })
        .Method("GetComponent", [](const Component& c, std::string type) { return c.gameObject()->GetComponent(type); })
        .ToText([](const Component& c) { return c.name() + " (" + c.typeName() + ")"; });

    // Behaviour has no class of its own: its instances are components.
    reflect::TypeBuilder behaviour =
        reflect::TypeRegistry::Instance().Create(reflect::names::kBehaviour, reflect::TypeKind::Class, nullptr);
    behaviour.SetBase(reflect::TypeOf<Component>(), [](void* p) { return p; });
    g_behaviour = behaviour.Get();
}

void RegisterTransform() {
    reflect::Register<Transform>("Engine.Transform")
        .Base<Component>()
        .Property("position", [](const Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); })
        .Property("localPosition", [](const Transform& t) { return t.localPosition(); },
                  [](Transform& t, Vector3 v) { t.SetLocalPosition(v); })
        .Property("rotation", [](const Transform& t) { return t.rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); })
        .Property("localRotation", [](const Transform& t) { return t.localRotation(); },
                  [](Transform& t, Quaternion q) { t.SetLocalRotation(q); })
        .Property("eulerAngles", [](const Transform& t) { return t.eulerAngles(); },
                  [](Transform& t, Vector3 v) { t.SetEulerAngles(v); })
        .Property("localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
                  [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); })
        .Property("localScale", [](const Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); })
        .Property("lossyScale", [](const Transform& t) { return t.lossyScale(); })
        .Property("right", [](const Transform& t) { return t.right(); })
        .Property("up", [](const Transform& t) { return t.up(); })
        .Property("forward", [](const Transform& t) { return t.forward(); })
        .Property("parent", [](const Transform& t) { return t.parent(); },
                  [](Transform& t, Transform* p) { t.SetParent(p); })
        .Property("root", [](const Transform& t) { return t.root(); })
        .Property("childCount", [](const Transform& t) { return t.childCount(); })
        .Method("GetChild", [](const Transform& t, int i) { return t.GetChild(i); })
        .Method("Find", [](const Transform& t, std::string path) { return t.Find(path); })
        .Method("SetParent", [](Transform& t, Transform* p) { return t.SetParent(p); })
        .Method("SetParent", [](Transform& t, Transform* p, bool stays) { return t.SetParent(p, stays); })
        .Method("GetSiblingIndex", [](const Transform& t) { return t.GetSiblingIndex(); })
        .Method("SetSiblingIndex", [](Transform& t, int i) { t.SetSiblingIndex(i); })
        .Method("Translate", [](Transform& t, Vector3 d) { t.Translate(d); })
        .Method("Translate", [](Transform& t, Vector3 d, bool world) { t.Translate(d, world); })
        .Method("Rotate", [](Transform& t, Vector3 e) { t.Rotate(e); })
        .Method("Rotate", [](Transform& t, Vector3 e, bool world) { t.Rotate(e, world); })
        .Method("LookAt", [](Transform& t, Vector3 target) { t.LookAt(target); })
        .Method("TransformPoint", [](const Transform& t, Vector3 p) { return t.TransformPoint(p); })
        .Method("InverseTransformPoint", [](const Transform& t, Vector3 p) { return t.InverseTransformPoint(p); })
        .Method("TransformDirection", [](const Transform& t, Vector3 d) { return t.TransformDirection(d); })
        .Method("InverseTransformDirection", [](const Transform& t, Vector3 d) { return t.InverseTransformDirection(d); })
        .Method("GetPath", [](const Transform& t) { return t.GetPath(); });
}

// The camera's look, for configuration patches (sky colour, field of view).
void RegisterCamera() {
    reflect::Register<engine::Camera>("Engine.Camera")
        .Base<Component>()
        .Field("backgroundColor", &engine::Camera::backgroundColor)
        .Field("fieldOfView", &engine::Camera::fieldOfView)
        .Property("main", [] { return engine::Camera::main(); });
}

void* HookToBehaviour(void* p) {
    return static_cast<Component*>(dynamic_cast<ScriptHookComponent*>(static_cast<ScriptHook*>(p)));
}

template <class H>
void RegisterHookClass(const char* fullName) {
    reflect::Register<H>(fullName).template Base<ScriptHook>();
}

void RegisterHooks() {
    ScriptHook::RegisterType();
    ScriptHook::SetComponentBase(g_behaviour, &HookToBehaviour);
    RegisterHookClass<ScriptHookUpdate>("WexScript.ScriptHookUpdate");
    RegisterHookClass<ScriptHookFixedUpdate>("WexScript.ScriptHookFixedUpdate");
    RegisterHookClass<ScriptHookOnDisable>("WexScript.ScriptHookOnDisable");
    RegisterHookClass<ScriptHookOnEnable>("WexScript.ScriptHookOnEnable");
    RegisterHookClass<ScriptHookOnDestroy>("WexScript.ScriptHookOnDestroy");
}

}  // namespace

void RegisterSceneTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterObject();
    RegisterGameObject();
    RegisterComponentTypes();
    RegisterTransform();
    RegisterCamera();
    RegisterHooks();
}

const reflect::Type* BehaviourType() {
    RegisterSceneTypes();
    return g_behaviour;
}

}  // namespace WexScript
