#pragma once
// The character stream a script is lexed from: the run time's in-memory
// stream, filled from UTF-8 text through Utf8Decoder, so malformed bytes
// become U+FFFD instead of aborting (the run time's own loader throws on them).
#include <string_view>

#include "ANTLRInputStream.h"

namespace WexScript {

class ScriptCharStream : public antlr4::ANTLRInputStream {
public:
    explicit ScriptCharStream(std::string_view utf8Text);

    // U+FFFD substitutions made while decoding the text.
    std::size_t ReplacedCount() const { return replaced_; }

private:
    std::size_t replaced_ = 0;
};

}  // namespace WexScript
