// Prediction cannot overflow the stack or run for long, whatever the input:
// shapes whose lookahead nests without end or costs far more than its length
// fail the parse cleanly, within the work budget, while configuration-style
// scripts stay far below every bound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "script/parser/BoundedPrediction.h"
#include "script/parser/ParseBudgetExceeded.h"
#include "script/parser/ParseDepthExceeded.h"
#include "script/parser/ScriptLexer.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

std::uint64_t WorkOf(const ParseResult& result) {
    return result.Parser() != nullptr ? result.Parser()->getInterpreter<BoundedPrediction>()->WorkDone() : 0;
}

std::string ConfigurationScript(bool withElse) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 6) {
            case 0: text += "GameController.Instance.SpeedFactor" + n + " = 1.25f;\n"; break;
            case 1: text += "$reward" + n + " = Math.Max(10, $level * 3 + 2);\n"; break;
            case 2:
                text += "if ($level > " + n + ") { UIController.Instance.Show(\"key_" + n + "\"); }";
                text += withElse ? " else { $x = 2; }\n" : "\n";
                break;
            case 3: text += "WorldBuilder.Instance.Chunks[" + n + "].Enabled = !Chunks[" + n + "].Enabled;\n"; break;
            case 4: text += "var list" + n + " = new List<int> { 1, 2, 3 };\n"; break;
            default: text += "foreach (var item in list" + std::to_string(i - 1) + ") total += item;\n"; break;
        }
    }
    return text;
}

// The generated parser's parse (the default one may not predict at all).
ParseResult ParsePredicted(const std::string& text) {
    return ScriptParse::Parse(text, EntryRule::StatementList, nullptr, ParseStrategy::TwoStage);
}

void ClearPredictionCaches() {
    ParseResult result = ScriptParse::Parse("x;", EntryRule::StatementList, nullptr, ParseStrategy::FullContext);
    result.Parser()->getInterpreter<antlr4::atn::ParserATNSimulator>()->clearDFA();
}

// Shapes that crashed or froze the parser before prediction was bounded
// (the fuzz corpus replay runs the whole list, tests/fuzz/found/script).
struct Shape {
    const char* name;
    std::string text;
};

std::vector<Shape> HostileShapes() {
    return {
        {"decrements", Repeat("--", 24000)},
        {"minuses", Repeat("-", 48000)},
        {"bangs then parentheses", Repeat("!", 200) + Repeat("(", 100)},
        {"parentheses around a name", Repeat("(", 124) + "r" + Repeat("(", 124)},
        {"member dots", Repeat("a.", 8000)},
        {"call groups with an error", "x = " + Repeat("(a)", 40)},
    };
}

TEST(PredictionBounds, HostileShapesFailOrParseWithinTheBudget) {
    for (const Shape& shape : HostileShapes()) {
        SCOPED_TRACE(shape.name);
        const ParseResult result = ParseScript(shape.text);
        if (result.Failed()) {
            EXPECT_EQ(result.Tree(), nullptr);
            EXPECT_FALSE(result.FailureMessage().empty());
        } else {
            EXPECT_NE(result.Tree(), nullptr);
        }
        EXPECT_LE(WorkOf(result), BoundedPrediction::DefaultWorkBudget);
    }
}

TEST(PredictionBounds, BothStagesShareOneBudget) {
    // The fast stage spends part of the budget before it meets the error; the
    // full stage gets only what is left, so two stages cost no more than one.
    const ParseResult result = ParseScript(Repeat("!", 200) + Repeat("(", 100));
    EXPECT_TRUE(result.Failed());
    EXPECT_TRUE(result.UsedFullContext());
    EXPECT_EQ(result.FailureMessage(), ParseBudgetExceeded().what());
}

// Prediction alone, without the parse's pre-scan, with the given budget and
// mode: what a bound that trips leaves behind is checked by the sanitizers.
std::string Predict(const std::string& text, std::uint64_t budget,
                    antlr4::atn::PredictionMode mode = antlr4::atn::PredictionMode::LL) {
    ScriptCharStream chars(text);
    ScriptLexer lexer(&chars);
    antlr4::CommonTokenStream tokens(&lexer);
    CSharpParser parser(&tokens);
    parser.removeErrorListeners();
    auto* generated = parser.getInterpreter<antlr4::atn::ParserATNSimulator>();
    auto* bounded = new BoundedPrediction(&parser, *generated);
    bounded->SetBudget(budget);
    bounded->setPredictionMode(mode);
    parser.setInterpreter(bounded);
    try {
        parser.statement_list();
    } catch (const ParseDepthExceeded& e) {
        return e.what();
    } catch (const ParseBudgetExceeded& e) {
        return e.what();
    }
    return "";
}

