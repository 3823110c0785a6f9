#include "script/parser/ScriptCharStream.h"

#include "script/parser/Utf8Decoder.h"

namespace WexScript {

namespace {

bool AllAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

template <class Text>
std::ptrdiff_t LastClose(const Text& text) {
    for (std::size_t i = text.size(); i >= 2; --i) {
        if (text[i - 2] == '*' && text[i - 1] == '/') return static_cast<std::ptrdiff_t>(i - 2);
    }
    return -1;
}

}  // namespace

ScriptCharStream::ScriptCharStream(std::string_view utf8Text) {
    p = 0;
    if (AllAscii(utf8Text)) {
        // Decoding changes nothing but the width.
        ascii_ = true;
        bytes_.assign(utf8Text);
        lastClose_ = LastClose(bytes_);
        return;
    }
    _data = Utf8Decoder::Decode(utf8Text, &replaced_);
    lastClose_ = LastClose(_data);
}

void ScriptCharStream::Decode() {
    _data.assign(bytes_.begin(), bytes_.end());
    decoded_ = true;
}

void ScriptCharStream::consume() {
    Decoded();
    ANTLRInputStream::consume();
}

size_t ScriptCharStream::LA(ssize_t i) {
    Decoded();
    return ANTLRInputStream::LA(i);
}

size_t ScriptCharStream::LT(ssize_t i) {
    Decoded();
    return ANTLRInputStream::LT(i);
}

size_t ScriptCharStream::size() {
    if (ascii_) return bytes_.size();
    return ANTLRInputStream::size();
}

void ScriptCharStream::seek(size_t index) {
    Decoded();
    ANTLRInputStream::seek(index);
}

std::string ScriptCharStream::getText(const antlr4::misc::Interval& interval) {
    Decoded();
    return ANTLRInputStream::getText(interval);
}

std::string ScriptCharStream::toString() const {
    if (ascii_ && !decoded_) return bytes_;
    return ANTLRInputStream::toString();
}

}  // namespace WexScript
