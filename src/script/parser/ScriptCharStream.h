#pragma once
// The character stream a script is lexed from: the run time's in-memory
// stream, filled from UTF-8 text through Utf8Decoder, so malformed bytes
// become U+FFFD instead of aborting (the run time's own loader throws on them).
#include <cstddef>
#include <string>
#include <string_view>

#include "ANTLRInputStream.h"

namespace WexScript {

class ScriptCharStream : public antlr4::ANTLRInputStream {
public:
    explicit ScriptCharStream(std::string_view utf8Text);

    // The decoded text, one code point per character index.
    std::u32string_view CodePoints() const { return {_data.data(), _data.size()}; }

    // U+FFFD substitutions made while decoding the text.
    std::size_t ReplacedCount() const { return replaced_; }

    // Index (in code points) of the last "*/" in the text, -1 when there is none.
    std::ptrdiff_t LastCommentClose() const { return lastClose_; }

private:
    std::size_t replaced_ = 0;
    std::ptrdiff_t lastClose_ = -1;
};

}  // namespace WexScript
