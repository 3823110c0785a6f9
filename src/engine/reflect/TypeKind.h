#pragma once
#include <cstdint>

namespace engine::reflect {

// What a registered type is; scripts see the distinctions that matter for
// conversion and copying (value types are copied, classes are shared).
enum class TypeKind : uint8_t { Primitive, Enum, Struct, Class, Interface, Array, String };

// The general-conversion family of a type, as numbers, text and booleans
// convert between each other. Object means "no general conversion".
enum class TypeCode : uint8_t {
    Empty,  // no type (a null value)
    Object,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    String,
};

inline bool IsIntegerCode(TypeCode c) { return c >= TypeCode::Char && c <= TypeCode::UInt64; }
inline bool IsSignedCode(TypeCode c) {
    return c == TypeCode::SByte || c == TypeCode::Int16 || c == TypeCode::Int32 || c == TypeCode::Int64;
}
// Numbers, booleans, characters and text: the types the general conversion knows.
inline bool IsConvertibleCode(TypeCode c) { return c >= TypeCode::Boolean && c <= TypeCode::String; }

}  // namespace engine::reflect
