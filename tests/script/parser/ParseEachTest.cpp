// ScriptParse::ParseEach against the whole-tree parse: it takes exactly the
// texts the direct reader takes (but those with a "using"), hands over the
// very statements of the whole tree in order, and lets a failure of the
// caller's surface only when the whole text reads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptFixtureTexts.h"
#include "script/parser/ParseTreeDump.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

std::size_t IndexOf(const antlr4::Token* t) { return t == nullptr ? static_cast<std::size_t>(-2) : t->getTokenIndex(); }

// What a statement's reader-facing fields are: its dump with every token, its
// tokens' places, lines and columns, and its invoking state.
std::string Describe(antlr4::ParserRuleContext* c, const std::vector<std::string>& rules) {
    std::string out = ParseTreeDump::Write(c, rules, true, 0);
    for (const antlr4::Token* t : {c->start, c->stop})
        out += " " + std::to_string(IndexOf(t)) + ":" + std::to_string(t->getLine()) + ":" +
               std::to_string(t->getCharPositionInLine()) + ":" + std::to_string(t->getStartIndex());
    return out + " @" + std::to_string(c->invokingState);
}

bool HasUsing(const ParseResult& whole) {
    for (antlr4::Token* t : whole.Tokens()->getTokens())
        if (t->getType() == CSharpParser::USING) return true;
    return false;
}

struct Handed {
    bool taken = false;
    std::vector<std::string> statements;
    std::string listStart;
};

Handed Each(const std::string& text, const std::vector<std::string>& rules) {
    Handed out;
    out.taken = ScriptParse::ParseEach(text, [&](antlr4::ParserRuleContext* list, antlr4::ParserRuleContext* s) {
        EXPECT_EQ(list->children, std::vector<antlr4::tree::ParseTree*>{s});
        EXPECT_EQ(s->parent, list);
        out.listStart = std::to_string(IndexOf(list->start)) + ":" + std::to_string(list->start->getLine());
        out.statements.push_back(Describe(s, rules));
    });
    return out;
}

void ExpectSameAsWhole(const std::string& text) {
    const ParseResult whole = ScriptParse::Parse(text, EntryRule::StatementList);
    const bool direct = dynamic_cast<DirectTokenStream*>(whole.Tokens()) != nullptr && whole.Tree() != nullptr;
    const std::vector<std::string>& rules = whole.Parser()->getRuleNames();
    const Handed handed = Each(text, rules);
    ASSERT_EQ(handed.taken, direct && !HasUsing(whole)) << text;
    if (!handed.taken) return;
    antlr4::ParserRuleContext* list = whole.Tree();
    EXPECT_EQ(handed.listStart, std::to_string(IndexOf(list->start)) + ":" + std::to_string(list->start->getLine()));
    ASSERT_EQ(handed.statements.size(), list->children.size()) << text;
    for (std::size_t i = 0; i < handed.statements.size(); ++i)
        EXPECT_EQ(handed.statements[i], Describe(static_cast<antlr4::ParserRuleContext*>(list->children[i]), rules))
            << text;
}

TEST(ParseEach, FixturesGiveTheWholeTreesStatements) {
    const std::vector<std::string> fixtures = FixtureScripts();
    ASSERT_GE(fixtures.size(), 50u);
    for (const std::string& text : fixtures) ExpectSameAsWhole(text);
}

TEST(ParseEach, FormsItTakesOrLeaves) {
    const char* cases[] = {
        "a = 1;", "a = 1; /* c */ b = 2; // d\n", "if (a > 1) { b = 2; } else { b = 3; }\nc = 4;",
        "x = a >> 2; y >>= 1;", "x = a > > 2;", "int f(int a) { return a; }\nf(1);", "using System; a = 1;",
        "a = 1; }", "a = 1; else b;", "a = ;", "a = 1", "// only a comment\n", "x = 'é';", "a = 1;\n#x\n",
        "switch (a) { case 1: b = 2; break; default: break; }", "x = typeof(int);",
    };
    for (const char* text : cases) ExpectSameAsWhole(text);
}

