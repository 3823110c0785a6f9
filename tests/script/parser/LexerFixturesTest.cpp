// Lexing fixtures: input text -> every token of every channel, as
// (type, text, channel, line). The end-of-input token is checked apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "script/parser/ScriptCharStream.h"
#include "script/parser/ScriptLexing.h"

namespace WexScript {
namespace {

using L = CSharpLexer;

// An expected token, holding the same four values that Lexed reads from a LexedToken. The token
// index has no field here; TokenIndexesCountEveryChannel checks it apart.
struct Tok {
    std::size_t type;
    std::string text;
    std::size_t channel;
    std::size_t line;
};

// A row of the table. `tokens` must list hidden blanks and comments too, in source order, but not
// the end token, because Lexed stops before it. Input that the lexer drops gets no entry.
struct Fixture {
    const char* name;
    std::string input;
    std::vector<Tok> tokens;
};

// Turns a type number into its vocabulary name, so a failed comparison prints IDENTIFIER and not
// 55. No two types share a symbolic name, so comparing names is as strict as comparing numbers.
std::string SymbolOf(std::size_t type) {
    // Built on the first call and then reused. The lexer holds a pointer to the stream, so the
    // stream has to be declared first; statics are destroyed in reverse order, which ends the
    // lexer before its stream.
    static ScriptCharStream chars("");
    static CSharpLexer lexer(&chars);
    return type == antlr4::Token::EOF ? "EOF" : lexer.getVocabulary().getSymbolicName(type);
}

std::string Show(std::size_t type, const std::string& text, std::size_t channel, std::size_t line) {
    std::ostringstream s;
    s << SymbolOf(type) << " '" << text << "' ch" << channel << " L" << line;
    return s.str();
}

// Renders what the lexer really produces. The fixtures count on LexAll, called with true,
// returning the blanks and comments as well as the default-channel tokens.
std::vector<std::string> Lexed(const std::string& input) {
    std::vector<std::string> out;
    for (const LexedToken& t : ScriptLexing::LexAll(input, true)) {
        // Leaving out the end token spares each row a closing entry: "15#3" gives three strings,
        // not four. Input that yields no token gives an empty vector.
        if (t.type == antlr4::Token::EOF) break;
        out.push_back(Show(t.type, t.text, t.channel, t.line));
    }
    return out;
}

// Renders the hand-written side in the same form as Lexed. The vectors are then compared whole, so
// a lost, extra or reordered token fails just as a wrong one does.
std::vector<std::string> Expected(const std::vector<Tok>& tokens) {
    std::vector<std::string> out;
    for (const Tok& t : tokens) out.push_back(Show(t.type, t.text, t.channel, t.line));
    return out;
}

// These four are plain numbers, not the lexer's own constants, so renumbering a channel in the
// grammar breaks the rows instead of passing unnoticed.
constexpr std::size_t D = 0;  // default channel
constexpr std::size_t H = 1;  // hidden: whitespace
constexpr std::size_t C = 2;  // comments
// Only what follows the "#" goes here. The "#" itself stays on the default channel, blanks inside
// a directive go to H and a trailing comment goes to C, as the "directive expression" row shows.
constexpr std::size_t R = 3;  // directive content

const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> fixtures = {
        // Identifiers: "/" inside, "$" and "@" first.
        {"slash inside name", "a/b", {{L::IDENTIFIER, "a/b", D, 1}}},
        {"division glued to name", "x/2", {{L::IDENTIFIER, "x/2", D, 1}}},
        {"comment glued to name", "a//b", {{L::IDENTIFIER, "a//b", D, 1}}},
        {"division with blanks", "a / b",
         {{L::IDENTIFIER, "a", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::DIV, "/", D, 1},
          {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "b", D, 1}}},
        {"delimited comment glued to name", "a/*c*/",
         {{L::IDENTIFIER, "a/", D, 1}, {L::STAR, "*", D, 1}, {L::IDENTIFIER, "c", D, 1},
          {L::STAR, "*", D, 1}, {L::DIV, "/", D, 1}}},
        {"global name", "$global", {{L::IDENTIFIER, "$global", D, 1}}},
        {"scene path", "@Player/Body/Arm", {{L::IDENTIFIER, "@Player/Body/Arm", D, 1}}},
        {"lone at", "@", {{L::IDENTIFIER, "@", D, 1}}},
        {"lone dollar", "$", {{L::IDENTIFIER, "$", D, 1}}},
        {"double at", "@@x", {{L::IDENTIFIER, "@@x", D, 1}}},
        {"escaped keyword", "@if", {{L::IDENTIFIER, "@if", D, 1}}},
        {"keyword", "if", {{L::IF, "if", D, 1}}},
        {"keyword prefix", "iff", {{L::IDENTIFIER, "iff", D, 1}}},
        {"keywords are case-sensitive", "If", {{L::IDENTIFIER, "If", D, 1}}},
        {"parser-only words are names", "this base sizeof",
         {{L::IDENTIFIER, "this", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "base", D, 1},
          {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "sizeof", D, 1}}},
        {"unicode escape stays as written", "a\\u0041b", {{L::IDENTIFIER, "a\\u0041b", D, 1}}},
        {"dollar then string", "$\"x\"", {{L::IDENTIFIER, "$", D, 1}, {L::REGULAR_STRING, "\"x\"", D, 1}}},
        {"keyword null and arglist", "null __arglist",
         {{L::NULL_, "null", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::ARGLIST, "__arglist", D, 1}}},

        // Two-character operators the lexer does not have.
        {"arrow", "=>", {{L::ASSIGNMENT, "=", D, 1}, {L::GT, ">", D, 1}}},
        {"right shift assignment", ">>=", {{L::GT, ">", D, 1}, {L::OP_GE, ">=", D, 1}}},
        {"right shift", ">>", {{L::GT, ">", D, 1}, {L::GT, ">", D, 1}}},
        {"pointer arrow", "->", {{L::OP_PTR, "->", D, 1}}},
        {"left shift assignment", "<<=", {{L::OP_LEFT_SHIFT_ASSIGNMENT, "<<=", D, 1}}},
        {"coalescing and scope", "??::", {{L::OP_COALESCING, "??", D, 1}, {L::DOUBLE_COLON, "::", D, 1}}},

        // Numbers.
        {"huge number", "1.5#3", {{L::HUGENUMBER_LITERAL, "1.5#3", D, 1}}},
        {"integer then directive", "15#3",
         {{L::INTEGER_LITERAL, "15", D, 1}, {L::SHARP, "#", D, 1}, {L::DIGITS, "3", R, 1}}},
        {"literal access", "1.ToString", {{L::LITERAL_ACCESS, "1.ToString", D, 1}}},
        {"literal access short", "1.x", {{L::LITERAL_ACCESS, "1.x", D, 1}}},
        {"exponent-looking member", "1.e5", {{L::LITERAL_ACCESS, "1.e5", D, 1}}},
        {"literal access with suffix", "2u.x", {{L::LITERAL_ACCESS, "2u.x", D, 1}}},
        {"exponent", "1e5", {{L::REAL_LITERAL, "1e5", D, 1}}},
        {"float suffix", "1.5f", {{L::REAL_LITERAL, "1.5f", D, 1}}},
        {"leading dot", ".5", {{L::REAL_LITERAL, ".5", D, 1}}},
        {"suffix only", "2f", {{L::REAL_LITERAL, "2f", D, 1}}},
        {"decimal with exponent", "1.0e-3m", {{L::REAL_LITERAL, "1.0e-3m", D, 1}}},
        {"real then member", "1.5.x",
         {{L::REAL_LITERAL, "1.5", D, 1}, {L::DOT, ".", D, 1}, {L::IDENTIFIER, "x", D, 1}}},
        {"hex prefix alone", "0x", {{L::INTEGER_LITERAL, "0", D, 1}, {L::IDENTIFIER, "x", D, 1}}},
        {"hex with suffix", "0x1Fu", {{L::HEX_INTEGER_LITERAL, "0x1Fu", D, 1}}},
        {"integer suffixes", "10UL 7lu",
         {{L::INTEGER_LITERAL, "10UL", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::INTEGER_LITERAL, "7lu", D, 1}}},

        // Strings and characters.
        {"regular string with escapes", "\"a\\tb\\x41\\u0042\"",
         {{L::REGULAR_STRING, "\"a\\tb\\x41\\u0042\"", D, 1}}},
        {"character", "'\\n'", {{L::CHARACTER_LITERAL, "'\\n'", D, 1}}},
        {"verbatim with doubled quote", "@\"a\"\"b\"", {{L::VERBATIUM_STRING, "@\"a\"\"b\"", D, 1}}},
        {"verbatim across lines", "@\"a\nb\" x",
         {{L::VERBATIUM_STRING, "@\"a\nb\"", D, 1}, {L::WHITESPACES, " ", H, 2}, {L::IDENTIFIER, "x", D, 2}}},
        {"unterminated string loses through the line end", "\"ab\nc",
         {{L::IDENTIFIER, "c", D, 2}}},
        {"unknown escape", "\"a\\qb\" + 1", {{L::IDENTIFIER, "b", D, 1}}},

        // Comments and whitespace.
        {"line comment", "// c\nx",
         {{L::SINGLE_LINE_COMMENT, "// c", C, 1}, {L::WHITESPACES, "\n", H, 1}, {L::IDENTIFIER, "x", D, 2}}},
        {"doc comments", "/// d\n/** e */",
         {{L::SINGLE_LINE_DOC_COMMENT, "/// d", C, 1}, {L::WHITESPACES, "\n", H, 1},
          {L::DELIMITED_DOC_COMMENT, "/** e */", C, 2}}},
        {"delimited comment does not nest", "/* a /* b */ c */",
         {{L::DELIMITED_COMMENT, "/* a /* b */", C, 1}, {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "c", D, 1},
          {L::WHITESPACES, " ", H, 1}, {L::STAR, "*", D, 1}, {L::DIV, "/", D, 1}}},
        {"unterminated delimited comment", "/* x",
         {{L::DIV, "/", D, 1}, {L::STAR, "*", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "x", D, 1}}},
        {"carriage return alone keeps the line", "a\rb\r\nc\xE2\x80\xA8" "d",
         {{L::IDENTIFIER, "a", D, 1}, {L::WHITESPACES, "\r", H, 1}, {L::IDENTIFIER, "b", D, 1},
          {L::WHITESPACES, "\r\n", H, 1}, {L::IDENTIFIER, "c", D, 2}, {L::WHITESPACES, "\xE2\x80\xA8", H, 2},
          {L::IDENTIFIER, "d", D, 2}}},
        {"unicode blanks", "a\xC2\xA0\t\xE3\x80\x80" "b",
         {{L::IDENTIFIER, "a", D, 1}, {L::WHITESPACES, "\xC2\xA0\t\xE3\x80\x80", H, 1}, {L::IDENTIFIER, "b", D, 1}}},

        // Unmatched characters are dropped.
        {"backquote", "a`b", {{L::IDENTIFIER, "a", D, 1}, {L::IDENTIFIER, "b", D, 1}}},
        {"lone backslash takes the next character", "a \\ b",
         {{L::IDENTIFIER, "a", D, 1}, {L::WHITESPACES, " ", H, 1}, {L::IDENTIFIER, "b", D, 1}}},

        // Byte-order marks.
        {"latin-1 mark", "\xC3\xAF\xC2\xBB\xC2\xBF x",
         {{L::BYTE_ORDER_MARK, "\xC3\xAF\xC2\xBB\xC2\xBF", D, 1}, {L::WHITESPACES, " ", H, 1},
          {L::IDENTIFIER, "x", D, 1}}},
        {"latin-1 mark before a letter", "\xC3\xAF\xC2\xBB\xC2\xBFx",
         {{L::IDENTIFIER, "\xC3\xAF\xC2\xBB\xC2\xBFx", D, 1}}},
        {"real mark is dropped", "\xEF\xBB\xBFx", {{L::IDENTIFIER, "x", D, 1}}},

        // Directives.
        {"if directive", "#if DEBUG\nx",
         {{L::SHARP, "#", D, 1}, {L::IF, "if", R, 1}, {L::DIRECTIVE_WHITESPACES, " ", H, 1},
          {L::CONDITIONAL_SYMBOL, "DEBUG", R, 1}, {L::DIRECTIVE_NEW_LINE, "\n", R, 1}, {L::IDENTIFIER, "x", D, 2}}},
        {"directive expression", "#elif true && !(A == \"s\") // c\n",
         {{L::SHARP, "#", D, 1}, {L::ELIF, "elif", R, 1}, {L::DIRECTIVE_WHITESPACES, " ", H, 1},
          {L::TRUE, "true", R, 1}, {L::DIRECTIVE_WHITESPACES, " ", H, 1}, {L::OP_AND, "&&", R, 1},
          {L::DIRECTIVE_WHITESPACES, " ", H, 1}, {L::BANG, "!", R, 1}, {L::OPEN_PARENS, "(", R, 1},
          {L::CONDITIONAL_SYMBOL, "A", R, 1}, {L::DIRECTIVE_WHITESPACES, " ", H, 1}, {L::OP_EQ, "==", R, 1},
          {L::DIRECTIVE_WHITESPACES, " ", H, 1}, {L::STRING, "\"s\"", R, 1}, {L::CLOSE_PARENS, ")", R, 1},
          {L::DIRECTIVE_WHITESPACES, " ", H, 1}, {L::SINGLE_LINE_COMMENT, "// c", C, 1},
          {L::DIRECTIVE_NEW_LINE, "\n", R, 1}}},
        {"text directive", "#region Main part\nx",
         {{L::SHARP, "#", D, 1}, {L::REGION, "region ", R, 1}, {L::TEXT, "Main part", R, 1},
          {L::DIRECTIVE_NEW_LINE, "\n", R, 1}, {L::IDENTIFIER, "x", D, 2}}},
        {"pragma", "#pragma warning disable\r\n",
         {{L::SHARP, "#", D, 1}, {L::PRAGMA, "pragma ", R, 1}, {L::TEXT, "warning disable", R, 1},
          {L::DIRECTIVE_NEW_LINE, "\r\n", R, 1}}},
        {"directive keywords", "#define X\n#undef X\n#endif\n#line hidden\n#else default false",
         {{L::SHARP, "#", D, 1}, {L::DEFINE, "define", R, 1}, {L::DIRECTIVE_WHITESPACES, " ", H, 1},
          {L::CONDITIONAL_SYMBOL, "X", R, 1}, {L::DIRECTIVE_NEW_LINE, "\n", R, 1},
          {L::SHARP, "#", D, 2}, {L::UNDEF, "undef", R, 2}, {L::DIRECTIVE_WHITESPACES, " ", H, 2},
          {L::CONDITIONAL_SYMBOL, "X", R, 2}, {L::DIRECTIVE_NEW_LINE, "\n", R, 2},
          {L::SHARP, "#", D, 3}, {L::ENDIF, "endif", R, 3}, {L::DIRECTIVE_NEW_LINE, "\n", R, 3},
          {L::SHARP, "#", D, 4}, {L::LINE, "line", R, 4}, {L::DIRECTIVE_WHITESPACES, " ", H, 4},
          {L::DIRECTIVE_HIDDEN, "hidden", R, 4}, {L::DIRECTIVE_NEW_LINE, "\n", R, 4},
          {L::SHARP, "#", D, 5}, {L::ELSE, "else", R, 5}, {L::DIRECTIVE_WHITESPACES, " ", H, 5},
          {L::DEFAULT, "default", R, 5}, {L::DIRECTIVE_WHITESPACES, " ", H, 5}, {L::FALSE, "false", R, 5}}},
        {"unmatched characters in a directive", "#x;+.=/\ny",
         {{L::SHARP, "#", D, 1}, {L::CONDITIONAL_SYMBOL, "x", R, 1}, {L::DIRECTIVE_NEW_LINE, "\n", R, 1},
          {L::IDENTIFIER, "y", D, 2}}},
        {"error directive needs a blank", "#error  oops\n",
         {{L::SHARP, "#", D, 1}, {L::ERROR, "error  ", R, 1}, {L::TEXT, "oops", R, 1},
          {L::DIRECTIVE_NEW_LINE, "\n", R, 1}}},
    };
    return fixtures;
}

TEST(LexerFixtures, EachInputYieldsItsTokens) {
    for (const Fixture& f : Fixtures()) {
        // The rows share one EXPECT_EQ, so only this name tells which of them failed. It lives for
        // one pass of the loop, and a failing row does not stop the later ones.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Lexed(f.input), Expected(f.tokens));
    }
}

// The inputs run out in different modes: default, directive text, directive expression, and before
// anything was read. None of the directives has a closing line break, yet the list must still
// finish with the end token.
TEST(LexerFixtures, EndOfInputClosesEveryMode) {
    for (const char* text : {"x", "#region open", "#if A", ""}) {
        SCOPED_TRACE(text);
        const std::vector<LexedToken> tokens = ScriptLexing::LexAll(text, true);
        // Even "" must yield the end token. The check has to stop the test, because back() on an
        // empty vector is undefined.
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back().type, antlr4::Token::EOF);
        // The end token stays on the default channel even when the input stops inside a directive,
        // whose own tokens go to channel 3.
        EXPECT_EQ(tokens.back().channel, 0u);
    }
}

