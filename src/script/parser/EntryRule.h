#pragma once
// The three rules a script is parsed from (the compile options pick one).
namespace WexScript {

enum class EntryRule {
    StatementList,  // statement_list, the default
    Expression,     // expression
    Assignment,     // assignment
};

}  // namespace WexScript
