#pragma once
// The engine components behind ScriptHook: one class per notification, each
// forwarding only its own engine callback to CallEvent(). A clone of an object
// gets empty hooks of the same classes (callbacks are not copied).
#include <memory>

#include "engine/scene/Component.h"
#include "script/interpreter/hooks/ScriptHook.h"

namespace WexScript {

class ScriptHookComponent : public engine::Component, public ScriptHook {
public:
    static constexpr bool kNoCopyClone = true;

protected:
    // The carrying scene object.
    Value HookObject() const override;
};

template <class Self, HookEvent E>
class ScriptHookOf : public ScriptHookComponent {
public:
    HookEvent EventKind() const override { return E; }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Self>(); }
};

class ScriptHookUpdate final : public ScriptHookOf<ScriptHookUpdate, HookEvent::Update> {
protected:
    void Update() override { CallEvent(); }
};

class ScriptHookFixedUpdate final : public ScriptHookOf<ScriptHookFixedUpdate, HookEvent::FixedUpdate> {
protected:
    void FixedUpdate() override { CallEvent(); }
};

class ScriptHookOnDisable final : public ScriptHookOf<ScriptHookOnDisable, HookEvent::OnDisable> {
protected:
    void OnDisable() override { CallEvent(); }
};

class ScriptHookOnEnable final : public ScriptHookOf<ScriptHookOnEnable, HookEvent::OnEnable> {
protected:
    void OnEnable() override { CallEvent(); }
};

class ScriptHookOnDestroy final : public ScriptHookOf<ScriptHookOnDestroy, HookEvent::OnDestroy> {
protected:
    void OnDestroy() override { CallEvent(); }
};

}  // namespace WexScript
