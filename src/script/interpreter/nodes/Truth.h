#pragma once
// Truth of a value for "&&", "||", "!", if, "?:" and the loops: the general
// conversion to a boolean (null is false, numbers are true when non-zero, the
// texts "true" and "false" in any letter case); anything else fails.
#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

inline bool Truth(const Value& v) {
    if (v.IsNull()) return false;
    if (v.GetType() == engine::reflect::detail::gHotTypes.Boolean) return v.AsBool();  // null until installed: not null here
    if (v.GetType() == engine::reflect::Builtins().Boolean) return v.AsBool();
    return engine::reflect::Convert::ToBoolean(v);
}

}  // namespace WexScript
