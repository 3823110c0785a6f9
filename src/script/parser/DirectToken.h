#pragma once
// One token of DirectLexer: everything a CommonToken with the same fields
// answers, in 40 bytes instead of 112 (a text's tokens are most of a parse's
// memory). Its text is read from the script's bytes when the text is ASCII,
// without the char stream's code-point copy and conversion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "antlr4-runtime.h"

namespace WexScript {

class ScriptCharStream;

// What all tokens of one text share.
struct DirectTokenOrigin {
    antlr4::TokenSource* lexer = nullptr;
    ScriptCharStream* chars = nullptr;
};

class DirectToken final : public antlr4::Token {
public:
    DirectToken(const DirectTokenOrigin* origin, std::size_t type, std::size_t channel, std::size_t start,
                std::size_t stop, std::size_t line, std::size_t column)
        : origin_(origin),
          start_(static_cast<std::int32_t>(start)),
          stop_(static_cast<std::int32_t>(stop)),
          line_(static_cast<std::uint32_t>(line)),
          column_(static_cast<std::uint32_t>(column)),
          type_(static_cast<std::int16_t>(type)),
          channel_(static_cast<std::uint16_t>(channel)) {}

    // Fields past these bounds do not fit (the lexer gives such a text up).
    static constexpr std::size_t MaxTextSize = INT32_MAX - 1;
    static constexpr std::size_t MaxType = INT16_MAX;

    std::string getText() const override;
    std::size_t getType() const override { return Widen(type_); }
    std::size_t getLine() const override { return line_; }
    std::size_t getCharPositionInLine() const override { return column_; }
    std::size_t getChannel() const override { return channel_; }
    std::size_t getTokenIndex() const override { return Widen(index_); }
    std::size_t getStartIndex() const override { return Widen(start_); }
    std::size_t getStopIndex() const override { return Widen(stop_); }
    antlr4::TokenSource* getTokenSource() const override { return origin_->lexer; }
    antlr4::CharStream* getInputStream() const override;
    // CommonToken's form, made by one.
    std::string toString() const override;

    void SetTokenIndex(std::size_t index) { index_ = static_cast<std::int32_t>(index); }

private:
    // -1 stands for the run time's "none" (EOF, an unset index, the stop of an empty token).
    template <class T>
    static std::size_t Widen(T v) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(v));
    }

    const DirectTokenOrigin* origin_;
    std::int32_t start_;
    std::int32_t stop_;
    std::uint32_t line_;
    std::uint32_t column_;
    std::int32_t index_ = -1;
    std::int16_t type_;
    std::uint16_t channel_;
};

}  // namespace WexScript
