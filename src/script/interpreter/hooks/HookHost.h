#pragma once
// What ScriptHook needs from the scene, installed by the live-game layer
// (the interpreter knows no scene code). Targets are script values holding
// scene objects; a value that is not one is refused by the host.
#include <vector>

#include "script/interpreter/hooks/HookEvent.h"
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class ScriptHook;

class HookHost {
public:
    virtual ~HookHost() = default;
    // Whether `target` is a live scene object hooks can be put on.
    virtual bool IsTarget(const Value& target) const = 0;
    // The first hook of `e`'s class on `target` that is not destroyed, or nullptr.
    virtual ScriptHook* Find(const Value& target, HookEvent e) = 0;
    // A new hook of `e`'s class on `target`.
    virtual ScriptHook* Add(const Value& target, HookEvent e) = 0;
    // Every hook on `target`, and with `recursive` on its active descendants.
    virtual std::vector<ScriptHook*> FindAll(const Value& target, bool recursive) = 0;
    // Destroys the hook's component.
    virtual void Destroy(ScriptHook* hook) = 0;
};

}  // namespace WexScript