std::string PredictWithoutBudget(const std::string& text) { return Predict(text, ~std::uint64_t{0}); }

TEST(PredictionBounds, TheBudgetMayRunOutAtAnyStepOfEitherMode) {
    // Full-context prediction holds its sets in plain pointers while it
    // steps; a budget running out there must still free everything (the
    // leak checker of the sanitizer build watches this test).
    const std::string tooComplex = ParseBudgetExceeded().what();
    for (const std::string& text : {"x = " + Repeat("(a)", 40), "x = " + Repeat("new A(", 100), Repeat("!", 60) + Repeat("(", 20),
                                    Repeat("if (a) ", 12) + "x();" + Repeat(" else y();", 12) + " )"}) {
        for (auto mode : {antlr4::atn::PredictionMode::LL, antlr4::atn::PredictionMode::SLL}) {
            SCOPED_TRACE(testing::Message() << text << (mode == antlr4::atn::PredictionMode::LL ? " LL" : " SLL"));
            EXPECT_EQ(Predict(text, 40, mode), tooComplex);
            // Larger budgets trip at later steps, or not at all.
            for (std::uint64_t budget = 200; budget < 8000000; budget = budget * 3 + 7) {
                const std::string outcome = Predict(text, budget, mode);
                EXPECT_TRUE(outcome.empty() || outcome == tooComplex) << budget << ": " << outcome;
            }
        }
    }
}

TEST(PredictionBounds, NestedLookaheadStopsAtTheDepthBounds) {
    const std::string tooDeep = ParseDepthExceeded().what();
    // A stack that only grows: each "--" may be a prefix operator.
    EXPECT_EQ(PredictWithoutBudget(Repeat("--", 12000)), tooDeep);
    // A run that ends at one token: the closure leaves every level at once.
    EXPECT_EQ(PredictWithoutBudget(Repeat("!", 10000) + "x;"), tooDeep);
    // Ordinary nesting is far from either bound.
    EXPECT_EQ(PredictWithoutBudget("x = " + Repeat("!", 100) + "y; f(" + Repeat("(", 30) + "1" + Repeat(")", 30) + ");"),
              "");
}

TEST(PredictionBounds, ConfigurationScriptsStayFarBelowTheBudget) {
    // Cold: right after start-up every decision is computed afresh.
    const std::string text = ConfigurationScript(true);
    ClearPredictionCaches();
    const ParseResult cold = ParsePredicted(text);
    ASSERT_FALSE(cold.Failed()) << cold.FailureMessage();
    EXPECT_EQ(cold.SyntaxErrorCount(), 0u);
    EXPECT_FALSE(cold.UsedFullContext());
    EXPECT_LT(WorkOf(cold), BoundedPrediction::DefaultWorkBudget / 10);

    // With a syntax error both stages run, cold, over twice the text.
    ClearPredictionCaches();
    const ParseResult broken = ParsePredicted(text + "x = ;\n" + text);
    ASSERT_FALSE(broken.Failed()) << broken.FailureMessage();
    EXPECT_EQ(broken.SyntaxErrorCount(), 1u);
    EXPECT_TRUE(broken.UsedFullContext());
    EXPECT_LT(WorkOf(broken), BoundedPrediction::DefaultWorkBudget / 3);
}

TEST(PredictionBounds, ElseBranchesCostAboutWhatIfsCost) {
    const ParseResult plain = ParsePredicted(ConfigurationScript(false));
    const ParseResult withElse = ParsePredicted(ConfigurationScript(true));
    ASSERT_FALSE(plain.Failed());
    ASSERT_FALSE(withElse.Failed());
    EXPECT_FALSE(withElse.UsedFullContext());
    // Warm: the work is the lookahead; "else" adds a few tokens per line.
    EXPECT_LT(WorkOf(withElse), WorkOf(plain) * 3 / 2);
}

}  // namespace
}  // namespace WexScript
