#pragma once
// Character literals with an escape sequence: «'\n'» is a new line, «'\''»
// a quote, «'\u0041'» the letter A, as the language writes them. Literals
// without an escape are left to TypeConversions::ParseLitteral.
#include <string_view>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class CharLiteral {
public:
    // True with the character in `out` for an escaped character literal;
    // false for any other text. An unknown escape fails.
    static bool TryParse(std::string_view text, Value& out);
};

}  // namespace WexScript
