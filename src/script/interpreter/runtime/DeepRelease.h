#pragma once
// Drops a value a variable, frame or statement no longer needs. Values end
// nested collections iteratively by themselves (see engine::reflect::Value),
// so this is an ordinary release kept as the one place those callers drop
// their values.
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class DeepRelease {
public:
    // Leaves `v` null.
    static void Release(Value& v) { v.Reset(); }
};

}  // namespace WexScript
