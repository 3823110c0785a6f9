/*
 * Keeps a list of script callbacks and runs them in order with the same arguments. The list is
 * created on first use and carries a version that each change raises; Call compares it around
 * every callback to notice changes made while it runs. A callback's own failure is logged and the
 * rest still run, whereas a changed list ends the call with an exception. RegisterType exposes all
 * this to scripts and checks callbacks before they are stored.
 */
#include "script/interpreter/hooks/ScriptEvent.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Collections.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Register.h"
#include "engine/reflect/TypeRegistry.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

namespace reflect = engine::reflect;

namespace {
// Inner chains are a few calls deep; the bound only guards against a cycle.
constexpr int kMaxInnerFailures = 32;
}  // namespace

// Rethrows each failure to read its message and follows the inner ones of a ScriptException: "A"
// wrapping "B" reads "A ---> B". A null failure gives an empty string.
std::string DescribeFailure(const std::exception_ptr& failure) {
    std::string out;
    std::exception_ptr current = failure;
    for (int depth = 0; current && depth < kMaxInnerFailures; ++depth) {
        try {
            std::rethrow_exception(current);
        } catch (const ScriptException& e) {
            out += (out.empty() ? "" : " ---> ") + std::string(e.what());
            current = e.Inner();
            // Goes on to the inner failure; the other handlers fall through to the break, as they
            // have no inner one to follow.
            continue;
        } catch (const std::exception& e) {
            out += (out.empty() ? "" : " ---> ") + std::string(e.what());
        } catch (...) {
            out += (out.empty() ? "" : " ---> ") + std::string("unknown failure");
        }
        break;
    }
    return out;
}

// Null passes, so a null callback can be stored; it then fails, and is logged, when the event is
// called.
const Value& RequireCallback(const Value& v) {
    if (!v.IsNull() && !ICallable::FromValue(v))
        throw ScriptException("Not a callable: " + reflect::Convert::ToText(v));
    return v;
}

ScriptEvent::List& ScriptEvent::EnsureList() {
    if (!_callbacks) _callbacks = std::make_shared<List>();
    return *_callbacks;
}

// Replaces the whole list with one callback. The version rises even if the same callback was
// already there.
void ScriptEvent::SetCallback(const Value& callback) {
    List& list = EnsureList();
    list.items.clear();
    list.items.push_back(callback);
    ++list.version;
}

void ScriptEvent::AddCallback(const Value& callback) {
    List& list = EnsureList();
    list.items.push_back(callback);
    ++list.version;
}

// Removes the first match only, so a callback added twice stays once. Without a match the version
// is unchanged, and a running Call is not disturbed.
void ScriptEvent::RemoveCallback(const Value& callback) {
    if (!_callbacks) return;
    auto& items = _callbacks->items;
    for (auto it = items.begin(); it != items.end(); ++it) {
        // Null entries are matched apart from the rest: a null callback removes the first null
        // entry.
        if (it->IsNull() ? callback.IsNull() : it->SameInstance(callback)) {
            items.erase(it);
            ++_callbacks->version;
            return;
        }
    }
}

// Clearing an empty list is no change, so the version stays as it is.
void ScriptEvent::Clear() {
    if (!_callbacks || _callbacks->items.empty()) return;
    _callbacks->items.clear();
    ++_callbacks->version;
}

void ScriptEvent::Call(std::span<const Value> parametters) {
    // Held here so that a callback dropping the event cannot free the list
    // under the loop. The arguments stay the caller's, as an array argument
    // is shared with the callbacks.
    std::shared_ptr<List> list = _callbacks;
    if (!list) return;
    for (size_t i = 0; i < list->items.size(); ++i) {
        // A copy, because the callback may erase its own entry from the list while it runs.
        Value callback = list->items[i];
        uint64_t version = list->version;
        try {
            ICallable* callable = ICallable::FromValue(callback);
            if (!callable) {
                if (callback.IsNull()) throw ScriptException("Object reference not set to an instance of an object.");
                throw ScriptException("Not a callable: " + reflect::Convert::ToText(callback));
            }
            callable->Call(&ScriptContext::GlobalContext(), parametters);
        } catch (...) {
            engine::Log::Exception(DescribeFailure(std::current_exception()));
        }
        // Stands outside the try, so this failure reaches the caller and is not logged here. A
        // callback that removes itself takes the version from, say, 3 to 4; it finishes, but the
        // callbacks after it do not run.
        if (list->version != version) throw ScriptException(std::string(kListChangedMessage));
    }
}

const Type* ScriptEvent::RegisterType() {
    // The static initializer runs once, so later calls return the same type without registering
    // again.
    static const Type* type = [] {
        ICallable::InterfaceType();
        // Parameters are declared as Object, which leaves the check for a callable to
        // RequireCallback in the invoke below.
        reflect::TypeRef callableType(+[]() -> const Type* { return reflect::Builtins().Object; });
        auto callbackMethod = [&](const char* name, void (ScriptEvent::*op)(const Value&)) {
            reflect::MethodInfo m;
            m.name = name;
            m.params = {reflect::ParamInfo{"callback", callableType, false, Value()}};
            m.invoke = [op](const Value& self, reflect::Args args) {
                auto* e = static_cast<ScriptEvent*>(reflect::InstancePointer(self, reflect::TypeOf<ScriptEvent>()));
                (e->*op)(RequireCallback(args[0]));
                return Value();
            };
            return m;
        };
        reflect::Register<ScriptEvent> r("WexScript.ScriptEvent");
        r.Ctor<>()
            .AddMethod(callbackMethod("SetCallback", &ScriptEvent::SetCallback))
            .AddMethod(callbackMethod("AddCallback", &ScriptEvent::AddCallback))
            .AddMethod(callbackMethod("RemoveCallback", &ScriptEvent::RemoveCallback));
        reflect::MethodInfo call;
        call.name = "Call";
        call.params = {reflect::ParamInfo{"parametters", reflect::TypeRef(+[]() -> const Type* {
                                              return reflect::TypeRegistry::Instance().MakeArrayType(
                                                  reflect::Builtins().Object, 1);
                                          }),
                                          false, Value()}};
        call.invoke = [](const Value& self, reflect::Args args) {
            auto* e = static_cast<ScriptEvent*>(reflect::InstancePointer(self, reflect::TypeOf<ScriptEvent>()));
            // A null argument means a call without arguments. Otherwise the array's own items are
            // passed on without a copy.
            const reflect::ArrayObject* a = args[0].IsNull() ? nullptr : reflect::AsArray(args[0]);
            if (a) e->Call(a->items);
            else e->Call({});
            return Value();
        };
        r.AddMethod(std::move(call)).Property("Count", [](const ScriptEvent& e) { return static_cast<int32_t>(e.Count()); });
        return r.Get();
    }();
    return type;
}

}  // namespace WexScript
