#include "script/parser/ScriptLexer.h"

#include "atn/LexerATNSimulator.h"

namespace WexScript {

ScriptLexer::ScriptLexer(ScriptCharStream* input) : CSharpLexer(input), lastCommentClose_(input->LastCommentClose()) {}

// The simulator is always the lexer's own (set in the generated constructor).
size_t ScriptLexer::getLine() const { return static_cast<antlr4::atn::LexerATNSimulator*>(_interpreter)->getLine(); }

size_t ScriptLexer::getCharPositionInLine() {
    return static_cast<antlr4::atn::LexerATNSimulator*>(_interpreter)->getCharPositionInLine();
}

std::unique_ptr<antlr4::Token> ScriptLexer::nextToken() {
    // "/*" at index i is a comment only with a "*/" starting at i + 2 or later.
    const bool unclosedComment = mode == DEFAULT_MODE && !hitEOF && _input->LA(1) == '/' && _input->LA(2) == '*' &&
                                 static_cast<std::ptrdiff_t>(_input->index()) + 2 > lastCommentClose_;
    if (!unclosedComment) return CSharpLexer::nextToken();
    // The only rule left that matches here is DIV ("/=" and "//" need another
    // second character): one character, default channel, no mode change.
    auto* simulator = getInterpreter<antlr4::atn::LexerATNSimulator>();
    token.reset();
    channel = antlr4::Token::DEFAULT_CHANNEL;
    tokenStartCharIndex = _input->index();
    tokenStartCharPositionInLine = simulator->getCharPositionInLine();
    tokenStartLine = simulator->getLine();
    type = DIV;
    simulator->consume(_input);
    emit();
    return std::move(token);
}

}  // namespace WexScript
