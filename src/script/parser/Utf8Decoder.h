#pragma once
// Decodes script text from UTF-8 to code points before lexing. Scripts arrive
// from downloaded configuration text, so malformed bytes are expected now and
// then: each maximal ill-formed subsequence becomes one U+FFFD (the Unicode
// "substitution of maximal subparts" practice) and decoding goes on. Overlong
// forms, surrogates (U+D800..U+DFFF) and values above U+10FFFF are ill-formed.
#include <cstddef>
#include <string>
#include <string_view>

namespace WexScript {

class Utf8Decoder {
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';

    // Never fails; `replaced`, when given, receives the number of U+FFFD
    // substitutions made (0 for well-formed input).
    static std::u32string Decode(std::string_view bytes, std::size_t* replaced = nullptr);
};

}  // namespace WexScript
