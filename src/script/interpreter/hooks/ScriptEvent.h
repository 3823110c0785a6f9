#pragma once
// An ordered list of script callables (script functions and lambdas) that
// native code or scripts call later with an argument array. Callbacks always
// run in the global script context, whatever context the event was made or
// raised in. Duplicates are allowed; the list is made by the first
// SetCallback or AddCallback.
//
// As a script value its type is "WexScript.ScriptEvent".
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class ScriptEvent {
public:
    // The failure of a call whose callback changed the list it was called from.
    static constexpr std::string_view kListChangedMessage =
        "Collection was modified; enumeration operation may not execute.";

    // `callback` is a callable value (or null: stored, and its call fails and
    // is logged like any failing callback). The value keeps its function alive.
    void SetCallback(const Value& callback);
    void AddCallback(const Value& callback);
    // Takes the first occurrence out; nothing when absent or without a list.
    void RemoveCallback(const Value& callback);

    // Calls every callback in order with `parametters`; a failing callback is
    // logged as an exception and the next one runs. A callback that adds or
    // removes callbacks of this event ends the call with a ScriptException
    // (kListChangedMessage) as soon as it returns. The list stays alive for
    // the whole call even when the event itself is dropped by a callback.
    void Call(std::span<const Value> parametters);

    bool HasList() const { return _callbacks != nullptr; }
    size_t Count() const { return _callbacks ? _callbacks->items.size() : 0; }
    // Drops every callback (the list, if any, stays).
    void Clear();

    // Registers "WexScript.ScriptEvent" once; later calls return the same type.
    static const Type* RegisterType();

private:
    struct List {
        std::vector<Value> items;
        uint64_t version = 0;  // moves on every change, so a call sees it
    };
    List& EnsureList();

    std::shared_ptr<List> _callbacks;
};

// `v` when it is null or a callable; otherwise fails with a ScriptException.
// Callback parameters take any object, as the conversions give no null for
// an interface type, and check here instead.
const Value& RequireCallback(const Value& v);

// The text logged for a failure that left a callback: its message, then the
// inner failures, innermost last.
std::string DescribeFailure(const std::exception_ptr& failure);

}  // namespace WexScript
