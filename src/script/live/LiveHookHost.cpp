#include "script/live/LiveHookHost.h"

#include "engine/reflect/ValueTraits.h"
#include "engine/scene/GameObject.h"
#include "script/live/ScriptHookComponents.h"

namespace WexScript {

namespace {

engine::GameObject* ObjectOf(const Value& target) {
    if (target.IsNull() || !target.IsAlive()) return nullptr;
    if (target.GetType() != engine::reflect::TypeOf<engine::GameObject>()) return nullptr;
    return static_cast<engine::GameObject*>(target.Pointer());
}

bool IsLive(const ScriptHookComponent* hook) { return !hook->IsDestroyRequested() && !hook->IsCleared(); }

}  // namespace

bool LiveHookHost::IsTarget(const Value& target) const { return ObjectOf(target) != nullptr; }

ScriptHook* LiveHookHost::Find(const Value& target, HookEvent e) {
    engine::GameObject* go = ObjectOf(target);
    if (!go) return nullptr;
    for (const auto& c : go->components()) {
        auto* hook = dynamic_cast<ScriptHookComponent*>(c.get());
        if (hook && hook->EventKind() == e && IsLive(hook)) return hook;
    }
    return nullptr;
}

ScriptHook* LiveHookHost::Add(const Value& target, HookEvent e) {
    engine::GameObject* go = ObjectOf(target);
    if (!go) return nullptr;
    switch (e) {
        case HookEvent::Update: return go->AddComponent<ScriptHookUpdate>();
        case HookEvent::FixedUpdate: return go->AddComponent<ScriptHookFixedUpdate>();
        case HookEvent::OnDisable: return go->AddComponent<ScriptHookOnDisable>();
        case HookEvent::OnEnable: return go->AddComponent<ScriptHookOnEnable>();
        case HookEvent::OnDestroy: return go->AddComponent<ScriptHookOnDestroy>();
    }
    return nullptr;
}

std::vector<ScriptHook*> LiveHookHost::FindAll(const Value& target, bool recursive) {
    std::vector<ScriptHook*> out;
    engine::GameObject* go = ObjectOf(target);
    if (!go) return out;
    std::vector<ScriptHookComponent*> found = recursive ? go->GetComponentsInChildren<ScriptHookComponent>(false)
                                                        : go->GetComponents<ScriptHookComponent>();
    for (ScriptHookComponent* hook : found)
        if (IsLive(hook)) out.push_back(hook);
    return out;
}

void LiveHookHost::Destroy(ScriptHook* hook) {
    if (auto* c = dynamic_cast<engine::Component*>(hook)) engine::Object::Destroy(c);
}

}  // namespace WexScript
