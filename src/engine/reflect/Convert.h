#pragma once
// The general conversion between numbers, booleans, characters, text and
// enumeration values, and the text form of any value.
//
// Rules: integers convert with a range check (overflow fails); a real turns
// into an integer at the nearest value, ties to even; booleans give 1 or 0
// and come from non-zero; a character converts to and from integer types
// only; text is read with the one number rule of engine::NumberText ("."
// decimal point, no group separators). Every failure is a ReflectError with
// a fixed message.
#include <cstdint>
#include <string>

#include "engine/reflect/Value.h"

namespace engine::reflect {

class Type;

// The longest text (in bytes) a script may build: doubling a text in a loop
// must fail as a script error long before it exhausts memory.
constexpr size_t kMaxTextBytes = size_t{1} << 24;

// Fails with "Text is too long." when `bytes` exceeds kMaxTextBytes.
void CheckTextLength(size_t bytes);

class Convert {
public:
    // Whether values of `t` take part in the general conversion.
    static bool HasGeneralConversion(const Type* t);
    // `v` as a value of `to` (both must have the general conversion).
    static Value ChangeType(const Value& v, const Type* to);

    // Truth of a value: null is false, a number is true when non-zero, the
    // texts "true" and "false" in any letter case (blanks around allowed).
    static bool ToBoolean(const Value& v);
    static int32_t ToInt32(const Value& v);
    static int64_t ToInt64(const Value& v);
    static double ToDouble(const Value& v);

    // The text form: "True"/"False", numbers by the number rule, a
    // character as itself, an enumeration value's name, a type's full name,
    // an object by its type's rule, "null" for a destroyed object.
    static std::string ToText(const Value& v);
};

// UTF-8 of one UTF-16 unit (a lone surrogate gives U+FFFD).
std::string Utf16UnitToUtf8(char16_t c);
// UTF-8 of one code point.
void AppendUtf8(std::string& out, uint32_t codePoint);
// The UTF-16 units of a UTF-8 text (bad bytes give U+FFFD).
std::u16string Utf8ToUtf16(const std::string& s);
std::string Utf16ToUtf8(const std::u16string& s);

}  // namespace engine::reflect
