#include "script/parser/ScriptLexing.h"

#include "script/parser/ScriptCharStream.h"
#include "script/parser/ScriptLexer.h"

namespace WexScript {

std::vector<LexedToken> ScriptLexing::LexAll(std::string_view utf8Text, bool quiet) {
    ScriptCharStream chars(utf8Text);
    ScriptLexer lexer(&chars);
    if (quiet) lexer.removeErrorListeners();
    std::vector<LexedToken> out;
    for (;;) {
        std::unique_ptr<antlr4::Token> token = lexer.nextToken();
        const std::size_t type = token->getType();
        out.push_back({type, token->getText(), token->getChannel(), token->getLine(), out.size()});
        if (type == antlr4::Token::EOF) break;
    }
    return out;
}

}  // namespace WexScript