TEST(LexerFixtures, TokenIndexesCountEveryChannel) {
    const std::vector<LexedToken> tokens = ScriptLexing::LexAll("a = /*c*/ b;", true);
    // A fatal check, since tokens[4] is read below.
    ASSERT_EQ(tokens.size(), 9u);  // a, ws, =, ws, comment, ws, b, ;, EOF
    // The index equals the position in the full list, so blanks and comments use up numbers: b has
    // index 6, where counting the default channel alone would give 2.
    for (std::size_t i = 0; i < tokens.size(); ++i) EXPECT_EQ(tokens[i].tokenIndex, i);
    EXPECT_EQ(tokens[4].channel, 2u);
}

TEST(LexerFixtures, InvalidUtf8IsReplacedNotFatal) {
    // A stray continuation byte and a truncated sequence become U+FFFD, which
    // lies outside every token rule and is dropped like any unmatched character.
    const std::vector<std::string> lexed = Lexed("a\x80" "b \xE2\x82");
    // The dropped character still ends the name before it, so the result is two identifiers and
    // not one "ab". The input literal is split after \x80 because b is a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(lexed, (std::vector<std::string>{Show(L::IDENTIFIER, "a", D, 1), Show(L::IDENTIFIER, "b", D, 1),
                                               Show(L::WHITESPACES, " ", H, 1)}));
}

}  // namespace
}  // namespace WexScript
