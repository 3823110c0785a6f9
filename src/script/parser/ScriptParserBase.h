#pragma once
// Base class of the generated CSharpParser: the run-time parser plus a count
// of the rule invocations currently open. Every rule is a C++ call, and
// prefix operators, assignment chains, "?:" chains, unbraced nested
// statements, lambdas and brackets all nest rules, so a hostile or broken
// script could otherwise exhaust the stack. Past MaxRuleDepth the next rule
// entry throws ParseDepthExceeded, which ends the parse as a failure.
#include <cstddef>

#include "antlr4-runtime.h"

namespace WexScript {

class ScriptParserBase : public antlr4::Parser {
public:
    // Open rule invocations allowed at once. One level of parentheses costs
    // about 17 rules, an assignment in a chain 2, a prefix operator 1; 3000
    // leaves room for ~170 levels of parentheses. Measured: even under
    // AddressSanitizer (larger frames) 2000 open rules fit in a 1 MB stack,
    // so 3000 is far inside the default 8 MB.
    static constexpr std::size_t MaxRuleDepth = 3000;

    explicit ScriptParserBase(antlr4::TokenStream* input) : antlr4::Parser(input) {}

    void enterRule(antlr4::ParserRuleContext* localctx, std::size_t state, std::size_t ruleIndex) override;
    // Parser::exitRule is not virtual; the generated rules call it unqualified
    // from CSharpParser, so this declaration is the one they reach.
    void exitRule();

    std::size_t RuleDepth() const { return ruleDepth_; }
    std::size_t MaxRuleDepthReached() const { return maxDepthReached_; }

private:
    std::size_t ruleDepth_ = 0;
    std::size_t maxDepthReached_ = 0;
};

}  // namespace WexScript