// The caller's failure at one statement: later statements are not handed
// over; it surfaces only when the whole text reads.
TEST(ParseEach, AFailureOfTheCallerSurfacesOnlyWhenTheWholeTextReads) {
    struct Case {
        const char* text;
        bool rethrown;
    };
    for (const Case& c : {Case{"a = 1; b = 2; c = 3;", true}, Case{"a = 1; b = 2; c = ;", false},
                          Case{"a = 1; b = 2; typeof(c);", false}}) {
        int calls = 0;
        bool taken = false;
        bool thrown = false;
        try {
            taken = ScriptParse::ParseEach(c.text, [&](antlr4::ParserRuleContext*, antlr4::ParserRuleContext*) {
                if (++calls == 2) throw std::runtime_error("build failed");
            });
        } catch (const std::runtime_error& e) {
            thrown = true;
            EXPECT_STREQ(e.what(), "build failed");
        }
        EXPECT_EQ(thrown, c.rethrown) << c.text;
        EXPECT_FALSE(taken) << c.text;
        EXPECT_EQ(calls, 2) << c.text;
    }
}

TEST(ParseEach, TheBenchmarkShapeIsTakenStatementByStatement) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        text += "if ($level > " + n + ") { $a = " + n + "; } else { $b = " + n + "; }\n";
    }
    const ParseResult whole = ScriptParse::Parse(text, EntryRule::StatementList);
    const Handed handed = Each(text, whole.Parser()->getRuleNames());
    EXPECT_TRUE(handed.taken);
    EXPECT_EQ(handed.statements.size(), 200u);
    ExpectSameAsWhole(text);
}

// The token storage is lent per thread: a read made while another hands its
// statements over, and reads one after the other (a long text, then a short
// one), each hand over their own text's statements.
TEST(ParseEach, ReadsInsideAndAfterOthersKeepTheirOwnTokens) {
    std::string outer;
    for (int i = 0; i < 300; ++i) outer += "if ($level > " + std::to_string(i) + ") { $a = 1; } else { $b = 2; }\n";
    const std::string inner = "x = 1; /* c */ y = x + 2;";
    const ParseResult outerWhole = ScriptParse::Parse(outer, EntryRule::StatementList);
    const ParseResult innerWhole = ScriptParse::Parse(inner, EntryRule::StatementList);
    const std::vector<std::string>& rules = outerWhole.Parser()->getRuleNames();
    std::vector<std::string> outerSeen;
    Handed innerSeen;
    const bool taken = ScriptParse::ParseEach(outer, [&](antlr4::ParserRuleContext*, antlr4::ParserRuleContext* s) {
        if (outerSeen.size() == 1) innerSeen = Each(inner, rules);
        outerSeen.push_back(Describe(s, rules));
    });
    ASSERT_TRUE(taken);
    ASSERT_EQ(outerSeen.size(), outerWhole.Tree()->children.size());
    for (std::size_t i = 0; i < outerSeen.size(); ++i)
        EXPECT_EQ(outerSeen[i],
                  Describe(static_cast<antlr4::ParserRuleContext*>(outerWhole.Tree()->children[i]), rules));
    ASSERT_TRUE(innerSeen.taken);
    ASSERT_EQ(innerSeen.statements.size(), innerWhole.Tree()->children.size());
    for (std::size_t i = 0; i < innerSeen.statements.size(); ++i)
        EXPECT_EQ(innerSeen.statements[i],
                  Describe(static_cast<antlr4::ParserRuleContext*>(innerWhole.Tree()->children[i]), rules));
    ExpectSameAsWhole(outer);
    ExpectSameAsWhole(inner);
    ExpectSameAsWhole(outer);
    // A text past what is kept for the next read (its storage is let go).
    std::string large;
    for (int i = 0; i < 30000; ++i) large += "a=1;b=a;";
    std::size_t count = 0;
    EXPECT_TRUE(
        ScriptParse::ParseEach(large, [&](antlr4::ParserRuleContext*, antlr4::ParserRuleContext*) { ++count; }));
    EXPECT_EQ(count, 60000u);
    ExpectSameAsWhole(inner);
}

}  // namespace
}  // namespace WexScript
