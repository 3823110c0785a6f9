#pragma once
// Base of the engine components behind ScriptHook. A clone of an object gets
// empty hooks of the same classes: callbacks are not copied.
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

// The event kind and the empty clone of one hook class.
template <class Self, HookEvent E>
class ScriptHookOf : public ScriptHookComponent {
public:
    HookEvent EventKind() const override { return E; }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Self>(); }
};

}  // namespace WexScript
