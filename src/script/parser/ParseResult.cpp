#include "script/parser/ParseResult.h"

#include <new>
#include <utility>

#include "script/parser/BoundedPrediction.h"
#include "script/parser/ParseTreeDump.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {

ParseResult::~ParseResult() {
    // Members go in reverse order; spelled out because the order matters.
    tree_ = nullptr;
    nodes_.reset();
    parser_.reset();
    tokens_.reset();
    directTokens_.reset();
    lexer_.reset();
    chars_.reset();
}

ParseResult& ParseResult::operator=(ParseResult&& other) noexcept {
    if (this != &other) {
        this->~ParseResult();
        new (this) ParseResult(std::move(other));
    }
    return *this;
}

antlr4::CommonTokenStream* ParseResult::Tokens() const {
    if (tokens_ == nullptr && directTokens_ != nullptr) {
        auto stream = std::make_unique<DirectTokenStream>(directTokens_.get());
        stream->FillDirect();
        tokens_ = std::move(stream);
    }
    return tokens_.get();
}

CSharpParser* ParseResult::Parser() const {
    if (parser_ == nullptr && parserWanted_)
        parser_ = ScriptParse::MakeParser(Tokens(), BoundedPrediction::DefaultWorkBudget);
    return parser_.get();
}

std::size_t ParseResult::SyntaxErrorCount() const {
    // A direct parse had none.
    return parser_ ? parser_->getNumberOfSyntaxErrors() : 0;
}

std::string ParseResult::Dump(bool verbose) const {
    if (tree_ == nullptr || Parser() == nullptr) return {};
    return ParseTreeDump::Write(tree_, parser_->getRuleNames(), verbose);
}

}  // namespace WexScript
