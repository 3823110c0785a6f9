// The direct lexer makes exactly the generated lexer's tokens - type,
// channel, character range, line, column, text - or gives up; it never takes
// a text the generated lexer reports an error in. Compared on a table of
// lexical forms, on every fixture script and on cut and altered copies.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "ScriptFixtureTexts.h"
#include "script/parser/DirectLexer.h"
#include "script/parser/ScriptLexer.h"

namespace WexScript {
namespace {

class CountingListener : public antlr4::BaseErrorListener {
public:
    void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t, size_t, const std::string&,
                     std::exception_ptr) override {
        ++count;
    }
    std::size_t count = 0;
};

std::string Describe(const antlr4::Token& t) {
    return std::to_string(t.getType()) + " ch" + std::to_string(t.getChannel()) + " [" +
           std::to_string(t.getStartIndex()) + "," + std::to_string(t.getStopIndex()) + "] L" +
           std::to_string(t.getLine()) + ":" + std::to_string(t.getCharPositionInLine()) + " '" + t.getText() + "'";
}

// Empty when the direct lexer gives up or agrees; else the first difference.
// `taken` tells whether it took the text.
std::string Difference(const std::string& text, bool* taken = nullptr) {
    ScriptCharStream chars(text);
    ScriptLexer lexer(&chars);
    DirectTokenSource source(&lexer, &chars);
    const bool took = DirectLexer::Lex(chars, source);
    if (taken != nullptr) *taken = took;
    const DefaultTokens& on = source.OnDefault();
    if (!took)
        return source.Made().empty() && on.tokens.empty() && on.types.empty() ? "" : "tokens left after giving up";
    const std::vector<antlr4::Token*>& mine = source.Made();
    // The default-channel lists, kept while lexing, are those of the tokens.
    std::size_t k = 0;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i]->getChannel() != antlr4::Token::DEFAULT_CHANNEL) continue;
        if (k >= on.tokens.size() || on.tokens[k] != mine[i] ||
            DefaultTokens::Widen(on.types[k]) != mine[i]->getType() || DefaultTokens::Widen(on.indexes[k]) != i)
            return "default-channel list differs at token " + std::to_string(i);
        ++k;
    }
    if (k != on.tokens.size() || on.types.size() != k + DefaultTokens::Padding ||
        on.indexes.size() != k + DefaultTokens::Padding ||
        DefaultTokens::Widen(on.types.back()) != antlr4::Token::EOF ||
        DefaultTokens::Widen(on.indexes.back()) != DefaultTokens::NoIndex)
        return "default-channel list not padded";
    if (chars.index() != 0) return "the stream was moved";

    ScriptCharStream theirChars(text);
    ScriptLexer theirLexer(&theirChars);
    theirLexer.removeErrorListeners();
    CountingListener errors;
    theirLexer.addErrorListener(&errors);
    std::vector<std::unique_ptr<antlr4::Token>> theirs;
    do {
        theirs.push_back(theirLexer.nextToken());
    } while (theirs.back()->getType() != antlr4::Token::EOF);
    if (errors.count != 0) return "taken although the generated lexer reports errors";
    for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
        if (i >= mine.size()) return "missing token " + Describe(*theirs[i]);
        if (i >= theirs.size()) return "extra token " + Describe(*mine[i]);
        const std::string a = Describe(*mine[i]);
        const std::string b = Describe(*theirs[i]);
        if (a != b) return "token " + std::to_string(i) + ": " + a + " vs " + b;
        if (mine[i]->getTokenSource() != &lexer || mine[i]->getInputStream() != &chars) return "other source";
        // A direct token carries the index the stream gives it.
        static_cast<antlr4::WritableToken&>(*theirs[i]).setTokenIndex(i);
        if (mine[i]->toString() != theirs[i]->toString())
            return "token " + std::to_string(i) + ": " + mine[i]->toString() + " vs " + theirs[i]->toString();
    }
    return {};
}

TEST(DirectLexer, LexicalFormsGiveTheGeneratedTokens) {
    const char* forms[] = {
        "", " ", "\n", "\r\n", " \t\v\f\r\n x", "a", "abc_1", "_x", "$level", "$a$b", "@x", "@@x", "@$x", "@if",
        "@", "@1", "$", "a/b/c", "@Player/Body/Arm", "x / y", "x/ y", "x//c\ny", "x/*c*/y", "if", "iff", "If",
        "__arglist", "var", "function", "when where by select", "else elsewhere", "true false null",
        "int uint long ulong short ushort byte sbyte char bool string object decimal double float void",
        "0", "123", "1u", "1U", "1l", "1L", "1ul", "1Lu", "1lU", "1uL", "0x1F", "0X1fUL", "0x", "0xg", "1.5",
        ".5", "1.", "1.5f", "1.5e3", "1.5E-3d", "1e5", "1e+5m", "1e", "1ex", "1f", "1D", "1m", "12abc", "1.5.2",
        "1..2", "1.x", "1.e5", "1u.x", "1.5#3", "1.5#", "1.ToString()", "x.5", "\"\"", "\"abc\"", "\"a\\tb\\\\\"",
        "\"\\x4\"", "\"\\x41BC\"", "\"\\u0041\"", "\"\\U00000041\"", "\"\\q\"", "\"abc", "\"a\nb\"", "\"é\"",
        "@\"a\"\"b\"", "@\"a\nb\" x", "@\"", "'a'", "'\\n'", "'\\''", "'\\u0041'", "'\\x41'", "''", "'ab'", "'",
        "// c", "/// d", "//", "/**/", "/* a */", "/** d */", "/*/ x */", "/* x", "/*", "x /* a */ /* b */",
        "{}[]().,:;+-*/%&|^!~=<>?", ":: ?? ++ -- && || -> == != <= >= += -= *= /= %= &= |= ^= << <<=",
        ">> >>= => <<<", "a+++b", "a---b", "#region", "x # y", "\\", "`", "é", "x\xc3\xa9", "\xef\xbb\xbf",
        "a\u00a0b", "line1\nline2\r\nline3\rline4", "if ($level > 3) { $x = 4; } else { $x = 0; }\n",
    };
    std::size_t taken = 0;
    for (const char* form : forms) {
        bool took = false;
        EXPECT_EQ(Difference(form, &took), "") << form;
        if (took) ++taken;
    }
    EXPECT_GT(taken, std::size(forms) * 2 / 3);
}

TEST(DirectLexer, FixturesAndTheirVariantsGiveTheGeneratedTokens) {
    std::size_t taken = 0;
    const std::vector<std::string> fixtures = FixtureScripts();
    for (const std::string& text : fixtures) {
        bool took = false;
        EXPECT_EQ(Difference(text, &took), "") << text;
        if (took) ++taken;
        std::mt19937 random(static_cast<unsigned>(text.size()));
        const std::string extra = "(){}[];,.=+-<>!?:'\"$@/*#\\ 1x.e\n";
        for (std::size_t n = 0; n < text.size(); n += 11) EXPECT_EQ(Difference(text.substr(0, n)), "") << n;
        for (int n = 0; n < 10 && !text.empty(); ++n) {
            std::string m = text;
            m.insert(random() % m.size(), 1, extra[random() % extra.size()]);
            EXPECT_EQ(Difference(m), "") << m;
        }
    }
    EXPECT_GT(taken, fixtures.size() * 3 / 4);
}

}  // namespace
}  // namespace WexScript
