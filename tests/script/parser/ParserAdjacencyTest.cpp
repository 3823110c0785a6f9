// The two-token operators "=>", ">>" and ">>=": matched as two tokens, then
// checked to touch. A gap is reported (counted here by an extra listener) and
// the tree is the same as for the touching form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

// Parses pairs of texts that differ only by a gap inside a two-token operator, and compares the
// reports and the dumped trees. The listener turns syntax errors into strings that the tests count
// and search. Other tests parse nested type arguments, where a gap between closing brackets is
// allowed, and walk a tree to inspect the node of a split shift. The last one calls the parser's
// predicates directly on hand-made contexts, without parsing an operator at all.
class CountingErrorListener : public antlr4::BaseErrorListener {
public:
    void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t, const std::string& msg,
                     std::exception_ptr) override {
        messages.push_back(std::to_string(line) + ": " + msg);
    }
    std::vector<std::string> messages;
};

// Both texts must yield the same dump, so they may differ only in what stands between the
// operator's two tokens.
struct AdjacencyCase {
    const char* touching;
    const char* apart;
    EntryRule rule;
};

TEST(ParserAdjacency, GapIsReportedAndTheTreeIsUnchanged) {
    const std::vector<AdjacencyCase> cases = {
        {"a >>= 2;", "a > >= 2;", EntryRule::StatementList},
        {"a = b >> 2;", "a = b > > 2;", EntryRule::StatementList},
        {"a = b >> 2;", "a = b >/*c*/> 2;", EntryRule::StatementList},
        {"f = (int a) => a;", "f = (int a) = > a;", EntryRule::StatementList},
        {"x => x", "x = > x", EntryRule::Expression},
        {"int Twice(int x) => x * 2;", "int Twice(int x) = > x * 2;", EntryRule::StatementList},
        {"a >>= 2", "a >\t>= 2", EntryRule::Assignment},
    };
    for (const AdjacencyCase& c : cases) {
        SCOPED_TRACE(c.apart);
        CountingErrorListener touchingListener;
        const ParseResult touching = ScriptParse::Parse(c.touching, c.rule, &touchingListener);
        EXPECT_TRUE(touchingListener.messages.empty());

        // A second listener keeps the counts apart: the touching form must give no message and the
        // gapped form exactly one.
        CountingErrorListener apartListener;
        const ParseResult apart = ScriptParse::Parse(c.apart, c.rule, &apartListener);
        // Stops the test here on a wrong count, since the next check indexes the first message.
        ASSERT_EQ(apartListener.messages.size(), 1u);
        // The report quotes the predicate's own text, so rewording the predicate in the grammar
        // breaks this check.
        EXPECT_NE(apartListener.messages[0].find("$first.index + 1 == $second.index"), std::string::npos)
            << apartListener.messages[0];
        EXPECT_TRUE(apart.ErrorNodes().empty());
        EXPECT_EQ(apart.Dump(), touching.Dump());
    }
}

// Here the two closing brackets end two type argument lists and are not a shift operator, so the
// spaced and the touching form both pass without a report.
TEST(ParserAdjacency, NestedTypeArgumentsAreNotChecked) {
    CountingErrorListener listener;
    const ParseResult result = ScriptParse::Parse("List<List<int> > x; List<List<int>> y;", EntryRule::StatementList,
                                                  &listener);
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_EQ(result.Tree()->children.size(), 2u);
}

TEST(ParserAdjacency, NodesKeepBothTokens) {
    const ParseResult result = ParseScript("a = b > > 2;");
    auto* tree = result.Tree();
    // Find the right_shift node and check its labelled tokens.
    std::vector<antlr4::tree::ParseTree*> stack{tree};
    CSharpParser::Right_shiftContext* shift = nullptr;
    // Depth-first search with an explicit stack; it ends at the first match, or with a null shift
    // once the stack runs dry.
    while (!stack.empty() && shift == nullptr) {
        antlr4::tree::ParseTree* node = stack.back();
        stack.pop_back();
        shift = dynamic_cast<CSharpParser::Right_shiftContext*>(node);
        for (auto* child : node->children) stack.push_back(child);
    }
    ASSERT_NE(shift, nullptr);
    ASSERT_NE(shift->first, nullptr);
    ASSERT_NE(shift->second, nullptr);
    // The space is a token with an index of its own: if the first bracket is at index n, the space
    // is n + 1 and the second bracket n + 2.
    EXPECT_EQ(shift->first->getTokenIndex() + 2, shift->second->getTokenIndex());
    EXPECT_EQ(shift->getText(), ">>");
    // The failed check leaves its exception on the node, although both tokens were matched and
    // kept.
    EXPECT_NE(shift->exception, nullptr);
}

TEST(ParserAdjacency, PredicatesAnswerOnlyForTheirOwnIndex) {
    ParseResult result = ParseScript("x;");
    CSharpParser& parser = *result.Parser();
    // Contexts built by hand have no parent and no tokens set, which lets the predicates run
    // without any matched text.
    CSharpParser::Right_arrowContext arrow(nullptr, 0);
    CSharpParser::Right_shiftContext shift(nullptr, 0);
    CSharpParser::Right_shift_assignmentContext shiftAssign(nullptr, 0);
    // Absent tokens count as index 0, so 0 + 1 == 0 fails the own predicate.
    EXPECT_FALSE(parser.sempred(&arrow, CSharpParser::RuleRight_arrow, 0));
    // Index 0 belongs to the arrow, 1 to the shift and 2 to the shift assignment; an index that is
    // not the rule's own answers true.
    EXPECT_TRUE(parser.sempred(&arrow, CSharpParser::RuleRight_arrow, 1));
    EXPECT_FALSE(parser.sempred(&shift, CSharpParser::RuleRight_shift, 1));
    EXPECT_TRUE(parser.sempred(&shift, CSharpParser::RuleRight_shift, 0));
    EXPECT_TRUE(parser.sempred(&shift, CSharpParser::RuleRight_shift, 2));
    EXPECT_FALSE(parser.sempred(&shiftAssign, CSharpParser::RuleRight_shift_assignment, 2));
    EXPECT_TRUE(parser.sempred(&shiftAssign, CSharpParser::RuleRight_shift_assignment, 0));
    EXPECT_TRUE(parser.sempred(&arrow, CSharpParser::RuleExpression, 0));
}

}  // namespace
}  // namespace WexScript
