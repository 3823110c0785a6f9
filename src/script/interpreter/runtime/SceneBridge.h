#pragma once
// How the interpreter reaches scene objects without depending on the scene
// code: the live-game layer installs these hooks at start-up. Until then no
// name or path finds a scene object and no member access yields a component.
#include <functional>
#include <string_view>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

struct SceneBridge {
    // The engine's name in the path failure "Invalid Engine path ...".
    static constexpr const char* kEngineName = "Engine";

    // A live scene object found by its path ("@" already removed), or null.
    static inline std::function<Value(std::string_view path)> FindByPath;
    // A live scene object found by its name, or null.
    static inline std::function<Value(std::string_view name)> FindByName;
    // When `object` is a scene object: true, with its component whose type is
    // named `typeName` in `component` (null when it has none). False for any
    // other value.
    static inline std::function<bool(const Value& object, std::string_view typeName, Value& component)> GetComponent;
};

}  // namespace WexScript
