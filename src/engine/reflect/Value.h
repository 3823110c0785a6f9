#pragma once
// One dynamic value as scripts and the type registry pass it around. It always
// knows its exact run-time type (an Int32 is not an Int64), or has none (null).
//
// Kinds of payload:
//   - numbers, booleans, characters, enumeration values: held inline;
//   - text: shared, immutable;
//   - a type value: the Type itself (its run-time type is System.Type);
//   - a boxed structure or an owned object: a pointer into memory kept alive by
//     `Owner()`. Copying the Value shares the box, as a boxed structure is
//     shared by reference; places that copy structures do it explicitly
//     (Type::CopyValue);
//   - a reference to an object that lives elsewhere (an engine object): a raw
//     pointer plus either the owner's LifeToken or an identity that the
//     type's tracker checks (scene objects, whose table knows which ids are
//     alive). Once the object is gone, `IsAlive()` is false and every member
//     access fails cleanly instead of touching freed memory. A reference with
//     an untied token and no tracker is taken to live forever (singletons and
//     test fixtures).
//
// Dropping the last Value of an object never recurses: a script may nest
// collections (or structures, or objects with Value fields) as deep as its
// step budget allows, and tearing down one level per stack frame would
// overflow the stack. The first Value to end an object drains, in a loop,
// every nested object that dies meanwhile on the same thread.
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/LifeToken.h"
#include "engine/reflect/Decimal.h"

