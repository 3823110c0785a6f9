#pragma once
// `dst = src` for the common numbers without loading `src` back whole. A
// value just made has had only its 8-byte number written; copying it at once
// loads its 16-byte payload, which the processor cannot forward from that
// narrower store and stalls on (measured: most of the time of an in-place
// «i++»). Remaking the value from its number, in place, avoids that load.
#include <new>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

// `dst = make()`, the value made right in `dst` when `dst` is plain (nothing
// to release). `make` must not throw: Value::Int32, Int64, Double, Boolean.
template <class Make>
[[gnu::always_inline]] inline void EmplacePlain(Value& dst, Make&& make) {
    if (!dst.IsPlain()) {
        dst = make();
        return;
    }
    dst.~Value();
    new (&dst) Value(make());
}

[[gnu::always_inline]] inline void AssignPlain(Value& dst, const Value& src) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    const Type* t = src.GetType();
    if (t && src.IsPlain() && &dst != &src) {
        if (t == hot.Int32) return EmplacePlain(dst, [&] { return Value::Int32(static_cast<int32_t>(src.AsInt64())); });
        if (t == hot.Int64) return EmplacePlain(dst, [&] { return Value::Int64(src.AsInt64()); });
        if (t == hot.Double) return EmplacePlain(dst, [&] { return Value::Double(src.AsDouble()); });
        if (t == hot.Boolean) return EmplacePlain(dst, [&] { return Value::Boolean(src.AsBool()); });
    }
    dst = src;
}

}  // namespace WexScript
