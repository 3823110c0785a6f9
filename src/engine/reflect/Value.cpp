#include "engine/reflect/Value.h"

#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine::reflect {

namespace {

// Objects that died while another teardown was running on this thread, in
// the order the drain loop ends them (last first, so a deep chain keeps the
// list short). The capacity stays for the next teardown: no allocation per
// drop once warm.
struct PendingOwners {
    std::vector<std::shared_ptr<const void>> items;
    ~PendingOwners();
};

// A teardown is running on this thread: nested objects go onto the list.
thread_local bool tDraining = false;
// The thread is ending and its list is gone; later drops (static values at
// exit) end objects directly.
thread_local bool tPendingGone = false;

PendingOwners::~PendingOwners() { tPendingGone = true; }

PendingOwners& Pending() {
    thread_local PendingOwners pending;
    return pending;
}

// A drain that needed this many slots keeps no more than this afterwards, so
// one huge flat collection does not pin its size in memory for good.
constexpr size_t kKeptPendingCapacity = 4096;

// Text holds no further values; ending it cannot recurse.
bool IsLeaf(const Type* t) { return t && t->IsString(); }

Value Inline(const Type* t, int64_t i) {
    Value v = Value::Integer(t, i);
    return v;
}
}  // namespace

void Value::Release(const Type* type, std::shared_ptr<const void>& owner) noexcept {
    // Shared with another holder, or not able to nest: dropping it ends at
    // most this one object.
    if (owner.use_count() != 1 || IsLeaf(type) || tPendingGone) {
        owner.reset();
        return;
    }
    std::vector<std::shared_ptr<const void>>& pending = Pending().items;
    if (tDraining) {
        try {
            pending.push_back(std::move(owner));
        } catch (...) {
            owner.reset();  // out of memory: end it here, recursing as a last resort
        }
        return;
    }
    tDraining = true;
    owner.reset();
    while (!pending.empty()) {
        std::shared_ptr<const void> next = std::move(pending.back());
        pending.pop_back();
        next.reset();
    }
    if (pending.capacity() > kKeptPendingCapacity) std::vector<std::shared_ptr<const void>>().swap(pending);
    tDraining = false;
}

void Value::Replace(Value&& o) noexcept {
    // The old payload ends last: `o` may lie inside what it keeps alive.
    const Type* oldType = type_;
    std::shared_ptr<const void> oldOwner;
    if (hold_ == Hold::Owner) {
        oldOwner = std::move(owner_);
        owner_.~shared_ptr();
        hold_ = Hold::None;
    } else if (hold_ == Hold::Life) {
        life_.~LifeToken();
        hold_ = Hold::None;
    }
    type_ = o.type_;
    p_ = o.p_;
    if (o.hold_ != Hold::None) TakeHeld(o);
    if (oldOwner) Release(oldType, oldOwner);
}

const std::shared_ptr<const void>& Value::NoOwner() {
    static const std::shared_ptr<const void> none;
    return none;
}

const LifeToken& Value::NoLife() {
    static const LifeToken none;
    return none;
}

Value Value::Integer(const Type* t, int64_t i) {
    Value v;
    v.type_ = t;
    switch (t->Code()) {
        case TypeCode::Boolean: i = i != 0; break;
        case TypeCode::Char: i = static_cast<char16_t>(i); break;
        case TypeCode::SByte: i = static_cast<int8_t>(i); break;
        case TypeCode::Byte: i = static_cast<uint8_t>(i); break;
        case TypeCode::Int16: i = static_cast<int16_t>(i); break;
        case TypeCode::UInt16: i = static_cast<uint16_t>(i); break;
        case TypeCode::Int32: i = static_cast<int32_t>(i); break;
        case TypeCode::UInt32: i = static_cast<uint32_t>(i); break;
        default: break;
    }
    v.p_.i = i;
    return v;
}

namespace detail {
HotTypes gHotTypes;
}  // namespace detail

