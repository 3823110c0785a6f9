/*
 * Works out a token's text and printed form from its stored positions on each call. No text is
 * kept in the token, so the origin's char stream must still be alive then.
 */
#include "script/parser/DirectToken.h"

#include "script/parser/ScriptCharStream.h"

namespace WexScript {

antlr4::CharStream* DirectToken::getInputStream() const { return origin_->chars; }

std::string DirectToken::getText() const {
    // As CommonToken: the stream's characters, "<EOF>" past its end.
    const std::size_t start = getStartIndex();
    const std::size_t stop = getStopIndex();
    const std::optional<std::string_view> ascii = origin_->chars->Ascii();
    if (ascii) {
        // Stop is inclusive: 2 to 4 is three characters. A stored -1 widens to the largest size_t
        // and so fails the bounds test.
        if (start < ascii->size() && stop < ascii->size()) return std::string(ascii->substr(start, stop - start + 1));
        return "<EOF>";
    }
    const std::size_t n = origin_->chars->size();
    if (start < n && stop < n) return origin_->chars->getText(antlr4::misc::Interval(start, stop));
    return "<EOF>";
}

std::string DirectToken::toString() const {
    antlr4::CommonToken same({origin_->lexer, origin_->chars}, getType(), getChannel(), getStartIndex(),
                             getStopIndex());
    same.setLine(getLine());
    same.setCharPositionInLine(getCharPositionInLine());
    same.setTokenIndex(getTokenIndex());
    return same.toString();
}

}  // namespace WexScript
