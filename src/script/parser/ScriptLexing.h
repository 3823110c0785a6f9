#pragma once
// Lexes a whole script and copies out every token of every channel, in order,
// ending with the end-of-input token. For tools, tests and benchmarks; the
// parser reads the lexer through a token stream instead (ScriptParse.h).
#include <string_view>
#include <vector>

#include "script/parser/LexedToken.h"

namespace WexScript {

class ScriptLexing {
public:
    // `quiet` detaches the run time's console listener, which otherwise
    // prints unmatched characters (they are dropped either way).
    static std::vector<LexedToken> LexAll(std::string_view utf8Text, bool quiet = false);
};

}  // namespace WexScript
