#include "script/parser/ScriptParserBase.h"

#include "script/parser/ParseDepthExceeded.h"

namespace WexScript {

void ScriptParserBase::enterRule(antlr4::ParserRuleContext* localctx, std::size_t state, std::size_t ruleIndex) {
    // Checked before the run time makes the new context current, so an
    // unwinding parse leaves the parser's context stack consistent.
    if (ruleDepth_ >= MaxRuleDepth) throw ParseDepthExceeded();
    ++ruleDepth_;
    if (ruleDepth_ > maxDepthReached_) maxDepthReached_ = ruleDepth_;
    antlr4::Parser::enterRule(localctx, state, ruleIndex);
}

void ScriptParserBase::exitRule() {
    if (ruleDepth_ > 0) --ruleDepth_;
    antlr4::Parser::exitRule();
}

}  // namespace WexScript
