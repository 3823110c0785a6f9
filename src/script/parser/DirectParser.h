#pragma once
// A recursive-descent reading of valid scripts that builds the very tree the
// generated parser builds - the same context classes, children, tokens, start
// and stop tokens and labels - without adaptive prediction, which is most of
// a warm parse's time.
//
// It follows one rule: at each choice it takes the first alternative the
// grammar lists unless the tokens ahead show that alternative cannot match
// (where two readings fit, the generated parser takes the first too). When
// the input turns out not to match its choice, or it meets anything it does
// not handle (rare forms, deep nesting, long runs whose prediction the
// generated parser bounds), it gives up and returns null; the caller then
// parses with the generated parser, so syntax errors, reports, recovery and
// every failure stay exactly the generated parser's. Each context records
// the invoking state the generated rules record (the automaton state of its
// call site), so the trees agree field for field.
#include <cstddef>
#include <functional>
#include <vector>

#include "CSharpParser.h"
#include "script/parser/DefaultTokens.h"
#include "script/parser/NodeArena.h"

namespace WexScript {

class DirectParser {
public:
    // Nested rule groups (an expression, a prefix operator, a statement, a
    // type) it follows before giving up; each costs the generated parser at
    // most ~25 rules, so its own depth bound is never reached from here.
    static constexpr std::size_t MaxNesting = 48;

    // The statement_list tree of `tokens` (the filled stream's tokens, every
    // channel, ending with EOF), or null when it gives up (`nodes` is then
    // empty again). The nodes live in `nodes`.
    static antlr4::ParserRuleContext* StatementList(NodeArena& nodes, const std::vector<antlr4::Token*>& tokens);
    // The same from the text's default-channel lists (DefaultTokens::Of
    // those tokens, or the direct lexer's), which must outlive the call.
    static antlr4::ParserRuleContext* StatementList(NodeArena& nodes, const DefaultTokens& on);

    // The same reading, one top-level statement at a time: `each` gets the
    // list (holding that statement only) and each statement's tree in turn,
    // which lives only during that call, so the whole tree never sits in
    // memory. False when it gives up, possibly after some were handed over.
    using StatementSink = std::function<void(antlr4::ParserRuleContext* list, antlr4::ParserRuleContext* statement)>;
    static bool EachStatement(NodeArena& nodes, const DefaultTokens& on, const StatementSink& each);
};

}  // namespace WexScript
