#include "script/parser/ScriptParse.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "script/parser/BoundedPrediction.h"
#include "script/parser/DirectLexer.h"
#include "script/parser/DirectParser.h"
#include "script/parser/ErrorNodeScan.h"
#include "script/parser/NestingGuard.h"
#include "script/parser/ParseDepthExceeded.h"
#include "script/parser/ScriptLexer.h"

namespace WexScript {

std::unique_ptr<CSharpParser> ScriptParse::MakeParser(antlr4::CommonTokenStream* tokens, std::uint64_t budget) {
    auto parser = std::make_unique<CSharpParser>(tokens);
    auto* generated = parser->getInterpreter<antlr4::atn::ParserATNSimulator>();
    auto* bounded = new BoundedPrediction(parser.get(), *generated);
    bounded->SetBudget(budget);
    parser->setInterpreter(bounded);  // deletes `generated`; the parser deletes `bounded`
    return parser;
}

namespace {

BoundedPrediction& Prediction(CSharpParser& parser) { return *parser.getInterpreter<BoundedPrediction>(); }

antlr4::ParserRuleContext* ParseRule(CSharpParser& parser, EntryRule rule) {
    switch (rule) {
        case EntryRule::Expression: return parser.expression();
        case EntryRule::Assignment: return parser.assignment();
        case EntryRule::StatementList: break;
    }
    return parser.statement_list();
}

}  // namespace

bool ScriptParse::TryDirect(ParseResult& result, const DefaultTokens& on) {
    result.nodes_ = std::make_unique<NodeArena>();
    result.tree_ = DirectParser::StatementList(*result.nodes_, on);
    if (result.tree_ == nullptr) {
        result.nodes_.reset();
        return false;
    }
    // Rule names, counts and the like are still the parser's, made when
    // asked for (with the whole budget: nothing was spent).
    result.parserWanted_ = true;
    return true;
}

namespace {

// The token storage of this thread's last statement-by-statement read, for
// the next one; a large script's is let go.
thread_local DirectTokenSource::Storage spareTokens;
constexpr std::size_t kSpareTokenBytes = 4 * 1024 * 1024;

// Lends the spare storage to `source` for its life and takes it back emptied.
class SpareTokens {
public:
    explicit SpareTokens(DirectTokenSource& source) : source_(source) { source_.SwapStorage(spareTokens); }
    ~SpareTokens() {
        source_.Empty(kSpareTokenBytes);
        source_.SwapStorage(spareTokens);
    }
    SpareTokens(const SpareTokens&) = delete;
    SpareTokens& operator=(const SpareTokens&) = delete;

private:
    DirectTokenSource& source_;
};

}  // namespace

bool ScriptParse::ParseEach(std::string_view utf8Text, const DirectParser::StatementSink& each) {
    std::exception_ptr failure;
    try {
        ScriptCharStream chars(utf8Text);
        ScriptLexer lexer(&chars);
        DirectTokenSource source(&lexer, &chars);
        const SpareTokens spare(source);
        source.SkipHidden();  // the reader and the builder read the default channel only
        if (!DirectLexer::Lex(chars, source)) return false;
        const DefaultTokens& on = source.OnDefault();
        if (!NestingGuard::WithinLimit(on)) return false;
        if (std::find(on.types.begin(), on.types.end(), CSharpParser::USING) != on.types.end()) return false;
        NodeArena nodes;
        const bool read = DirectParser::EachStatement(nodes, on, [&](antlr4::ParserRuleContext* list,
                                                                     antlr4::ParserRuleContext* statement) {
            if (failure) return;
            try {
                each(list, statement);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (!read) return false;
    } catch (...) {
        return false;
    }
    if (failure) std::rethrow_exception(failure);
    return true;
}

ParseResult ScriptParse::Parse(std::string_view utf8Text, EntryRule rule, antlr4::ANTLRErrorListener* extraListener,
                               ParseStrategy strategy) {
    ParseResult result;
    try {
        result.chars_ = std::make_unique<ScriptCharStream>(utf8Text);
        result.lexer_ = std::make_unique<ScriptLexer>(result.chars_.get());
        std::uint64_t budget = BoundedPrediction::DefaultWorkBudget;
        bool direct = strategy == ParseStrategy::Direct && rule == EntryRule::StatementList;
        if (direct) {
            result.directTokens_ = std::make_unique<DirectTokenSource>(result.lexer_.get(), result.chars_.get());
            if (!DirectLexer::Lex(*result.chars_, *result.directTokens_)) {
                result.directTokens_.reset();
            } else {
                // The stream over these tokens is made when Tokens() is first
                // asked for; its default-channel tokens were listed as they were made.
                const DefaultTokens& on = result.directTokens_->OnDefault();
                if (!NestingGuard::WithinLimit(on)) throw ParseDepthExceeded();
                if (TryDirect(result, on)) return result;
                // The generated parser reads the generated lexer's tokens, as always.
                result.directTokens_.reset();
                direct = false;
            }
        }
        if (result.tokens_ == nullptr) {
            result.tokens_ = std::make_unique<antlr4::CommonTokenStream>(result.lexer_.get());
            result.tokens_->fill();
            const std::vector<antlr4::Token*> tokens = result.tokens_->getTokens();
            if (direct) {
                const DefaultTokens on = DefaultTokens::Of(tokens);
                if (!NestingGuard::WithinLimit(on)) throw ParseDepthExceeded();
                if (TryDirect(result, on)) return result;
            } else if (!NestingGuard::WithinLimit(tokens)) {
                throw ParseDepthExceeded();
            }
        }
        if (strategy != ParseStrategy::FullContext) {
            result.parser_ = MakeParser(result.tokens_.get(), budget);
            CSharpParser& parser = *result.parser_;
            parser.removeErrorListeners();
            parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
            Prediction(parser).setPredictionMode(antlr4::atn::PredictionMode::SLL);
            try {
                result.tree_ = ParseRule(parser, rule);
            } catch (const antlr4::ParseCancellationException&) {
                // A syntax error, or a decision SLL cannot make: parse again in full.
                budget -= std::min(budget, Prediction(parser).WorkDone());
                result.tree_ = nullptr;
                result.parser_.reset();
                result.tokens_->seek(0);
                result.fullContext_ = true;
            }
        }
        if (result.parser_ == nullptr) {
            result.parser_ = MakeParser(result.tokens_.get(), budget);
            if (extraListener != nullptr) result.parser_->addErrorListener(extraListener);
            result.fullContext_ = true;
            result.tree_ = ParseRule(*result.parser_, rule);
        }
        // Error nodes come only from recovering after a reported error, so a
        // parse without reports has none (and a large tree is not walked).
        if (result.parser_->getNumberOfSyntaxErrors() > 0) result.errorNodes_ = ErrorNodeScan::Collect(result.tree_);
    } catch (const std::exception& e) {
        result.tree_ = nullptr;
        result.errorNodes_.clear();
        result.failed_ = true;
        result.failureMessage_ = e.what();
    } catch (...) {
        result.tree_ = nullptr;
        result.errorNodes_.clear();
        result.failed_ = true;
        result.failureMessage_ = "unknown parse failure";
    }
    if (extraListener != nullptr && result.parser_) result.parser_->removeErrorListener(extraListener);
    return result;
}

}  // namespace WexScript
