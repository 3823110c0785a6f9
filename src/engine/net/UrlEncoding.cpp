/*
 * Percent-encodes and decodes byte strings and uses the encoder to add query fields to an address.
 * The functions keep no state and build their result in a fresh string. Bytes are handled singly,
 * so UTF-8 sequences are neither checked nor kept together.
 */
#include "engine/net/UrlEncoding.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UrlEncoding::PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The unsigned type matters: with a negative char, c >> 4 would index before kHex. Byte 0xE9
    // becomes "%E9".
    for (unsigned char c : value) {
        if (IsUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

bool UrlEncoding::PercentDecode(std::string_view text, std::string& out) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // The bounds tests turn a cut-off escape into -1: "%4" at the end has hi 4, lo -1 and
        // fails. "%2F" gives 2 * 16 + 15 = 47, a slash.
        int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        decoded.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    out = std::move(decoded);
    return true;
}

std::string UrlEncoding::AppendQuery(std::string_view url, std::string_view name, std::string_view value) {
    // The fragment is split off first, so a "?" inside it isn't taken for a query. Adding b = "c
    // d" to "/p?a=1#top" gives "/p?a=1&b=c%20d#top".
    size_t hash = url.find('#');
    std::string_view head = url.substr(0, hash);
    std::string_view fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
    std::string out(head);
    if (head.find('?') == std::string_view::npos)
        out.push_back('?');
    else if (!head.empty() && head.back() != '?' && head.back() != '&')
        out.push_back('&');
    out += PercentEncode(name);
    out.push_back('=');
    out += PercentEncode(value);
    out += fragment;
    return out;
}

}  // namespace engine
