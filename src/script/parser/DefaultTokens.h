#pragma once
// A text's default-channel tokens as the nesting guard and DirectParser read
// them: the tokens, their types and their stream indexes side by side. The
// direct lexer fills them as it makes the tokens, so neither reader walks
// the hidden tokens (most of a text's tokens) again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "antlr4-runtime.h"

namespace WexScript {

struct DefaultTokens {
    // Lookahead past the end reads EOF (and no index).
    static constexpr std::size_t Padding = 4;
    static constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

    // Types and indexes in 32 bits (-1 for EOF and NoIndex): a text's tokens
    // are most of what a read holds, so each byte counts.
    std::vector<antlr4::Token*> tokens;  // EOF last
    std::vector<std::int32_t> types;     // then Padding EOFs
    std::vector<std::int32_t> indexes;   // stream indexes (every channel counts), then Padding NoIndex

    static std::size_t Widen(std::int32_t v) { return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(v)); }

    // Those of a filled stream's tokens (every channel, EOF last).
    static DefaultTokens Of(const std::vector<antlr4::Token*>& all);

    void Reserve(std::size_t n) {
        tokens.reserve(n);
        types.reserve(n + Padding);
        indexes.reserve(n + Padding);
    }
    void Add(antlr4::Token* token, std::size_t type, std::size_t index) {
        tokens.push_back(token);
        types.push_back(static_cast<std::int32_t>(type));
        indexes.push_back(static_cast<std::int32_t>(index));
    }
    // After the last Add.
    void Pad() {
        types.insert(types.end(), Padding, -1);
        indexes.insert(indexes.end(), Padding, -1);
    }
    void Clear() {
        tokens.clear();
        types.clear();
        indexes.clear();
    }
    // The types the nesting guard reads: all but the final EOF and the padding.
    std::size_t GuardedCount() const {
        return tokens.empty() || Widen(types[tokens.size() - 1]) != antlr4::Token::EOF ? tokens.size()
                                                                                       : tokens.size() - 1;
    }
};

inline DefaultTokens DefaultTokens::Of(const std::vector<antlr4::Token*>& all) {
    DefaultTokens on;
    on.Reserve(all.size());
    for (antlr4::Token* t : all) {
        if (t->getChannel() == antlr4::Token::DEFAULT_CHANNEL) on.Add(t, t->getType(), t->getTokenIndex());
    }
    on.Pad();
    return on;
}

}  // namespace WexScript
