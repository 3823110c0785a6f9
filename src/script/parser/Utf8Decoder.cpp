#include "script/parser/Utf8Decoder.h"

namespace WexScript {

namespace {

// Lead byte -> sequence length and the allowed range of the second byte
// (the narrower ranges exclude overlongs, surrogates and > U+10FFFF).
struct LeadInfo {
    int length;  // 0: never valid as a lead byte
    unsigned char secondLow;
    unsigned char secondHigh;
};

LeadInfo Lead(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b < 0xF0) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b < 0xF4) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::u32string Utf8Decoder::Decode(std::string_view bytes, std::size_t* replaced) {
    // Every byte makes at most one code point, so the text's size is room
    // enough: written in place, without a capacity check per character.
    const std::size_t n = bytes.size();
    std::u32string out(n, U'\0');
    char32_t* w = out.data();
    std::size_t substitutions = 0;
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            *w++ = b0;
            ++i;
            continue;
        }
        const LeadInfo lead = Lead(b0);
        if (lead.length == 0) {
            *w++ = ReplacementCharacter;
            ++substitutions;
            ++i;
            continue;
        }
        char32_t cp = b0 & (0xFF >> (lead.length + 1));
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            if (j >= n) {
                complete = false;
                break;
            }
            const auto b = static_cast<unsigned char>(bytes[j]);
            const unsigned char low = k == 1 ? lead.secondLow : 0x80;
            const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
            if (b < low || b > high) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (complete) {
            *w++ = cp;
        } else {
            // The lead and the continuation bytes that fitted form one maximal
            // subpart; the byte that broke the sequence is looked at afresh.
            *w++ = ReplacementCharacter;
            ++substitutions;
        }
        i = j;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    if (replaced != nullptr) *replaced = substitutions;
    return out;
}

}  // namespace WexScript
