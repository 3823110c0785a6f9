#pragma once
// The front end's door to the parser: lexes and parses one script text from
// one entry rule with the run time's default error strategy and its console
// error listener, and returns the tree together with everything that owns it.
// Never throws for any input: syntax errors become error nodes, and a failure
// of the parse itself (see ParseResult::Failed) is reported in the result.
//
// Parsing runs in two stages. The first predicts with the fast strategy that
// ignores the parser's rule stack (SLL) and stops at the first syntax error,
// reporting nothing; where it succeeds its tree is the one full prediction
// gives. Only when it stops is the text parsed again with full-context
// prediction, the default error strategy and the listeners, so a script with
// errors gets exactly the reports and error nodes of a single full parse.
// Both stages share one prediction budget (BoundedPrediction).
//
// Before either, DirectParser reads the statement list of a valid script
// without prediction and builds the same tree; anything it does not take
// goes through the stages above as if it had not been tried. Its tokens come
// from DirectLexer where that takes the text (the same tokens); the stages
// always read the generated lexer's.
#include <cstdint>
#include <string_view>
#include <vector>

#include "script/parser/DefaultTokens.h"
#include "script/parser/DirectParser.h"
#include "script/parser/EntryRule.h"
#include "script/parser/ParseResult.h"

namespace WexScript {

enum class ParseStrategy {
    Direct,       // DirectParser first; two-stage when it gives up
    TwoStage,     // SLL first, full context only after a syntax error
    FullContext,  // full-context prediction from the start
};

class ScriptParse {
public:
    // `extraListener`, when given, is attached beside the console listener
    // (tests count reports with it); it must outlive the call only.
    static ParseResult Parse(std::string_view utf8Text, EntryRule rule,
                             antlr4::ANTLRErrorListener* extraListener = nullptr,
                             ParseStrategy strategy = ParseStrategy::Direct);

    // A statement-list text read by DirectParser one top-level statement at a
    // time, each handed to `each` (its tree lives only during the call), so a
    // large script's tree never sits in memory whole. False when that path
    // does not take the text (anything Parse would not read directly, or a
    // "using", whose building changes the context): the caller then forgets
    // what it made and calls Parse. An exception from `each` ends the handing
    // over, not the reading; it is rethrown once the whole text has read, as
    // it would come after a Parse.
    static bool ParseEach(std::string_view utf8Text, const DirectParser::StatementSink& each);

private:
    friend class ParseResult;
    static std::unique_ptr<CSharpParser> MakeParser(antlr4::CommonTokenStream* tokens, std::uint64_t budget);

    // DirectParser over the filled stream; false (and nothing kept) when it gives up.
    static bool TryDirect(ParseResult& result, const DefaultTokens& on);
};

// Shorthand for ScriptParse::Parse.
inline ParseResult ParseScript(std::string_view utf8Text, EntryRule rule = EntryRule::StatementList) {
    return ScriptParse::Parse(utf8Text, rule);
}

}  // namespace WexScript
