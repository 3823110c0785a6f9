#pragma once
// Something scripts and native code can call with an argument array: script
// functions and lambdas (FunctionNode). As a script value it has the
// registered interface type "WexScript.ICallable".
#include <span>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class ScriptContext;

class ICallable {
public:
    virtual ~ICallable() = default;
    // Runs in `context` (the global context when null). An entry from native
    // code: the evaluation budget is armed here when no script is running.
    virtual Value Call(ScriptContext* context, std::span<const Value> paramsValues) = 0;

    // The registered interface type of callables.
    static const Type* InterfaceType();
    // The callable behind a value, or nullptr when the value is not one.
    static ICallable* FromValue(const Value& v);
};

}  // namespace WexScript
