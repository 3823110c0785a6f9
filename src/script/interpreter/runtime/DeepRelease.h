#pragma once
// Drops a value without recursion. A script can nest collections as deep as
// its step budget allows (a list holding a list holding ...); destroying
// such a value the ordinary way recurses once per level and overflows the
// stack. Release takes apart every collection of which it holds the last
// reference, level by level, with a work list instead.
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class DeepRelease {
public:
    // Leaves `v` null.
    static void Release(Value& v);
};

}  // namespace WexScript
