#include "script/live/SceneBridgeInstall.h"

#include <string>

#include "engine/reflect/ValueTraits.h"
#include "engine/scene/GameObject.h"
#include "script/interpreter/runtime/SceneBridge.h"

namespace WexScript {

namespace {

Value ObjectValue(engine::GameObject* go) { return go ? engine::reflect::Box(go) : Value(); }

}  // namespace

void InstallSceneBridge() {
    // Both path forms name objects from a root; inactive objects are not found.
    SceneBridge::FindByPath = [](std::string_view path) {
        std::string p(path);
        return ObjectValue(p.find('/') != std::string::npos ? engine::Scene::Active().FindByPath(p, true)
                                                            : engine::GameObject::Find(p));
    };
    SceneBridge::FindByName = [](std::string_view name) { return ObjectValue(engine::GameObject::Find(name)); };
    SceneBridge::GetComponent = [](const Value& object, std::string_view typeName, Value& component) {
        if (object.GetType() != engine::reflect::TypeOf<engine::GameObject>() || !object.IsAlive()) return false;
        auto* go = static_cast<engine::GameObject*>(object.Pointer());
        engine::Component* c = go ? go->GetComponent(typeName) : nullptr;
        component = c ? engine::reflect::Box(c) : Value();
        return true;
    };
}

}  // namespace WexScript
