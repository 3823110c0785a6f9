#pragma once
// A hand-written scan of the common shapes of script text that makes exactly
// the generated lexer's tokens (types, channels, character ranges, lines and
// columns, no copied text), several times faster. It covers plain ASCII code:
// names and keywords, numbers, strings and characters with the usual escapes,
// comments, white space and operators. At anything else - a code point past
// ASCII outside strings, "#", "/**", an unclosed comment, a number glued to a
// member name or a large-number literal, a malformed literal - it gives up,
// and the text is lexed by the generated lexer as before.
#include "script/parser/DirectTokens.h"
#include "script/parser/ScriptCharStream.h"

namespace WexScript {

class DirectLexer {
public:
    // Adds the tokens of `chars` to `out` (EOF last), made as the generated
    // lexer would make them; false, with `out` cleared, when it gives up.
    // `chars` is not moved.
    static bool Lex(ScriptCharStream& chars, DirectTokenSource& out);
};

}  // namespace WexScript
