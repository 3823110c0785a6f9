#pragma once
// The "OnDisable" hook: its event is called when the component or its object is disabled.
#include "script/live/ScriptHookComponent.h"

namespace WexScript {

class ScriptHookOnDisable final : public ScriptHookOf<ScriptHookOnDisable, HookEvent::OnDisable> {
protected:
    void OnDisable() override { CallEvent(); }
};

}  // namespace WexScript
