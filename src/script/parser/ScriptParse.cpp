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

namespace {

std::unique_ptr<CSharpParser> MakeParser(antlr4::CommonTokenStream* tokens, std::uint64_t budget) {
    auto parser = std::make_unique<CSharpParser>(tokens);
    auto* generated = parser->getInterpreter<antlr4::atn::ParserATNSimulator>();
    auto* bounded = new BoundedPrediction(parser.get(), *generated);
    bounded->SetBudget(budget);
    parser->setInterpreter(bounded);  // deletes `generated`; the parser deletes `bounded`
    return parser;
}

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

bool ScriptParse::TryDirect(ParseResult& result, std::uint64_t budget, const std::vector<antlr4::Token*>& tokens) {
    result.nodes_ = std::make_unique<NodeArena>();
    result.tree_ = DirectParser::StatementList(*result.nodes_, tokens);
    if (result.tree_ == nullptr) {
        result.nodes_.reset();
        return false;
    }
    // Rule names, counts and the like are still the parser's.
    result.parser_ = MakeParser(result.tokens_.get(), budget);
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
                auto stream = std::make_unique<DirectTokenStream>(result.directTokens_.get());
                stream->FillDirect();
                result.tokens_ = std::move(stream);
                // The stream's tokens, read where they were made (the stream's
                // getTokens() copies them all).
                const std::vector<antlr4::Token*>& tokens = result.directTokens_->Made();
                if (!NestingGuard::WithinLimit(tokens)) throw ParseDepthExceeded();
                if (TryDirect(result, budget, tokens)) return result;
                // The generated parser reads the generated lexer's tokens, as always.
                result.tokens_.reset();
                result.directTokens_.reset();
                direct = false;
            }
        }
        if (result.tokens_ == nullptr) {
            result.tokens_ = std::make_unique<antlr4::CommonTokenStream>(result.lexer_.get());
            result.tokens_->fill();
            const std::vector<antlr4::Token*> tokens = result.tokens_->getTokens();
            if (!NestingGuard::WithinLimit(tokens)) throw ParseDepthExceeded();
            if (direct && TryDirect(result, budget, tokens)) return result;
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
