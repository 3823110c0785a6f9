#pragma once
// A script hook: an engine behaviour component that scripts put on a scene
// object so that script callables run on the object's engine notifications.
// One hook class per notification ("Update", "FixedUpdate", "OnEnable",
// "OnDisable", "OnDestroy"); each subclass only forwards its notification to
// CallEvent(). The component classes themselves live with the scene glue
// (script/live), which installs a HookHost; this class holds the event and
// the static operations scripts call.
//
// Each object gets at most one hook per event name through these operations.
// The callbacks of a new hook are stored after the component has been added,
// so a notification sent while it is being added finds none.
//
// As script values: "WexScript.ScriptHook" (static operations) and its
// subclasses' types. Main thread only.
#include <string_view>

#include "script/interpreter/hooks/HookEvent.h"
#include "script/interpreter/hooks/HookHost.h"
#include "script/interpreter/hooks/ScriptEvent.h"

namespace WexScript {

class ScriptHook {
public:
    static constexpr std::string_view kInvalidEventMessage = "Invalid Hook eventName ";
    static constexpr std::string_view kInvalidTargetMessage = "Invalid Hook target ";
    static constexpr std::string_view kNoSceneMessage = "Script hooks need a scene";

    virtual ~ScriptHook() = default;

    // Find or add the hook, then SetCallback / AddCallback on its event.
    static void SetHook(const Value& target, std::string_view eventName, const Value& callback);
    static void AddHook(const Value& target, std::string_view eventName, const Value& callback);
    // Find without adding; when found, RemoveCallback.
    static void RemoveHook(const Value& target, std::string_view eventName, const Value& callback);
    // Find without adding; when found, the hook is destroyed with all its
    // callbacks. They are dropped at once: the engine ends the component at
    // the end of the frame, and until then it runs nothing.
    static void ClearHook(const Value& target, std::string_view eventName);
    // Every hook on `target` (and on its active descendants with `recursive`).
    static void ClearHooks(const Value& target, bool recursive);

    // The scene side; not owned, kept for the rest of the process.
    static void SetHost(HookHost* host);
    static HookHost* Host();

    ScriptEvent& Event() { return _event; }
    const ScriptEvent& Event() const { return _event; }
    virtual HookEvent EventKind() const = 0;
    // Set once the hook was cleared: its component is on its way out.
    bool IsCleared() const { return _cleared; }

    // Registers "WexScript.ScriptHook" once; later calls return the same type.
    static const Type* RegisterType();
    // Places the registered type below the engine's behaviour class; `toBase`
    // turns a ScriptHook pointer into the base class's instance pointer.
    static void SetComponentBase(const Type* base, void* (*toBase)(void*));

protected:
    // Calls the event with one argument, the scene object carrying the hook;
    // a failure that leaves the call is logged as an exception.
    void CallEvent();
    // The scene object carrying this hook, as a script value.
    virtual Value HookObject() const = 0;

private:
    // Fails with kInvalidEventMessage + name for a name outside the table.
    static ScriptHook* GetHook(const Value& target, std::string_view eventName, bool create);

    ScriptEvent _event;
    bool _cleared = false;
};

}  // namespace WexScript
