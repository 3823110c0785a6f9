#include "script/parser/DirectTokens.h"

#include <new>
#include <stdexcept>

namespace WexScript {

// The tokens are not destroyed one by one: a DirectToken holds nothing to
// release (its destructor and its base's do nothing), and walking them all
// again at the end of a read costs as much as a pass over the text.
void DirectTokenSource::Clear() {
    made_.clear();
    on_.Clear();
    next_ = 0;
    index_ = 0;
    blocks_.Clear();
}

void DirectTokenSource::SwapStorage(Storage& spare) noexcept {
    blocks_.Swap(spare.blocks);
    made_.swap(spare.made);
    std::swap(on_, spare.on);
}

void DirectTokenSource::Empty(std::size_t keep) {
    const std::size_t held = blocks_.Held() + made_.capacity() * sizeof(antlr4::Token*) +
                             on_.tokens.capacity() * sizeof(antlr4::Token*) +
                             (on_.types.capacity() + on_.indexes.capacity()) * sizeof(std::int32_t);
    if (held > keep) {
        Clear();
        std::vector<antlr4::Token*>().swap(made_);
        on_ = DefaultTokens();
        return;
    }
    made_.clear();
    on_.Clear();
    next_ = 0;
    index_ = 0;
    blocks_.Rewind({});
}

std::unique_ptr<antlr4::Token> DirectTokenSource::nextToken() {
    // The stream stops at the end-of-input token, which is always last.
    if (next_ >= made_.size()) throw std::logic_error("no token past the end of the input");
    return std::unique_ptr<antlr4::Token>(made_[next_++]);
}

size_t DirectTokenSource::getLine() const { return made_.empty() ? 1 : made_.back()->getLine(); }

size_t DirectTokenSource::getCharPositionInLine() {
    return made_.empty() ? 0 : made_.back()->getCharPositionInLine();
}

void DirectTokenStream::FillDirect() {
    const std::vector<antlr4::Token*>& tokens = source_.TakeAll();
    _tokens.reserve(_tokens.size() + tokens.size());
    for (antlr4::Token* token : tokens) {
        static_cast<DirectToken*>(token)->SetTokenIndex(_tokens.size());
        _tokens.emplace_back(token);
    }
    _fetchedEOF = true;
    fill();  // sets the stream's position as after a fill
}

DirectTokenStream::~DirectTokenStream() {
    for (std::unique_ptr<antlr4::Token>& token : _tokens) {
        if (token == nullptr) continue;
        token->~Token();
        (void)token.release();  // its storage belongs to the source's blocks
    }
}

}  // namespace WexScript
