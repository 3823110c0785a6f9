// Deep nesting fails the parse instead of the stack. Every kind of nesting is
// tried just inside the bounds (parses) and far past them (fails cleanly).
// These run under AddressSanitizer in the debug build, whose stack frames
// are the largest the parser will see.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "script/parser/NestingGuard.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

struct DeepCase {
    const char* name;
    std::function<std::string(std::size_t)> make;
    std::size_t fits;  // a depth that must still parse
};

const std::vector<DeepCase>& DeepCases() {
    static const std::vector<DeepCase> cases = {
        {"parentheses", [](std::size_t n) { return "x = " + Repeat("(", n) + "1" + Repeat(")", n) + ";"; }, 100},
        {"bangs", [](std::size_t n) { return "x = " + Repeat("!", n) + "y;"; }, 200},
        {"bang statement", [](std::size_t n) { return Repeat("!", n) + "y;"; }, 200},
        {"spaced minuses", [](std::size_t n) { return "x = " + Repeat("- ", n) + "y;"; }, 200},
        {"casts", [](std::size_t n) { return "x = " + Repeat("(int)", n) + "y;"; }, 40},
        {"call-like groups", [](std::size_t n) { return "x = " + Repeat("(a)", n) + ";"; }, 40},
        {"assignment chain", [](std::size_t n) { return Repeat("a = ", n) + "1;"; }, 200},
        {"assignment chain in a call", [](std::size_t n) { return "f(" + Repeat("a = ", n) + "1) = 2;"; }, 200},
        {"conditional chain", [](std::size_t n) { return "x = " + Repeat("a ? b : ", n) + "c;"; }, 200},
        {"coalescing chain", [](std::size_t n) { return "x = " + Repeat("a ?? ", n) + "c;"; }, 200},
        {"unbraced ifs", [](std::size_t n) { return Repeat("if (a) ", n) + "x();"; }, 200},
        {"else-if chain", [](std::size_t n) { return "if (a) x();" + Repeat(" else if (a) x();", n); }, 200},
        {"lambda chain", [](std::size_t n) { return "f = " + Repeat("x => ", n) + "1;"; }, 200},
        {"generic type", [](std::size_t n) { return "a" + Repeat("<b", n) + Repeat(">", n) + " c;"; }, 100},
        {"blocks", [](std::size_t n) { return Repeat("{", n) + Repeat("}", n); }, 100},
        {"object creations", [](std::size_t n) { return "x = " + Repeat("new A(", n) + Repeat(")", n) + ";"; }, 100},
        {"lambda blocks", [](std::size_t n) { return Repeat("f(() => {", n) + "x();" + Repeat("});", n); }, 60},
    };
    return cases;
}

TEST(ParserDepth, ReasonableNestingParses) {
    for (const DeepCase& c : DeepCases()) {
        SCOPED_TRACE(c.name);
        const ParseResult result = ParseScript(c.make(c.fits));
        EXPECT_FALSE(result.Failed()) << result.FailureMessage();
        ASSERT_NE(result.Tree(), nullptr);
        EXPECT_EQ(result.SyntaxErrorCount(), 0u);
    }
}

TEST(ParserDepth, ExcessiveNestingFailsTheParse) {
    for (std::size_t n : {std::size_t{3000}, std::size_t{50000}}) {
        for (const DeepCase& c : DeepCases()) {
            SCOPED_TRACE(testing::Message() << c.name << " x" << n);
            const ParseResult result = ParseScript(c.make(n));
            EXPECT_TRUE(result.Failed());
            EXPECT_EQ(result.Tree(), nullptr);
            EXPECT_TRUE(result.ErrorNodes().empty());
            EXPECT_FALSE(result.FailureMessage().empty());
        }
    }
}

