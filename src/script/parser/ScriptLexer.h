#pragma once
// The generated lexer with one shortcut that keeps lexing linear: a "/*"
// with no "*/" anywhere after it cannot become a comment, yet the generated
// automaton scans to the end of the text before it gives up and matches "/"
// alone - once per such "/*", so a text full of them lexes in quadratic time
// (a 100 KB script of them takes minutes). When no "*/" lies ahead, the "/"
// token is made at once, exactly as the automaton would make it; every other
// token comes from the generated lexer unchanged.
#include <memory>

#include "CSharpLexer.h"
#include "script/parser/ScriptCharStream.h"

namespace WexScript {

class ScriptLexer : public CSharpLexer {
public:
    // `input` must outlive the lexer.
    explicit ScriptLexer(ScriptCharStream* input);

    std::unique_ptr<antlr4::Token> nextToken() override;

    // As the run time's, without its cast of the simulator per call (every
    // token made asks twice).
    size_t getLine() const override;
    size_t getCharPositionInLine() override;

private:
    std::ptrdiff_t lastCommentClose_;
};

}  // namespace WexScript
