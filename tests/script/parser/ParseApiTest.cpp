// The front-end-facing parse API: ownership of the tree, the dump format and
// the generated visitor's default behaviour.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CSharpParserBaseVisitor.h"
#include "script/parser/ParseTreeDump.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

// The move must hand over the same nodes, not a copy, so that a tree pointer taken earlier still
// works. Reading the text and the start token afterwards shows that the tokens behind the nodes
// came along. The text has no blanks because hidden tokens are not part of the tree.
TEST(ParseApi, MovedResultKeepsItsTree) {
    ParseResult first = ParseScript("x = 1; y = 2;");
    antlr4::ParserRuleContext* tree = first.Tree();
    ParseResult moved = std::move(first);
    EXPECT_EQ(moved.Tree(), tree);
    EXPECT_EQ(moved.Tree()->getText(), "x=1;y=2;");
    EXPECT_EQ(moved.Tree()->start->getLine(), 1u);
}

// One bad byte sits inside a string literal and the other directly after a name, so both a token's
// content and the space between tokens are covered.
TEST(ParseApi, MalformedUtf8ParsesWithoutFailing) {
    const ParseResult result = ParseScript("x = \"caf\xC3\";\ny\x80 = 2;");
    EXPECT_FALSE(result.Failed());
    ASSERT_NE(result.Tree(), nullptr);
}

// The missing ";" after 1 is filled in by error recovery and shown as a placeholder, and parsing
// goes on with y.
TEST(ParseApi, DumpStepsIndentOnlyUnderBranchingNodes) {
    const ParseResult result = ParseScript("x = 1 y = 2;");
    EXPECT_EQ(result.Dump(),
              "statement_list\n"
              "    simple_embedded_statement\n"
              "        assignment\n"
              "            x\n"
              "            =\n"
              "            1\n"
              "        <missing ';'>\n"
              "    simple_embedded_statement\n"
              "        assignment\n"
              "            y\n"
              "            =\n"
              "            2\n"
              "        ;\n");
    const ParseResult one = ParseScript("f;");
    // With true, the chain of single-child rules is written out, all at one indent; the default
    // form keeps only its last node. Indent grows by four under a node with several children, here
    // the expression and the ";".
    EXPECT_EQ(one.Dump(true),
              "statement_list\n"
              "statement\n"
              "embedded_statement\n"
              "simple_embedded_statement\n"
              "    expression\n"
              "    non_assignment_expression\n"
              "    conditional_expression\n"
              "    null_coalescing_expression\n"
              "    conditional_or_expression\n"
              "    conditional_and_expression\n"
              "    inclusive_or_expression\n"
              "    exclusive_or_expression\n"
              "    and_expression\n"
              "    equality_expression\n"
              "    relational_expression\n"
              "    shift_expression\n"
              "    additive_expression\n"
              "    multiplicative_expression\n"
              "    unary_expression\n"
              "    primary_expression\n"
              "    primary_expression_start\n"
              "    identifier\n"
              "    f\n"
              "    ;\n");
    // The last argument is the starting indent: the root is at 2 and its children are at 6.
    EXPECT_EQ(ParseTreeDump::Write(one.Tree(), one.Parser()->getRuleNames(), false, 2), "  simple_embedded_statement\n      f\n      ;\n");
    EXPECT_EQ(ParseTreeDump::Write(nullptr, one.Parser()->getRuleNames()), "");
}

// Overrides a single method, so a 7 seen at a parent node can only have been passed up by the
// default methods.
class BlockIsSeven : public CSharpParserBaseVisitor {
public:
    antlrcpp::Any visitBlock(CSharpParser::BlockContext*) override { return 7; }
};

// Derives from the run time's base and not from the generated visitor, so the tree's nodes find no
// rule methods to call and fall back to visiting their children.
class CountingTerminals : public antlr4::tree::AbstractParseTreeVisitor {
public:
    antlrcpp::Any visitTerminal(antlr4::tree::TerminalNode*) override {
        ++terminals;
        return nullptr;
    }
    antlrcpp::Any visitErrorNode(antlr4::tree::ErrorNode*) override { return nullptr; }
    int terminals = 0;
};

TEST(ParseApi, BaseVisitorReturnsTheLastChildsResult) {
    const ParseResult statement = ParseScript("x = 1;");
    CSharpParserBaseVisitor plain;
    EXPECT_TRUE(plain.visit(statement.Tree()).isNull());  // last child is the ";" token

    const ParseResult block = ParseScript("{ }");
    BlockIsSeven seven;
    // Goes from the statement list through its statement to the embedded statement, whose only
    // child is the block. The cast below confirms the path, which depends on the grammar's
    // nesting.
    antlr4::tree::ParseTree* embedded = block.Tree()->children[0]->children[0];
    ASSERT_NE(dynamic_cast<CSharpParser::Embedded_statementContext*>(embedded), nullptr);
    antlrcpp::Any result = seven.visit(embedded);
    // Must be fatal: as<int>() on another type throws.
    ASSERT_TRUE(result.is<int>());
    EXPECT_EQ(result.as<int>(), 7);
    EXPECT_TRUE(plain.visit(embedded).isNull());
}

TEST(ParseApi, ForeignVisitorVisitsChildren) {
    const ParseResult result = ParseScript("x = 1;");
    CountingTerminals counter;
    counter.visit(result.Tree());
    // The four are x, =, 1 and ";"; the end of input is not a node in this tree.
    EXPECT_EQ(counter.terminals, 4);
}

}  // namespace
}  // namespace WexScript
