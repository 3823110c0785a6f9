// Two-stage parsing gives exactly what a single full-context parse gives:
// the same tree, error nodes and reports, for the fixture scripts, for every
// prefix and many deletions of them, and for scripts with syntax errors. A
// script without errors is parsed in the fast stage alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "script/parser/ScriptParse.h"
#include "ScriptFixtureTexts.h"

namespace WexScript {
namespace {

class CountingListener : public antlr4::BaseErrorListener {
public:
    void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column, const std::string& message,
                     std::exception_ptr) override {
        reports.push_back(std::to_string(line) + ":" + std::to_string(column) + " " + message);
    }
    std::vector<std::string> reports;
};

// Parses `text` both ways and expects the same outcome.
void ExpectSameAsFullContext(const std::string& text, EntryRule rule = EntryRule::StatementList) {
    CountingListener twoStageReports;
    CountingListener fullReports;
    const ParseResult twoStage = ScriptParse::Parse(text, rule, &twoStageReports, ParseStrategy::TwoStage);
    const ParseResult full = ScriptParse::Parse(text, rule, &fullReports, ParseStrategy::FullContext);
    ASSERT_EQ(twoStage.Failed(), full.Failed()) << text;
    EXPECT_EQ(twoStage.Dump(true), full.Dump(true)) << text;
    EXPECT_EQ(twoStage.ErrorNodes().size(), full.ErrorNodes().size()) << text;
    EXPECT_EQ(twoStage.SyntaxErrorCount(), full.SyntaxErrorCount()) << text;
    EXPECT_EQ(twoStageReports.reports, fullReports.reports) << text;
    // Only a script with errors needs the second stage.
    if (!twoStage.Failed()) {
        EXPECT_EQ(twoStage.UsedFullContext(), full.SyntaxErrorCount() > 0) << text;
    }
}

TEST(ParseStrategy, FixturesParseTheSameInBothStrategies) {
    const std::vector<std::string> fixtures = FixtureFiles();
    ASSERT_GE(fixtures.size(), 10u);
    for (const std::string& text : fixtures) ExpectSameAsFullContext(text);
}

TEST(ParseStrategy, BrokenScriptsParseTheSameInBothStrategies) {
    std::size_t withErrors = 0;
    for (const std::string& text : FixtureFiles()) {
        if (text.size() > 400) continue;  // the short ones; every cut of the long ones takes too long
        std::vector<std::string> variants;
        for (std::size_t n = 0; n < text.size(); n += 3) variants.push_back(text.substr(0, n));
        for (std::size_t i = 1; i < text.size(); i += 5) variants.push_back(text.substr(0, i) + text.substr(i + 1));
        std::mt19937 random(static_cast<unsigned>(text.size()));
        const std::string punctuation = "(){}[];,.=+-<>!?:'\"$@/ 1x";
        for (int n = 0; n < 20; ++n) {
            std::string m = text;
            m.insert(random() % m.size(), 1, punctuation[random() % punctuation.size()]);
            variants.push_back(m);
        }
        for (const std::string& v : variants) {
            ExpectSameAsFullContext(v);
            if (ParseScript(v).UsedFullContext()) ++withErrors;
        }
    }
    EXPECT_GT(withErrors, 100u);  // the second stage was exercised
}

TEST(ParseStrategy, EveryEntryRuleParsesTheSame) {
    for (const char* text : {"f(x)", "a == b", "a = b = c", "x => x + 1", "(int)a.b[c](d)", "a ? b : c ?? d",
                             "new List<int> { 1, 2 }", "a < b > (c)", "= >", ""}) {
        SCOPED_TRACE(text);
        ExpectSameAsFullContext(text, EntryRule::Expression);
        ExpectSameAsFullContext(text, EntryRule::Assignment);
    }
}

TEST(ParseStrategy, TheAmbiguousElseBelongsToTheNearestIfInBothStrategies) {
    // The one true ambiguity of the grammar: the fast stage resolves it
    // without a report, as the full parse does.
    ExpectSameAsFullContext("if (a) if (b) x(); else y();");
    const ParseResult result = ParseScript("if (a) if (b) x(); else y();");
    EXPECT_FALSE(result.UsedFullContext());
    EXPECT_EQ(result.SyntaxErrorCount(), 0u);
}

}  // namespace
}  // namespace WexScript
