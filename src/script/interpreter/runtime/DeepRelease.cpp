/*
 * Gives up a value by assigning a null one over it.
 */
#include "script/interpreter/runtime/DeepRelease.h"

namespace WexScript {

void DeepRelease::Release(Value& v) { v = Value(); }

}  // namespace WexScript
