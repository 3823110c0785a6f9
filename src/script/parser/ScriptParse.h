#pragma once
// The front end's door to the parser: lexes and parses one script text from
// one entry rule with the run time's default error strategy and its console
// error listener, and returns the tree together with everything that owns it.
// Never throws for any input: syntax errors become error nodes, and a failure
// of the parse itself (see ParseResult::Failed) is reported in the result.
#include <string_view>

#include "script/parser/EntryRule.h"
#include "script/parser/ParseResult.h"

namespace WexScript {

class ScriptParse {
public:
    // `extraListener`, when given, is attached beside the console listener
    // (tests count reports with it); it must outlive the call only.
    static ParseResult Parse(std::string_view utf8Text, EntryRule rule,
                             antlr4::ANTLRErrorListener* extraListener = nullptr);
};

// Shorthand for ScriptParse::Parse.
inline ParseResult ParseScript(std::string_view utf8Text, EntryRule rule = EntryRule::StatementList) {
    return ScriptParse::Parse(utf8Text, rule);
}

}  // namespace WexScript
