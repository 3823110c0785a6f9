/*
 * Turns a quoted, escaped character literal into a char value. Text without the quotes and
 * backslash is declined with false, but once that shape is matched a malformed escape throws.
 */
#include "script/interpreter/builder/CharLiteral.h"

#include "script/interpreter/values/ScriptException.h"

namespace WexScript {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Bad(std::string_view text) { throw ScriptException("Invalid character literal " + std::string(text)); }

}  // namespace

bool CharLiteral::TryParse(std::string_view text, Value& out) {
    if (text.size() < 4 || text.front() != '\'' || text[1] != '\\' || text.back() != '\'') return false;
    // Drops the opening quote, the backslash and the closing quote: «'\n'» has four characters,
    // leaving «n».
    std::string_view body = text.substr(2, text.size() - 3);
    char16_t c = 0;
    switch (body[0]) {
        case 'n': c = u'\n'; break;
        case 't': c = u'\t'; break;
        case 'r': c = u'\r'; break;
        case '0': c = u'\0'; break;
        case 'a': c = u'\a'; break;
        case 'b': c = u'\b'; break;
        case 'f': c = u'\f'; break;
        case 'v': c = u'\v'; break;
        case '\\': c = u'\\'; break;
        case '\'': c = u'\''; break;
        case '"': c = u'"'; break;
        case 'u':
        case 'x': {
            std::string_view digits = body.substr(1);
            if (digits.empty() || digits.size() > 4 || (body[0] == 'u' && digits.size() != 4)) Bad(text);
            uint32_t v = 0;
            for (char d : digits) {
                int h = HexDigit(d);
                if (h < 0) Bad(text);
                v = v * 16 + static_cast<uint32_t>(h);
            }
            out = Value::Char(static_cast<char16_t>(v));
            return true;
        }
        default: Bad(text);
    }
    // Simple escapes are one character long, so «'\nn'» fails here.
    if (body.size() != 1) Bad(text);
    out = Value::Char(c);
    return true;
}

}  // namespace WexScript
