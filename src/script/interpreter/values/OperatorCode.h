#pragma once
// The two-operand operators of the script language, decoded from their text
// once when a node is built, so that evaluation switches on a code instead of
// comparing text.
#include <cstdint>
#include <string_view>

namespace WexScript {

enum class OperatorCode : uint8_t { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr, Lt, Gt, Le, Ge, Eq, Ne, Other };

constexpr OperatorCode DecodeOperator(std::string_view s) {
    if (s.size() == 1) {
        switch (s[0]) {
            case '+': return OperatorCode::Add;
            case '-': return OperatorCode::Sub;
            case '*': return OperatorCode::Mul;
            case '/': return OperatorCode::Div;
            case '%': return OperatorCode::Mod;
            case '&': return OperatorCode::And;
            case '|': return OperatorCode::Or;
            case '^': return OperatorCode::Xor;
            case '<': return OperatorCode::Lt;
            case '>': return OperatorCode::Gt;
            default: return OperatorCode::Other;
        }
    }
    if (s.size() == 2 && s[1] == '=') {
        switch (s[0]) {
            case '<': return OperatorCode::Le;
            case '>': return OperatorCode::Ge;
            case '=': return OperatorCode::Eq;
            case '!': return OperatorCode::Ne;
            default: return OperatorCode::Other;
        }
    }
    if (s == "<<") return OperatorCode::Shl;
    if (s == ">>") return OperatorCode::Shr;
    return OperatorCode::Other;
}

}  // namespace WexScript
