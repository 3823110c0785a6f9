#pragma once
// The "OnDestroy" hook: its event is called when the component or its object is destroyed.
#include "script/live/ScriptHookComponent.h"

namespace WexScript {

class ScriptHookOnDestroy final : public ScriptHookOf<ScriptHookOnDestroy, HookEvent::OnDestroy> {
protected:
    void OnDestroy() override { CallEvent(); }
};

}  // namespace WexScript
