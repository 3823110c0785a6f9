// Error recovery as the front end sees it: the error nodes left in the tree
// (text and line, in tree order), the reports that reached the listeners, and
// what the entry rule leaves unparsed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "script/parser/ScriptParse.h"

namespace WexScript {

// Runs short broken texts through a chosen entry rule and compares the error nodes, the number of
// reports and the text that ended up in the tree. The table test covers errors that recovery
// repairs or skips, while the tail test covers input the entry rule simply stops before, without
// an error. This printer makes a mismatch readable; it stands outside the unnamed namespace so
// that GoogleTest finds it by argument-dependent lookup.
void PrintTo(const SyntaxErrorNode& node, std::ostream* os) { *os << "{\"" << node.text << "\", " << node.line << "}"; }

namespace {

// Nodes and reports are separate expectations because neither follows from the other: skipping all
// of ") ) x = 1;" leaves six nodes under one report, while "f(x)" read as an assignment gives one
// report and no node.
struct RecoveryCase {
    const char* name;
    const char* text;
    EntryRule rule;
    std::vector<SyntaxErrorNode> errorNodes;
    std::size_t reports;
};

TEST(ParserRecovery, ErrorNodesAndReports) {
    const std::vector<RecoveryCase> cases = {
        {"extra token before a statement is deleted", ") x = 1;", EntryRule::StatementList, {{")", 1}}, 1},
        {"missing semicolon is conjured at the next token's line", "x = 1\ny = 2;", EntryRule::StatementList,
         {{"<missing ';'>", 2}}, 1},
        {"missing semicolon at the end takes the previous token's line", "x =\n 1\n\n", EntryRule::StatementList,
         {{"<missing ';'>", 2}}, 1},
        {"no statement can start: the rest is skipped", ") ) x = 1;", EntryRule::StatementList,
         {{")", 1}, {")", 1}, {"x", 1}, {"=", 1}, {"1", 1}, {";", 1}}, 1},
        {"directive as the first token", "#if A\ny = 2;", EntryRule::StatementList, {{"#", 1}}, 1},
        {"huge number literal is a syntax error", "a = 1;\nb = 1.5#3;\nc = 2;", EntryRule::StatementList,
         {{"<missing ';'>", 2}, {"b", 2}, {"=", 2}, {"1.5#3", 2}}, 1},
        {"resynchronisation inside an expression", "x = (1 + ;\ny = 2;", EntryRule::StatementList,
         {{"<missing ';'>", 1}, {"(", 1}, {"<missing ';'>", 1}, {";", 1}, {"=", 2}}, 3},
        {"declaration as the body of an if", "if (a) int x = 1;", EntryRule::StatementList,
         {{"<missing ';'>", 1}}, 1},
        {"assignment entry on a call", "f(x)", EntryRule::Assignment, {}, 1},
        {"assignment entry on a comparison", "a == b", EntryRule::Assignment, {{"==", 1}}, 1},
        {"expression entry accepts both", "f(x)", EntryRule::Expression, {}, 0},
        {"switch section needs a statement", "switch (v) { case 1: }", EntryRule::StatementList, {}, 1},
        {"untyped lambda parameters", "f = (a, b) => a + b;", EntryRule::StatementList,
         {{"<missing ';'>", 1}, {"(", 1}, {"<missing ';'>", 1}, {"a", 1}, {",", 1}, {"b", 1}, {")", 1}, {"=", 1},
          {">", 1}},
         1},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseResult result = ScriptParse::Parse(c.text, c.rule);
        // Failed() stays false for ordinary syntax errors, so a recovered script still has a tree
        // to examine.
        ASSERT_FALSE(result.Failed()) << result.FailureMessage();
        ASSERT_NE(result.Tree(), nullptr);
        // Compares whole vectors, so order, text and line must all match.
        EXPECT_EQ(result.ErrorNodes(), c.errorNodes);
        EXPECT_EQ(result.SyntaxErrorCount(), c.reports);
    }
}

// A statement list needs at least one statement, so a text without any is an error; the entry rule
// still returns its node, childless and carrying the exception.
TEST(ParserRecovery, ScriptOfOnlyCommentsRecordsAnErrorAndNoNode) {
    const ParseResult result = ParseScript("// nothing here\n/* at all */");
    ASSERT_NE(result.Tree(), nullptr);
    EXPECT_EQ(result.Tree()->getRuleIndex(), CSharpParser::RuleStatement_list);
    EXPECT_TRUE(result.Tree()->children.empty());
    EXPECT_NE(result.Tree()->exception, nullptr);
    EXPECT_TRUE(result.ErrorNodes().empty());
    EXPECT_EQ(result.SyntaxErrorCount(), 1u);
    EXPECT_EQ(result.Tree()->getText(), "");
}

// The entry rules do not demand the end of the input. In "a + 1 b" the expression ends after "1",
// and "b" is left over without a report, so a zero error count does not prove that the whole text
// was read.
TEST(ParserRecovery, TopLevelTokensThatCannotStartAStatementEndTheScript) {
    struct TailCase {
        const char* text;
        EntryRule rule;
        // Written without spaces, because the tree's text joins its tokens and leaves out the
        // whitespace between them.
        const char* parsedText;
    };
    const std::vector<TailCase> cases = {
        {"x = 1; } y = 2;", EntryRule::StatementList, "x=1;"},
        {"x = 1;\n#if A\ny = 2;", EntryRule::StatementList, "x=1;"},
        {"x = 1; ) y = 2;", EntryRule::StatementList, "x=1;"},
        {"x = 1; else y = 2;", EntryRule::StatementList, "x=1;"},
        {"a = 1; b = 2;", EntryRule::Assignment, "a=1"},
        {"a + 1 b", EntryRule::Expression, "a+1"},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult result = ScriptParse::Parse(c.text, c.rule);
        EXPECT_EQ(result.SyntaxErrorCount(), 0u);
        EXPECT_TRUE(result.ErrorNodes().empty());
        EXPECT_EQ(result.Tree()->getText(), c.parsedText);
    }
}

TEST(ParserRecovery, ErrorNodesOutliveNothingButAreCopies) {
    // Declared outside the inner block so that it is read after the parse result is destroyed; a
    // node that pointed into the result's storage would dangle by then.
    std::vector<SyntaxErrorNode> copied;
    {
        const ParseResult result = ParseScript(") x = 1;");
        copied = result.ErrorNodes();
    }
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].text, ")");
}

}  // namespace
}  // namespace WexScript
