#pragma once
// Everything one parse made, kept together: the character stream, lexer,
// token stream and parser own the tree's tokens and nodes, so the tree (and
// anything read from it) is valid exactly while this result lives.
// Move-only; built by ParseScript.
#include <memory>
#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "CSharpParser.h"
#include "script/parser/DirectTokens.h"
#include "script/parser/NodeArena.h"
#include "script/parser/ScriptCharStream.h"
#include "script/parser/SyntaxErrorNode.h"

namespace WexScript {

class ParseResult {
public:
    ParseResult() = default;
    ParseResult(ParseResult&&) noexcept = default;
    // Releases what this held in the destructor's order first.
    ParseResult& operator=(ParseResult&& other) noexcept;
    ParseResult(const ParseResult&) = delete;
    ParseResult& operator=(const ParseResult&) = delete;
    ~ParseResult();

    // The entry rule's node; null when the parse failed.
    antlr4::ParserRuleContext* Tree() const { return tree_; }

    // True when the parse itself failed (nesting too deep, or an error outside
    // syntax recovery); syntax errors alone do not fail a parse.
    bool Failed() const { return failed_; }
    const std::string& FailureMessage() const { return failureMessage_; }

    // Error nodes of the tree in tree order, copied at parse time.
    const std::vector<SyntaxErrorNode>& ErrorNodes() const { return errorNodes_; }

    // Syntax errors reported to the error listeners (some leave no error node).
    std::size_t SyntaxErrorCount() const;

    // True when the text was parsed with full-context prediction: asked for,
    // or the fast first stage met a syntax error (see ScriptParse).
    bool UsedFullContext() const { return fullContext_; }

    // ParseTreeDump of the tree with the parser's rule names ("" when failed).
    std::string Dump(bool verbose = false) const;

    // After a direct parse both are made when first asked for (a compile
    // needs neither).
    CSharpParser* Parser() const;
    antlr4::CommonTokenStream* Tokens() const;

private:
    friend class ScriptParse;

    // Destroyed bottom-up: the parser before the stream it reads, and so on.
    std::unique_ptr<ScriptCharStream> chars_;
    std::unique_ptr<CSharpLexer> lexer_;
    std::unique_ptr<DirectTokenSource> directTokens_;  // storage of DirectLexer's tokens
    mutable std::unique_ptr<antlr4::CommonTokenStream> tokens_;
    mutable std::unique_ptr<CSharpParser> parser_;
    bool parserWanted_ = false;  // a direct parse: the parser is made when asked for
    std::unique_ptr<NodeArena> nodes_;  // the tree's nodes when DirectParser built it
    antlr4::ParserRuleContext* tree_ = nullptr;
    bool failed_ = false;
    bool fullContext_ = false;
    std::string failureMessage_;
    std::vector<SyntaxErrorNode> errorNodes_;
};

}  // namespace WexScript
