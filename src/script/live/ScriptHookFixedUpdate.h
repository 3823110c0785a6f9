#pragma once
// The "FixedUpdate" hook: its event is called once per physics step.
#include "script/live/ScriptHookComponent.h"

namespace WexScript {

class ScriptHookFixedUpdate final : public ScriptHookOf<ScriptHookFixedUpdate, HookEvent::FixedUpdate> {
protected:
    void FixedUpdate() override { CallEvent(); }
};

}  // namespace WexScript
