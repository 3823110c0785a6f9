#include "script/parser/ParseResult.h"

#include <new>
#include <utility>

#include "script/parser/ParseTreeDump.h"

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

std::size_t ParseResult::SyntaxErrorCount() const {
    return parser_ ? parser_->getNumberOfSyntaxErrors() : 0;
}

std::string ParseResult::Dump(bool verbose) const {
    if (tree_ == nullptr || parser_ == nullptr) return {};
    return ParseTreeDump::Write(tree_, parser_->getRuleNames(), verbose);
}

}  // namespace WexScript
