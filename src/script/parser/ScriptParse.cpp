#include "script/parser/ScriptParse.h"

#include <exception>

#include "script/parser/ErrorNodeScan.h"
#include "script/parser/NestingGuard.h"
#include "script/parser/ParseDepthExceeded.h"
#include "script/parser/ScriptLexer.h"

namespace WexScript {

ParseResult ScriptParse::Parse(std::string_view utf8Text, EntryRule rule, antlr4::ANTLRErrorListener* extraListener) {
    ParseResult result;
    try {
        result.chars_ = std::make_unique<ScriptCharStream>(utf8Text);
        result.lexer_ = std::make_unique<ScriptLexer>(result.chars_.get());
        result.tokens_ = std::make_unique<antlr4::CommonTokenStream>(result.lexer_.get());
        result.parser_ = std::make_unique<CSharpParser>(result.tokens_.get());
        if (extraListener != nullptr) result.parser_->addErrorListener(extraListener);

        result.tokens_->fill();
        if (!NestingGuard::WithinLimit(result.tokens_->getTokens())) throw ParseDepthExceeded();

        CSharpParser& parser = *result.parser_;
        switch (rule) {
            case EntryRule::Expression: result.tree_ = parser.expression(); break;
            case EntryRule::Assignment: result.tree_ = parser.assignment(); break;
            case EntryRule::StatementList: result.tree_ = parser.statement_list(); break;
        }
        result.errorNodes_ = ErrorNodeScan::Collect(result.tree_);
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
