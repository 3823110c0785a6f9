/*
 * Expands a pattern in one left-to-right pass, copying plain bytes and replacing each item by its
 * argument. Helpers read the bounded integers inside an item and measure the argument for padding.
 * The first fault ends the call with a fresh result holding just an error, so text built up to
 * then is never returned.
 */
#include "services/CompositeFormat.h"

#include <cstdlib>

namespace Nivra {
namespace {

bool ParseInt(const std::string& text, long long& out) {
    // Blanks around the number are dropped, but one between the minus and the digits is refused: "
    // -5 " gives -5, "- 5" fails.
    size_t start = 0, end = text.size();
    while (start < end && text[start] == ' ') ++start;
    while (end > start && text[end - 1] == ' ') --end;
    if (start == end) return false;
    bool negative = false;
    if (text[start] == '-') {
        negative = true;
        ++start;
    }
    if (start == end) return false;
    long long value = 0;
    for (size_t i = start; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value cannot overflow however long the text is; 1000000
        // itself still passes.
        if (value > 1'000'000) return false;
    }
    out = negative ? -value : value;
    return true;
}

// Length in code points, so alignment counts letters, not bytes.
size_t CodePoints(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes C3 A9 and
    // counts as 1.
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

CompositeFormatResult CompositeFormat(const std::string& pattern, const std::vector<FormatArgument>& args) {
    CompositeFormatResult result;
    std::string& out = result.text;
    out.reserve(pattern.size());
    const size_t n = pattern.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return {"", "a \"}\" with no \"{\" at " + std::to_string(i)};
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string::npos) return {"", "a \"{\" with no \"}\" at " + std::to_string(i)};
        const std::string item = pattern.substr(i + 1, close - i - 1);
        if (item.find('{') != std::string::npos) return {"", "a \"{\" inside an item at " + std::to_string(i)};
        // The format is cut off before the comma is sought, so "{0:a,b}" has no alignment.
        const size_t colon = item.find(':');
        const std::string head = item.substr(0, colon);
        const size_t comma = head.find(',');
        long long index = 0, alignment = 0;
        // ParseInt accepts a minus, so negatives are refused here, before the cast to size_t would
        // turn them into huge numbers.
        if (!ParseInt(head.substr(0, comma), index) || index < 0)
            return {"", "\"{" + item + "}\" has no argument index"};
        if (static_cast<size_t>(index) >= args.size())
            return {"", "\"{" + item + "}\" names argument " + std::to_string(index) + " of " +
                            std::to_string(args.size())};
        if (comma != std::string::npos &&
            (!ParseInt(head.substr(comma + 1), alignment) || std::llabs(alignment) > kMaxCompositeAlignment))
            return {"", "\"{" + item + "}\" has a bad alignment"};
        const std::string value = args[static_cast<size_t>(index)].value_or("");
        const size_t width = static_cast<size_t>(std::llabs(alignment));
        const size_t length = CodePoints(value);
        // The comparison guards the unsigned subtraction, which would wrap for a value longer than
        // the width. With "abc", "{0,5}" gives two blanks then abc, and "{0,-5}" gives abc then
        // two blanks.
        const std::string pad = length < width ? std::string(width - length, ' ') : std::string();
        if (alignment > 0) out += pad;
        out += value;
        if (alignment < 0) out += pad;
        i = close;
    }
    return result;
}

}  // namespace Nivra
