#pragma once
// How a collection keeps values of one number, boolean or character type as
// their 8-byte payloads, and makes the values again: the same type and the
// same payload (NaN bits and the sign of zero included).
#include <cstdint>
#include <cstring>

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

class ScalarPacking {
public:
    explicit ScalarPacking(const Type* t = nullptr) : type_(t) {
        if (!t || !t->IsPrimitive() || t->Code() < TypeCode::Boolean || t->Code() > TypeCode::Double) return;
        switch (t->Code()) {
            case TypeCode::Int32: kind_ = Kind::Int32; break;
            case TypeCode::Int64: kind_ = Kind::Int64; break;
            case TypeCode::Single: kind_ = Kind::Single; break;
            case TypeCode::Double: kind_ = Kind::Double; break;
            default: kind_ = Kind::Integer; break;
        }
    }
    // False for types kept as full values.
    bool Packs() const { return kind_ != Kind::None; }
    // Whether values of this packing compare equal exactly when their payloads do.
    bool ComparesByPayload() const { return kind_ == Kind::Int32 || kind_ == Kind::Int64 || kind_ == Kind::Integer; }

    // The payload of `v`, when `v` has exactly the packed type.
    bool TryPack(const Value& v, int64_t& out) const {
        if (kind_ == Kind::None || v.GetType() != type_) return false;
        if (kind_ == Kind::Single) {
            out = 0;
            float f = v.AsSingle();
            std::memcpy(&out, &f, sizeof f);
        } else if (kind_ == Kind::Double) {
            double d = v.AsDouble();
            std::memcpy(&out, &d, sizeof d);
        } else {
            out = v.AsInt64();
        }
        return true;
    }
    Value Unpack(int64_t x) const {
        if (kind_ == Kind::Int32) return Value::Int32(static_cast<int32_t>(x));
        return UnpackOther(x);
    }

private:
    enum class Kind : uint8_t { None, Int32, Int64, Integer, Single, Double };
    Value UnpackOther(int64_t x) const {
        switch (kind_) {
            case Kind::Int64: return Value::Int64(x);
            case Kind::Single: {
                float f;
                std::memcpy(&f, &x, sizeof f);
                return Value::Single(f);
            }
            case Kind::Double: {
                double d;
                std::memcpy(&d, &x, sizeof d);
                return Value::Double(d);
            }
            default: return Value::Integer(type_, x);  // already within the type's width
        }
    }

    const Type* type_ = nullptr;
    Kind kind_ = Kind::None;
};

}  // namespace engine::reflect
