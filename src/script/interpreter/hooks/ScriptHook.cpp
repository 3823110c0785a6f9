/*
 * Backs the static hook operations scripts call, and runs a hook's callbacks when the engine
 * notifies it. An operation resolves its event name and target through the installed HookHost,
 * which finds, adds and destroys the components, then changes the ScriptEvent inside the hook it
 * got. The host must be set before scripts use the operations, or they throw. Notifications come
 * back through CallEvent, which does nothing once a hook is cleared. The last part wraps the
 * operations as reflected static methods of one registered type.
 */
#include "script/interpreter/hooks/ScriptHook.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Register.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

namespace reflect = engine::reflect;

namespace {
// A function-local static, null until SetHost runs, so it can be used at any point of start-up.
HookHost*& HostSlot() {
    static HookHost* host = nullptr;
    return host;
}
}  // namespace

namespace {
// The target as the failure names it; a destroyed object has no text of its own.
std::string TargetText(const Value& target) {
    // Null is tested first because the next line asks the value for its type.
    if (target.IsNull()) return "null";
    if (!target.IsAlive()) return target.GetType()->FullName() + " (destroyed)";
    return reflect::Convert::ToText(target);
}
}  // namespace

void ScriptHook::SetHost(HookHost* host) { HostSlot() = host; }
HookHost* ScriptHook::Host() { return HostSlot(); }

// Checks run in the order name, host, target, so even a remove or clear throws on a bad name:
// "Jump" gives "Invalid Hook eventName Jump". A missing hook is no error when `create` is false;
// the result is then null.
ScriptHook* ScriptHook::GetHook(const Value& target, std::string_view eventName, bool create) {
    std::optional<HookEvent> e = HookEventByName(eventName);
    if (!e) throw ScriptException(std::string(kInvalidEventMessage) + std::string(eventName));
    HookHost* host = Host();
    if (!host) throw ScriptException(std::string(kNoSceneMessage));
    if (!host->IsTarget(target))
        throw ScriptException(std::string(kInvalidTargetMessage) + TargetText(target));
    if (ScriptHook* found = host->Find(target, *e)) return found;
    if (!create) return nullptr;
    return host->Add(target, *e);
}

void ScriptHook::SetHook(const Value& target, std::string_view eventName, const Value& callback) {
    if (ScriptHook* hook = GetHook(target, eventName, true)) hook->_event.SetCallback(callback);
}

void ScriptHook::AddHook(const Value& target, std::string_view eventName, const Value& callback) {
    if (ScriptHook* hook = GetHook(target, eventName, true)) hook->_event.AddCallback(callback);
}

void ScriptHook::RemoveHook(const Value& target, std::string_view eventName, const Value& callback) {
    if (ScriptHook* hook = GetHook(target, eventName, false)) hook->_event.RemoveCallback(callback);
}

void ScriptHook::ClearHook(const Value& target, std::string_view eventName) {
    ScriptHook* hook = GetHook(target, eventName, false);
    if (!hook) return;
    hook->_event.Clear();
    // Set before Destroy, since the component may still be notified until the frame ends;
    // CallEvent tests this flag.
    hook->_cleared = true;
    Host()->Destroy(hook);
}

void ScriptHook::ClearHooks(const Value& target, bool recursive) {
    HookHost* host = Host();
    if (!host) throw ScriptException(std::string(kNoSceneMessage));
    if (!host->IsTarget(target))
        throw ScriptException(std::string(kInvalidTargetMessage) + TargetText(target));
    for (ScriptHook* hook : host->FindAll(target, recursive)) {
        // A hook cleared earlier can still be listed while its component waits to be removed;
        // skipping it avoids a second Destroy.
        if (hook->_cleared) continue;
        hook->_event.Clear();
        hook->_cleared = true;
        host->Destroy(hook);
    }
}

void ScriptHook::CallEvent() {
    if (_cleared) return;
    Value args[1] = {HookObject()};
    try {
        // ScriptEvent logs a failing callback itself and goes on, so what lands in the catch is a
        // failure that ended the whole call, such as a callback changing its own event's list.
        _event.Call(args);
    } catch (...) {
        engine::Log::Exception(DescribeFailure(std::current_exception()));
    }
}

namespace {

reflect::ParamInfo Param(const char* name, reflect::TypeRef type) { return reflect::ParamInfo{name, type, false, Value()}; }

reflect::TypeRef ObjectRef() {
    // Passing a function instead of the type pointer leaves the Builtins() lookup to whoever
    // resolves the reference.
    return reflect::TypeRef(+[]() -> const Type* { return reflect::Builtins().Object; });
}
reflect::TypeRef StringRef() {
    return reflect::TypeRef(+[]() -> const Type* { return reflect::Builtins().String; });
}
reflect::TypeRef BoolRef() {
    return reflect::TypeRef(+[]() -> const Type* { return reflect::Builtins().Boolean; });
}

using CallbackOp = void (*)(const Value&, std::string_view, const Value&);

reflect::MethodInfo CallbackMethod(const char* name, CallbackOp op) {
    reflect::MethodInfo m;
    m.name = name;
    m.isStatic = true;
    m.params = {Param("target", ObjectRef()), Param("eventName", StringRef()),
                Param("callback", ObjectRef())};
    m.invoke = [op](const Value&, reflect::Args args) {
        // All arguments are evaluated before `op` runs, so a callback that is neither null nor
        // callable throws before GetHook could add a component.
        op(args[0], reflect::Unbox<std::string>(args[1]), RequireCallback(args[2]));
        return Value();
    };
    return m;
}

reflect::TypeBuilder& HookTypeBuilder() {
    // Built once and kept, so RegisterType and SetComponentBase work on the same builder.
    static reflect::TypeBuilder builder = [] {
        ICallable::InterfaceType();
        reflect::Register<ScriptHook> r("WexScript.ScriptHook");
        r.AddMethod(CallbackMethod("SetHook", &ScriptHook::SetHook))
            .AddMethod(CallbackMethod("AddHook", &ScriptHook::AddHook))
            .AddMethod(CallbackMethod("RemoveHook", &ScriptHook::RemoveHook));
        reflect::MethodInfo clear;
        clear.name = "ClearHook";
        clear.isStatic = true;
        clear.params = {Param("target", ObjectRef()), Param("eventName", StringRef())};
        clear.invoke = [](const Value&, reflect::Args args) {
            ScriptHook::ClearHook(args[0], reflect::Unbox<std::string>(args[1]));
            return Value();
        };
        reflect::MethodInfo clearAll;
        clearAll.name = "ClearHooks";
        clearAll.isStatic = true;
        clearAll.params = {Param("target", ObjectRef()), Param("recursive", BoolRef())};
        clearAll.invoke = [](const Value&, reflect::Args args) {
            ScriptHook::ClearHooks(args[0], args[1].AsBool());
            return Value();
        };
        r.AddMethod(std::move(clear)).AddMethod(std::move(clearAll));
        return r.Builder();
    }();
    return builder;
}

}  // namespace

const Type* ScriptHook::RegisterType() {
    ScriptEvent::RegisterType();
    return HookTypeBuilder().Get();
}

void ScriptHook::SetComponentBase(const Type* base, void* (*toBase)(void*)) {
    // Makes sure both script types are registered before the base is set, whichever function is
    // called first.
    RegisterType();
    HookTypeBuilder().SetBase(base, toBase);
}

}  // namespace WexScript
