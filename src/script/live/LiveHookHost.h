#pragma once
// ScriptHook's scene side: hooks are the ScriptHook* components of a live
// GameObject. A hook asked to be destroyed (or cleared) counts as gone.
#include "script/interpreter/hooks/HookHost.h"

namespace WexScript {

class LiveHookHost final : public HookHost {
public:
    bool IsTarget(const Value& target) const override;
    ScriptHook* Find(const Value& target, HookEvent e) override;
    ScriptHook* Add(const Value& target, HookEvent e) override;
    std::vector<ScriptHook*> FindAll(const Value& target, bool recursive) override;
    void Destroy(ScriptHook* hook) override;
};

}  // namespace WexScript
