#pragma once
// The "Update" hook: its event is called once per frame.
#include "script/live/ScriptHookComponent.h"

namespace WexScript {

class ScriptHookUpdate final : public ScriptHookOf<ScriptHookUpdate, HookEvent::Update> {
protected:
    void Update() override { CallEvent(); }
};

}  // namespace WexScript
