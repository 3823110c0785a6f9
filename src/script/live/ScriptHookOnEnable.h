#pragma once
// The "OnEnable" hook: its event is called when the component or its object is enabled.
#include "script/live/ScriptHookComponent.h"

namespace WexScript {

class ScriptHookOnEnable final : public ScriptHookOf<ScriptHookOnEnable, HookEvent::OnEnable> {
protected:
    void OnEnable() override { CallEvent(); }
};

}  // namespace WexScript
