#pragma once
// A hand-written scan of the common shapes of script text that makes exactly
// the generated lexer's tokens (types, channels, character ranges, lines and
// columns, no copied text), several times faster. It covers plain ASCII code:
// names and keywords, numbers, strings and characters with the usual escapes,
// comments, white space and operators. At anything else - a code point past
// ASCII outside strings, "#", "/**", an unclosed comment, a number glued to a
// member name or a large-number literal, a malformed literal - it gives up,
// and the text is lexed by the generated lexer as before.
#include <memory>
#include <vector>

#include "antlr4-runtime.h"
#include "script/parser/ScriptCharStream.h"

namespace WexScript {

class DirectLexer {
public:
    // Appends the tokens of `chars` to `out` (EOF last), made as `lexer`
    // would make them (their source is `lexer` and `chars`); false, with
    // `out` cleared, when it gives up. `chars` is not moved.
    static bool Lex(ScriptCharStream& chars, antlr4::TokenSource& lexer, std::vector<std::unique_ptr<antlr4::Token>>& out);
};

}  // namespace WexScript
