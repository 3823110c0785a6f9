// Literal texts to values, as the tree builder finds them in the parse tree.
#include "engine/core/NumberText.h"
#include "engine/reflect/ReflectError.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;

namespace {

[[noreturn]] void BadFormat() { throw ReflectError(ErrorKind::Format, "Input string was not in a correct format."); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only ASCII characters count. The bytes of other UTF-8 characters are not word characters, so
// after a backslash they are copied as they stand.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// StripTypeQualifiers: every trailing F, f, D, d, M, m.
std::string_view StripTypeQualifiers(std::string_view s) {
    // The loop takes off a run of suffixes, not just one: "2.5fd" becomes "2.5". A text made of
    // suffix letters alone ends up empty, and the callers must reject that.
    while (!s.empty()) {
        char c = s.back();
        if (c == 'F' || c == 'f' || c == 'D' || c == 'd' || c == 'M' || c == 'm') s.remove_suffix(1);
        else break;
    }
    return s;
}

// StringSubstitutions: the regular-expression unescape rules.
std::string StringSubstitutions(std::string_view s) {
    std::u16string units;  // \u escapes may pair into one code point
    std::string out;
    auto flushUnits = [&] {
        if (!units.empty()) {
            out += engine::reflect::Utf16ToUtf8(units);
            units.clear();
        }
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            flushUnits();
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; from here on `i` indexes the escape
        // letter.
        if (++i >= s.size()) throw ScriptException("Illegal \\ at end of pattern.");
        char e = s[i];
        // Reads exactly `count` digits after the escape letter and leaves `i` on the last one, so
        // that the loop's ++i moves past it. \x41 gives 0x41, "A".
        auto hex = [&](size_t count) {
            uint32_t v = 0;
            for (size_t k = 1; k <= count; ++k) {
                if (i + k >= s.size() || HexDigit(s[i + k]) < 0) throw ScriptException("Insufficient hexadecimal digits.");
                v = v * 16 + static_cast<uint32_t>(HexDigit(s[i + k]));
            }
            i += count;
            return v;
        };
        // These two `continue` the outer loop and so skip the flush below, which keeps the units
        // pending. \xE9 is thus the code point U+00E9, written as two UTF-8 bytes, not a raw byte.
        switch (e) {
            case 'u': units += static_cast<char16_t>(hex(4)); continue;
            case 'x': units += static_cast<char16_t>(hex(2)); continue;
            default: break;
        }
        flushUnits();
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'e': out += '\x1B'; break;
            // The letter's distance from '@' is the control code: \cA and \ca give 1, \c@ gives 0
            // and \c_ gives 31.
            case 'c': {
                if (i + 1 >= s.size()) throw ScriptException("Missing control character.");
                char l = s[++i];
                if (l >= 'a' && l <= 'z') l = static_cast<char>(l - 'a' + 'A');
                if (l < '@' || l > '_') throw ScriptException("Unrecognized control character.");
                out += static_cast<char>(l - '@');
                break;
            }
            default:
                // Up to three octal digits, the first being `e` itself: \101 is 65, "A". The loop
                // stops one past the last digit, hence the --i afterwards. The value is cut to
                // eight bits, so \777 (511) gives 255, which is then encoded as a code point.
                if (e >= '0' && e <= '7') {
                    uint32_t v = 0;
                    size_t k = 0;
                    while (k < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') {
                        v = v * 8 + static_cast<uint32_t>(s[i] - '0');
                        ++i;
                        ++k;
                    }
                    --i;
                    engine::reflect::AppendUtf8(out, v & 0xFF);
                } else if (IsWordChar(e)) {
                    throw ScriptException(std::string("Unrecognized escape sequence \\") + e + ".");
                } else {
                    out += e;
                }
                break;
        }
    }
    flushUnits();
    return out;
}

char16_t FirstUnitAfter(std::string_view s, size_t at) {
    // Four bytes hold the longest UTF-8 sequence, so the first character is complete even if the
    // next one is cut. `at` must not exceed the text's length, or substr throws. A character
    // beyond U+FFFF gives only its high surrogate.
    std::string rest(s.substr(at, 4));
    std::u16string u = engine::reflect::Utf8ToUtf16(rest);
    return u.empty() ? u'\0' : u[0];
}

}  // namespace

// The first matching form wins, and whatever matches none is read as a decimal integer. Empty text
// therefore gets there too and fails as a bad format.
Value TypeConversions::ParseLitteral(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        if (text.size() < 2) BadFormat();
        return Value::String(StringSubstitutions(text.substr(1, text.size() - 2)));
    }
    if (text.size() >= 2 && text[0] == '@' && text[1] == '"') {
        if (text.size() < 3) BadFormat();
        return Value::String(std::string(text.substr(2, text.size() - 3)));
    }
    if (!text.empty() && text.front() == '\'') {
        // The character just after the quote; for an escape that is the backslash.
        if (text.size() < 2) BadFormat();
        return Value::Char(FirstUnitAfter(text, 1));
    }
    // Letter case counts: "True" falls through to the integer branch and fails as a bad format.
    if (text == "true") return Value::Boolean(true);
    if (text == "false") return Value::Boolean(false);
    if (text == "null") return Value();
    // Tested before any suffix is stripped, because F and D are digits here: 0xFF is 255.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::string_view digits = text.substr(2);
        if (digits.empty()) BadFormat();
        uint64_t v = 0;
        for (char c : digits) {
            int d = HexDigit(c);
            if (d < 0) BadFormat();
            // If any of the top four bits is in use, the next shift would lose them. Sixteen
            // significant digits still fit, so 0xFFFFFFFFFFFFFFFF gives -1; leading zeros cost
            // nothing.
            if (v >> 60) throw ReflectError(ErrorKind::Overflow, "Value was either too large or too small for an Int64.");
            v = (v << 4) | static_cast<uint64_t>(d);
        }
        return Value::Int64(static_cast<int64_t>(v));
    }
    // The point alone decides on a Double, whatever the suffix: 2.5f is the Double 2.5.
    if (text.find('.') != std::string_view::npos) {
        double d;
        if (!engine::NumberText::TryParseDouble(StripTypeQualifiers(text), d)) BadFormat();
        return Value::Double(d);
    }
    std::string_view digits = StripTypeQualifiers(text);
    size_t i = 0;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) ++i;
    if (i >= digits.size()) BadFormat();
    // With all characters known to be digits, a failed parse below can only mean that the number
    // is out of range, so it is reported as an overflow and not as a bad format.
    for (size_t k = i; k < digits.size(); ++k)
        if (digits[k] < '0' || digits[k] > '9') BadFormat();
    int64_t v;
    if (!engine::NumberText::TryParseInt64(digits, v))
        throw ReflectError(ErrorKind::Overflow, "Value was either too large or too small for an Int64.");
    return Value::Int64(v);
}

}  // namespace WexScript
