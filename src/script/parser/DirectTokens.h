#pragma once
// DirectLexer's tokens in blocks rather than one heap allocation each (a
// token costs about as much to allocate and free as to lex). They are
// DirectTokens, which answer what the generated lexer's CommonTokens would;
// DirectTokenSource hands them to a DirectTokenStream, the one stream that
// destroys them in place instead of deleting them. The stream must go before
// the source that holds their storage.
#include <cstddef>
#include <new>
#include <vector>

#include "antlr4-runtime.h"
#include "script/parser/ByteBlocks.h"
#include "script/parser/DefaultTokens.h"
#include "script/parser/DirectToken.h"
#include "script/parser/ScriptCharStream.h"

namespace WexScript {

class DirectTokenSource : public antlr4::TokenSource {
public:
    // `lexer` and `chars` are the tokens' source, as for the generated lexer's.
    DirectTokenSource(antlr4::TokenSource* lexer, ScriptCharStream* chars) : origin_{lexer, chars} {}
    DirectTokenSource(const DirectTokenSource&) = delete;
    DirectTokenSource& operator=(const DirectTokenSource&) = delete;
    ~DirectTokenSource() override { Clear(); }

    // Tokens off the default channel are then counted (token indexes stay
    // the stream's) but not made: for a reading that never looks at them.
    void SkipHidden() { skipHidden_ = true; }

    // A token with the fields CommonTokenFactory would give it (no copied
    // text), its index the one the stream gives it.
    // Inline: the lexer makes one per few characters.
    void Add(std::size_t type, std::size_t channel, std::size_t start, std::size_t stop, std::size_t line,
             std::size_t column) {
        if (skipHidden_ && channel != antlr4::Token::DEFAULT_CHANNEL) {
            ++index_;
            return;
        }
        auto* token = new (blocks_.Allocate(sizeof(DirectToken), alignof(DirectToken)))
            DirectToken(&origin_, type, channel, start, stop, line, column);
        token->SetTokenIndex(index_);  // as the stream numbers it
        if (channel == antlr4::Token::DEFAULT_CHANNEL) on_.Add(token, type, index_);
        if (!skipHidden_) made_.push_back(token);  // else every token made is in on_
        ++index_;
        if (type == antlr4::Token::EOF) on_.Pad();
    }
    // Ends the tokens not handed out yet and frees the storage.
    void Clear();

    // Where the tokens live, kept from one text to the next so that the
    // heap's fresh pages are not faulted in again for every text.
    struct Storage {
        ByteBlocks blocks;
        std::vector<antlr4::Token*> made;
        DefaultTokens on;
    };
    // Exchanges this source's storage (no token in it: before the first Add,
    // or after Empty) with `spare`.
    void SwapStorage(Storage& spare) noexcept;
    // Ends the tokens not handed out yet, keeping the storage when it holds
    // at most `keep` bytes (else frees it, as Clear).
    void Empty(std::size_t keep);
    // Every token made, in order (after TakeAll, the stream's tokens: read
    // them here rather than copying them out of the stream). Empty when
    // hidden tokens are skipped: OnDefault then holds every token made.
    const std::vector<antlr4::Token*>& Made() const { return made_; }
    // The default-channel ones, kept while they are made (padded once EOF is).
    const DefaultTokens& OnDefault() const { return on_; }
    void Reserve(std::size_t tokens, std::size_t onDefault) {
        if (!skipHidden_) made_.reserve(tokens);
        on_.Reserve(onDefault);
    }

    // Every token, now the caller's (a DirectTokenStream's) to destroy.
    const std::vector<antlr4::Token*>& TakeAll() {
        next_ = made_.size();
        return made_;
    }

    // Hands the tokens out in order (to a DirectTokenStream only).
    std::unique_ptr<antlr4::Token> nextToken() override;
    size_t getLine() const override;
    size_t getCharPositionInLine() override;
    antlr4::CharStream* getInputStream() override { return origin_.chars; }
    std::string getSourceName() override { return origin_.lexer->getSourceName(); }
    antlr4::TokenFactory<antlr4::CommonToken>* getTokenFactory() override {
        return origin_.lexer->getTokenFactory();
    }

private:
    DirectTokenOrigin origin_;
    ByteBlocks blocks_;
    std::vector<antlr4::Token*> made_;  // DirectTokens
    DefaultTokens on_;
    std::size_t index_ = 0;  // of the next token
    bool skipHidden_ = false;
    std::size_t next_ = 0;
};

class DirectTokenStream : public antlr4::CommonTokenStream {
public:
    explicit DirectTokenStream(DirectTokenSource* source) : antlr4::CommonTokenStream(source), source_(*source) {}
    ~DirectTokenStream() override;

    // Takes every token of the source: what fill() does, without its cast
    // of each token.
    void FillDirect();

private:
    DirectTokenSource& source_;
};

}  // namespace WexScript
