#pragma once
// The character stream a script is lexed from: the run time's in-memory
// stream, filled from UTF-8 text through Utf8Decoder, so malformed bytes
// become U+FFFD instead of aborting (the run time's own loader throws on them).
// An ASCII text is kept as its bytes and decoded only when something reads
// the stream itself: DirectLexer and its tokens read the bytes, so a text
// they take is never widened to 32-bit code points.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ANTLRInputStream.h"

namespace WexScript {

class ScriptCharStream : public antlr4::ANTLRInputStream {
public:
    explicit ScriptCharStream(std::string_view utf8Text);

    // The decoded text, one code point per character index.
    std::u32string_view CodePoints() {
        Decoded();
        return {_data.data(), _data.size()};
    }

    // The text's bytes when all are ASCII (a byte per character index).
    std::optional<std::string_view> Ascii() const {
        if (!ascii_) return std::nullopt;
        return std::string_view(bytes_);
    }

    // U+FFFD substitutions made while decoding the text.
    std::size_t ReplacedCount() const { return replaced_; }

    // Index (in code points) of the last "*/" in the text, -1 when there is none.
    std::ptrdiff_t LastCommentClose() const { return lastClose_; }

    // The stream's reads decode an ASCII text first.
    void consume() override;
    size_t LA(ssize_t i) override;
    size_t LT(ssize_t i) override;
    size_t size() override;
    void seek(size_t index) override;
    std::string getText(const antlr4::misc::Interval& interval) override;
    std::string toString() const override;

private:
    void Decoded() {
        if (ascii_ && !decoded_) Decode();
    }
    void Decode();

    bool ascii_ = false;
    bool decoded_ = false;
    std::string bytes_;  // the text, when ASCII
    std::size_t replaced_ = 0;
    std::ptrdiff_t lastClose_ = -1;
};

}  // namespace WexScript
