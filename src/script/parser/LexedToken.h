#pragma once
// A token copied out of the token stream: owns its text, so it stays valid
// after the lexer and its streams are gone.
#include <cstddef>
#include <string>

namespace WexScript {

struct LexedToken {
    std::size_t type = 0;
    std::string text;
    std::size_t channel = 0;
    std::size_t line = 0;
    std::size_t tokenIndex = 0;

    bool operator==(const LexedToken&) const = default;
};

}  // namespace WexScript