TEST(ParserDepth, RuleDepthBoundTripsInsideThePrescan) {
    // Nesting the pre-scan lets through but that opens many rules per level
    // (each parenthesis opens ~17) is stopped by the parser's own count.
    const ParseResult result = ParseScript("x = " + Repeat("(", 200) + "1" + Repeat(")", 200) + ";");
    EXPECT_TRUE(result.Failed());
    ASSERT_NE(result.Parser(), nullptr);
    EXPECT_EQ(result.Parser()->MaxRuleDepthReached(), ScriptParserBase::MaxRuleDepth);
    EXPECT_EQ(result.Parser()->RuleDepth(), 0u);  // every open rule was exited while unwinding
}

TEST(ParserDepth, DeeplyNestedDanglingElseIsRefused) {
    // Prediction cost of the "else" ambiguity grows with about the fourth
    // power of the nesting; 16 levels still parse, 17 are refused.
    auto nested = [](std::size_t n) { return Repeat("if (a) ", n) + "x();" + Repeat(" else y();", n); };
    const ParseResult sixteen = ParseScript(nested(16));
    EXPECT_FALSE(sixteen.Failed());
    EXPECT_EQ(sixteen.SyntaxErrorCount(), 0u);
    EXPECT_TRUE(ParseScript(nested(17)).Failed());
    // Without an "else", or with braces, the same depth is fine.
    EXPECT_FALSE(ParseScript(Repeat("if (a) ", 100) + "x();").Failed());
    EXPECT_FALSE(ParseScript(Repeat("if (a) { ", 40) + "x();" + Repeat(" } else { y(); }", 40)).Failed());
    // Else-if chains are not nested ifs in this sense.
    EXPECT_FALSE(ParseScript("if (a) x();" + Repeat(" else if (a) x();", 100) + " else z();").Failed());
}

TEST(ParserDepth, EveryEntryRuleIsGuarded) {
    const std::string deep = Repeat("!", 5000) + "x";
    EXPECT_TRUE(ParseScript(deep, EntryRule::Expression).Failed());
    EXPECT_TRUE(ParseScript("a = " + deep, EntryRule::Assignment).Failed());
    EXPECT_FALSE(ParseScript("a = " + Repeat("!", 100) + "x", EntryRule::Assignment).Failed());
}

TEST(ParserDepth, EstimateCountsNestingNotLength) {
    auto estimate = [](const std::string& text) {
        ScriptCharStream chars(text);
        CSharpLexer lexer(&chars);
        antlr4::CommonTokenStream tokens(&lexer);
        tokens.fill();
        const std::size_t fromTokens = NestingGuard::Estimate(tokens.getTokens());
        // The direct path estimates from the default-channel lists: the same figure.
        EXPECT_EQ(NestingGuard::Estimate(DefaultTokens::Of(tokens.getTokens())), fromTokens) << text;
        return fromTokens;
    };
    // Long flat scripts stay shallow: a few brackets' worth.
    EXPECT_LE(estimate(Repeat("x = a + b * c - !d; if (a) { y = 1; } else { y = 2; }\n", 2000)), 100u);
    EXPECT_LE(estimate(Repeat("if (a) { f(); }\n", 2000)), 100u);
    EXPECT_LE(estimate(Repeat("f(a => { return 1; });\n", 2000)), 100u);
    EXPECT_LE(estimate("x = a < b && c < d && e < f;"), 100u);
    // Nesting of each kind counts.
    EXPECT_GE(estimate("x = " + Repeat("!", 100) + "y;"), 200u);
    EXPECT_GE(estimate("x = " + Repeat("(int)", 100) + "y;"), 200u);
    EXPECT_GE(estimate(Repeat("(", 100)), 2000u);
    EXPECT_GE(estimate(Repeat("a = ", 100) + "1;"), 400u);
    EXPECT_GE(estimate(Repeat("if (a) ", 100) + "x();"), 200u);
    EXPECT_GE(estimate("if (a) x();" + Repeat(" else if (a) x();", 100)), 200u);
    EXPECT_GE(estimate("a" + Repeat("<b", 100)), 500u);
    EXPECT_EQ(estimate(Repeat("(", 5000)), NestingGuard::MaxNesting + 1);
}

}  // namespace
}  // namespace WexScript