namespace engine::reflect {

class Type;

namespace detail {
// The types of the values made most often (loop counters, sums, tests), set
// once the platform types are installed, so that making one needs no lookup.
struct HotTypes {
    const Type* Boolean = nullptr;
    const Type* Int32 = nullptr;
    const Type* Int64 = nullptr;
    const Type* Double = nullptr;
    const Type* Single = nullptr;
};
extern HotTypes gHotTypes;
}  // namespace detail

class Value {
public:
    Value() noexcept {}  // null
    Value(const Value& o) : type_(o.type_), p_(o.p_) {
        if (o.hold_ == Hold::Owner) SetOwner(std::shared_ptr<const void>(o.owner_));
        else if (o.hold_ == Hold::Life) SetLife(LifeToken(o.life_));
    }
    Value(Value&& o) noexcept : type_(o.type_), p_(o.p_) {
        if (o.hold_ != Hold::None) TakeHeld(o);
    }
    // Values held inline (numbers, booleans, type values) on both sides are
    // copied without more. Otherwise the replaced payload is released after
    // the new one is in place, so `o` may lie inside the object being replaced.
    Value& operator=(const Value& o) {
        if (IsPlain() && o.IsPlain()) {
            type_ = o.type_;
            p_ = o.p_;
        } else if (this != &o) {
            Replace(Value(o));
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (IsPlain() && o.IsPlain()) {
            type_ = o.type_;
            p_ = o.p_;
        } else if (this != &o) {
            Replace(std::move(o));
        }
        return *this;
    }
    // Leaves the value null.
    void Reset() noexcept {
        if (IsPlain()) {
            type_ = nullptr;
            p_ = Payload();
        } else {
            Replace(Value());
        }
    }
    ~Value() {
        if (hold_ != Hold::None) DropHeld();
    }

    static Value Boolean(bool v) {
        if (const Type* t = detail::gHotTypes.Boolean) return Hot(t, v ? 1 : 0);
        return BooleanSlow(v);
    }
    static Value Char(char16_t v);
    static Value SByte(int8_t v);
    static Value Byte(uint8_t v);
    static Value Int16(int16_t v);
    static Value UInt16(uint16_t v);
    static Value Int32(int32_t v) {
        if (const Type* t = detail::gHotTypes.Int32) return Hot(t, v);
        return Int32Slow(v);
    }
    static Value UInt32(uint32_t v);
    static Value Int64(int64_t v) {
        if (const Type* t = detail::gHotTypes.Int64) return Hot(t, v);
        return Int64Slow(v);
    }
    static Value UInt64(uint64_t v);
    static Value Single(float v) {
        if (const Type* t = detail::gHotTypes.Single) {
            // One 8-byte store (the float's bits, the rest zero as a float leaves it).
            Value r;
            r.type_ = t;
            r.p_.i = static_cast<int64_t>(std::bit_cast<uint32_t>(v));
            return r;
        }
        return SingleSlow(v);
    }
    static Value Double(double v) {
        if (const Type* t = detail::gHotTypes.Double) {
            Value r;
            r.type_ = t;
            r.p_.d = v;
            return r;
        }
        return DoubleSlow(v);
    }
    static Value Decimal(const engine::Decimal& v);
    static Value String(std::string v);
    // `enumType` must be an enumeration type; `v` is its integral value.
    static Value Enum(const Type* enumType, int64_t v);
    static Value TypeValue(const Type* t);
    // An integer of the given integral type (Char..UInt64 codes), value wrapped to its width.
    static Value Integer(const Type* integralType, int64_t v);
    // A structure box or an owned object; `ptr` lies in memory that `owner` keeps alive.
    static Value Boxed(const Type* type, void* ptr, std::shared_ptr<const void> owner);
    // Not owning: valid while `life` is alive.
    static Value Reference(const Type* type, void* ptr, LifeToken life = {});
    // Not owning, for objects whose liveness their own table tracks by an
    // identity (`tag`): valid while the tracking function of the type (or of a
    // base, Type::Tracker) says the identity is alive. An untracked type makes
    // a plain reference.
    static Value TrackedReference(const Type* type, void* ptr, uint64_t tag);
    // A reference to an object of `type`: tracked when the type (or a base)
    // has a tracker, else plain.
    static Value ObjectReference(const Type* type, void* ptr);

    const Type* GetType() const { return type_; }
    bool IsNull() const { return type_ == nullptr; }
    // False for a reference whose object was destroyed; true for everything else.
    bool IsAlive() const;

    // Raw reads: the caller has checked the type.
    bool AsBool() const { return p_.i != 0; }
    char16_t AsChar() const { return static_cast<char16_t>(p_.i); }
    // The integer payload (sign-extended for signed types), or an enumeration's value.
    int64_t AsInt64() const { return p_.i; }
    uint64_t AsUInt64() const { return static_cast<uint64_t>(p_.i); }
    float AsSingle() const { return p_.f; }
    double AsDouble() const { return p_.d; }
    const engine::Decimal& AsDecimal() const { return p_.dec; }
    const std::string& AsString() const { return *static_cast<const std::string*>(p_.ref.ptr); }
    const Type* AsType() const { return p_.type; }
    // Memory of a structure box, an object or a text; nullptr once a
    // reference's owner has ended, and for values held inline (numbers,
    // enumeration values, decimals, type values, null).
    void* Pointer() const;
    const std::shared_ptr<const void>& Owner() const { return hold_ == Hold::Owner ? owner_ : NoOwner(); }
    const LifeToken& Life() const { return hold_ == Hold::Life ? life_ : NoLife(); }

    // No owner and no tied token: nothing shared, nothing to release
    // (numbers, booleans, enumeration values, type values, null).
    bool IsPlain() const { return hold_ == Hold::None; }

    // Reference identity for objects and boxes; equal payload for inline values.
    bool SameInstance(const Value& o) const;

private:
    static Value Hot(const Type* t, int64_t i) {
        Value r;
        r.type_ = t;
        r.p_.i = i;
        return r;
    }
    // What keeps the payload valid, besides itself: an owner (text, a box,
    // an owned object) or a tied token (a reference). One at most, so they
    // share their place; an empty owner or an untied token is not kept.
    enum class Hold : uint8_t { None, Owner, Life };
    void SetOwner(std::shared_ptr<const void>&& owner) noexcept {
        if (!owner) return;
        new (&owner_) std::shared_ptr<const void>(std::move(owner));
        hold_ = Hold::Owner;
    }
    void SetLife(LifeToken&& life) noexcept {
        if (!life.IsTied()) return;
        new (&life_) LifeToken(std::move(life));
        hold_ = Hold::Life;
    }
    // Moves what `o` holds here (nothing held here yet); `o` holds nothing after.
    void TakeHeld(Value& o) noexcept {
        if (o.hold_ == Hold::Owner) {
            new (&owner_) std::shared_ptr<const void>(std::move(o.owner_));
            o.owner_.~shared_ptr();
        } else {
            new (&life_) LifeToken(std::move(o.life_));
            o.life_.~LifeToken();
        }
        hold_ = o.hold_;
        o.hold_ = Hold::None;
    }
    // Ends what is held (an owner through Release); holds nothing after.
    void DropHeld() noexcept {
        if (hold_ == Hold::Owner) {
            if (owner_) Release(type_, owner_);
            owner_.~shared_ptr();
        } else {
            life_.~LifeToken();
        }
        hold_ = Hold::None;
    }
    [[gnu::noinline]] void Replace(Value&& o) noexcept;
    static const std::shared_ptr<const void>& NoOwner();
    static const LifeToken& NoLife();
    static Value BooleanSlow(bool v);
    static Value Int32Slow(int32_t v);
    static Value Int64Slow(int64_t v);
    static Value DoubleSlow(double v);
    static Value SingleSlow(float v);

    // Ends `owner` (left empty); the teardown of what it kept alive is
    // iterative, see above.
    static void Release(const Type* type, std::shared_ptr<const void>& owner) noexcept;

    struct Ref {
        void* ptr;
        uint64_t tag;  // a tracked reference's identity (see Type::Tracker)
    };
    // Copied as two 8-byte words kept apart: makers write 8 bytes (a number,
    // a pointer), and one 16-byte load of a value just made cannot be
    // forwarded from that narrower store, so it stalls until the store lands.
    // Every value is made, returned and copied many times per script step.
    union Payload {
        int64_t i;
        float f;
        double d;
        Ref ref;
        const Type* type;
        engine::Decimal dec;
        uint64_t words[2];
        Payload() noexcept : words{0, 0} {}  // the all-zero decimal
        Payload(const Payload& o) noexcept { CopyWords(o); }
        Payload& operator=(const Payload& o) noexcept {
            CopyWords(o);
            return *this;
        }
        [[gnu::always_inline]] void CopyWords(const Payload& o) noexcept {
            uint64_t w0 = o.words[0], w1 = o.words[1];
#if defined(__GNUC__)
            // Opaque to the optimiser: the two loads are not merged into one.
            asm("" : "+r"(w0), "+r"(w1));
#endif
            words[0] = w0;
            words[1] = w1;
        }
    };
    static_assert(sizeof(engine::Decimal) <= 2 * sizeof(uint64_t));
    const Type* type_ = nullptr;
    Payload p_;
    Hold hold_ = Hold::None;
    union {
        std::shared_ptr<const void> owner_;
        LifeToken life_;
    };
};

}  // namespace engine::reflect