Value Value::BooleanSlow(bool b) { return Inline(Builtins().Boolean, b); }
Value Value::Char(char16_t c) { return Inline(Builtins().Char, c); }
Value Value::SByte(int8_t x) { return Inline(Builtins().SByte, x); }
Value Value::Byte(uint8_t x) { return Inline(Builtins().Byte, x); }
Value Value::Int16(int16_t x) { return Inline(Builtins().Int16, x); }
Value Value::UInt16(uint16_t x) { return Inline(Builtins().UInt16, x); }
Value Value::Int32Slow(int32_t x) { return Inline(Builtins().Int32, x); }
Value Value::UInt32(uint32_t x) { return Inline(Builtins().UInt32, x); }
Value Value::Int64Slow(int64_t x) { return Inline(Builtins().Int64, x); }
Value Value::UInt64(uint64_t x) { return Inline(Builtins().UInt64, static_cast<int64_t>(x)); }

Value Value::SingleSlow(float f) {
    Value v;
    v.type_ = Builtins().Single;
    v.p_.f = f;
    return v;
}

Value Value::DoubleSlow(double d) {
    Value v;
    v.type_ = Builtins().Double;
    v.p_.d = d;
    return v;
}

Value Value::Decimal(const engine::Decimal& d) {
    Value v;
    v.type_ = Builtins().Decimal;
    v.p_.dec = d;
    return v;
}

Value Value::String(std::string s) {
    Value v;
    v.type_ = Builtins().String;
    auto owned = std::make_shared<const std::string>(std::move(s));
    v.p_.ref.ptr = const_cast<std::string*>(owned.get());
    v.SetOwner(std::move(owned));
    return v;
}

Value Value::Enum(const Type* enumType, int64_t x) {
    Value v;
    v.type_ = enumType;
    v.p_.i = x;
    return v;
}

Value Value::TypeValue(const Type* t) {
    if (!t) return Value();
    Value v;
    v.type_ = Builtins().TypeType;
    v.p_.type = t;
    return v;
}

Value Value::Boxed(const Type* type, void* ptr, std::shared_ptr<const void> owner) {
    if (!ptr) return Value();
    Value v;
    v.type_ = type;
    v.p_.ref.ptr = ptr;
    v.SetOwner(std::move(owner));
    return v;
}

Value Value::Reference(const Type* type, void* ptr, LifeToken life) {
    if (!ptr) return Value();
    Value v;
    v.type_ = type;
    v.p_.ref.ptr = ptr;
    v.p_.ref.tag = 0;
    v.SetLife(std::move(life));
    return v;
}

void* Value::Pointer() const {
    if (!type_ || type_->IsPrimitive() || type_->IsEnum() || type_->Code() == TypeCode::Decimal ||
        type_ == Builtins().TypeType)
        return nullptr;
    return IsAlive() ? p_.ref.ptr : nullptr;
}

bool Value::IsAlive() const {
    if (hold_ == Hold::Life && !life_.Alive()) return false;
    if (!type_ || type_->Kind() != TypeKind::Class || hold_ == Hold::Owner) return true;
    const Type* tracker = type_->Tracker();
    return !tracker || tracker->TrackedAlive(p_.ref.tag);
}

Value Value::TrackedReference(const Type* type, void* ptr, uint64_t tag) {
    Value v = Reference(type, ptr);
    v.p_.ref.tag = tag;
    return v;
}

Value Value::ObjectReference(const Type* type, void* ptr) {
    if (!ptr) return Value();
    const Type* tracker = type->Tracker();
    if (!tracker) return Reference(type, ptr);
    return TrackedReference(type, ptr, tracker->TrackedTag(type->CastPointer(ptr, tracker)));
}

bool Value::SameInstance(const Value& o) const {
    if (type_ != o.type_) return false;
    if (!type_) return true;
    switch (type_->Code()) {
        case TypeCode::Single: return p_.f == o.p_.f;
        case TypeCode::Double: return p_.d == o.p_.d;
        case TypeCode::Decimal: return p_.dec == o.p_.dec;
        case TypeCode::String: return p_.ref.ptr == o.p_.ref.ptr;
        default: break;
    }
    if (type_->IsPrimitive() || type_->IsEnum()) return p_.i == o.p_.i;
    if (type_ == Builtins().TypeType) return p_.type == o.p_.type;
    return p_.ref.ptr == o.p_.ref.ptr;
}

}  // namespace engine::reflect
