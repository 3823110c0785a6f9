#pragma once
// Stores into a remembered variable done in place, for the nodes that
// compute numbers in place (assignments, «++» and «--»). Each gives exactly
// what the ordinary store (IdentifierNode::Set, or its in-place form
// TryStoreInPlace) would give, or declines with nothing counted or changed.
#include <cstdint>
#include <new>

#include "script/interpreter/runtime/LocalVariable.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/values/AssignPlain.h"
#include "script/interpreter/values/FastOperation.h"

namespace WexScript {

// What TryStoreInPlace stores for the number `n` into `v`: `n` itself for
// the variable's own type (or an untyped variable), an integer converted
// exactly to Int32, Int64 or Double; kind None when it would not store in
// place (a value to release, a Single, a conversion that may fail).
[[gnu::always_inline]] inline FastNumber StoredNumber(FastNumber n, const LocalVariable& v) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    const Type* to = v.variableType;
    FastNumber out;
    if (n.kind == NumberKind::None || n.kind == NumberKind::Single || !v.currentValue.IsPlain()) return out;  // a Single is held widened
    // An operation's result is an Int64, a Double or a Boolean: tested first.
    if (!to || (n.kind == NumberKind::Int64 ? to == hot.Int64 : n.kind == NumberKind::Double ? to == hot.Double : to == TypeOf(n.kind)))
        return n;
    if (n.kind != NumberKind::Int32 && n.kind != NumberKind::Int64) return out;
    if (to == hot.Double) {
        out.kind = NumberKind::Double;
        out.d = static_cast<double>(n.i);
    } else if (to == hot.Int64) {
        out.kind = NumberKind::Int64;
        out.i = n.i;
    } else if (to == hot.Int32 && n.i >= INT32_MIN && n.i <= INT32_MAX) {
        out.kind = NumberKind::Int32;
        out.i = n.i;
    }
    return out;
}

// `dst` = the value of a number that StoredNumber gave.
[[gnu::always_inline]] inline void PutNumber(Value& dst, FastNumber n) {
    switch (n.kind) {
        case NumberKind::Int32: EmplacePlain(dst, [&] { return Value::Int32(static_cast<int32_t>(n.i)); }); break;
        case NumberKind::Int64: EmplacePlain(dst, [&] { return Value::Int64(n.i); }); break;
        case NumberKind::Double: EmplacePlain(dst, [&] { return Value::Double(n.d); }); break;
        default: EmplacePlain(dst, [&] { return Value::Boolean(n.i != 0); }); break;
    }
}

// PutNumber into a variable's value that StoredNumber or NextStep found
// plain: made right over it (a plain value's end does nothing), so no
// path that releases a payload is kept around the store.
[[gnu::always_inline]] inline void PutPlainNumber(Value& dst, FastNumber n) {
    switch (n.kind) {
        case NumberKind::Int32: new (&dst) Value(Value::Int32(static_cast<int32_t>(n.i))); break;
        case NumberKind::Int64: new (&dst) Value(Value::Int64(n.i)); break;
        case NumberKind::Double: new (&dst) Value(Value::Double(n.d)); break;
        default: new (&dst) Value(Value::Boolean(n.i != 0)); break;
    }
}

// The value StepInPlace would store into `v` (of the variable's own kind,
// Int32 or Int64), nothing done; kind None when it would decline.
[[gnu::always_inline]] inline FastNumber NextStep(const LocalVariable* v, bool up) {
    FastNumber out;
    if (!v) return out;
    const Value& current = v->currentValue;
    const Type* t = current.GetType();
    if (!t || t != v->variableType || !current.IsPlain()) return out;
    const auto& hot = engine::reflect::detail::gHotTypes;
    const int64_t x = current.AsInt64();
    const bool int32 = t == hot.Int32;
    if (!int32 && t != hot.Int64) return out;
    if (int32 ? (up ? x == INT32_MAX : x == INT32_MIN) : (up ? x == INT64_MAX : x == INT64_MIN)) return out;
    out.kind = int32 ? NumberKind::Int32 : NumberKind::Int64;
    out.i = up ? x + 1 : x - 1;
    return out;
}

// Stores a value NextStep gave (over the plain value it read).
[[gnu::always_inline]] inline void PutStep(LocalVariable& v, FastNumber n) {
    if (n.kind == NumberKind::Int32) new (&v.currentValue) Value(Value::Int32(static_cast<int32_t>(n.i)));
    else new (&v.currentValue) Value(Value::Int64(n.i));
}

// «name++», «name--», «++name», «--name» on the remembered Int32 or Int64
// variable `v` the name found (none: nothing done), holding a value of its own type, the read and the store done in
// place: `steps` counted at once, `levels` deep (see ExecutionGuard::
// LeafSteps). `old` (when given) receives the value before. False, nothing
// done, at the type's bound (whose overflow the ordinary path handles) and
// in every other case.
[[gnu::always_inline]] inline bool StepInPlace(LocalVariable* v, bool up, int64_t steps, int levels, Value* old,
                                               int64_t* next = nullptr) {
    const FastNumber n = NextStep(v, up);
    if (!n || !ExecutionGuard::LeafSteps(steps, levels)) return false;
    if (old) AssignPlain(*old, v->currentValue);
    if (next) *next = n.i;
    PutStep(*v, n);
    return true;
}

}  // namespace WexScript
