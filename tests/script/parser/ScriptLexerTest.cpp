// The lexer shortcut for a "/*" that no "*/" follows: the same tokens as the
// generated lexer, in linear time.
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "script/parser/ScriptCharStream.h"
#include "script/parser/ScriptLexer.h"

namespace WexScript {
namespace {

template <class LexerT>
std::vector<std::string> Tokens(const std::string& text) {
    ScriptCharStream chars(text);
    LexerT lexer(&chars);
    lexer.removeErrorListeners();
    std::vector<std::string> out;
    for (;;) {
        std::unique_ptr<antlr4::Token> t = lexer.nextToken();
        std::ostringstream s;
        s << t->getType() << " '" << t->getText() << "' ch" << t->getChannel() << " L" << t->getLine() << ":"
          << t->getCharPositionInLine() << " [" << t->getStartIndex() << "," << t->getStopIndex() << "]";
        out.push_back(s.str());
        if (t->getType() == antlr4::Token::EOF) break;
    }
    return out;
}

TEST(ScriptLexer, UnclosedCommentsLexAsTheGeneratedLexerDoes) {
    const char* inputs[] = {
        "/*",
        "/* a",
        "x = 1; /* y /* z",
        "a/*b",
        "/**",
        "/*= 2",
        "/*/",
        "/* */ /* open",
        "/**/ /*",
        "//* line\n/* x",
        "/*\n/*\n  b = 3;",
        "x /* closed */ y /* open\n z",
        "# if /* x\n/* y",
        "\"/*\" /* '/' @\"/*\" 1/2",
        "/*\xC3\xA9/*",
        "*/ /*",
    };
    for (const char* text : inputs) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Tokens<ScriptLexer>(text), Tokens<CSharpLexer>(text));
    }
}

TEST(ScriptLexer, ManyUnclosedCommentsLexInLinearTime) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "/* ";
    // Processor time of this thread: the suite runs many tests at once, and
    // wall time would measure the machine's load as well.
    auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = cpuSeconds();
    std::vector<std::string> tokens = Tokens<ScriptLexer>(text);
    double seconds = cpuSeconds() - start;
    EXPECT_EQ(tokens.size(), 150001u);  // "/", "*", " " each time, then the end
    EXPECT_LT(seconds, 5.0);  // the generated lexer alone needs minutes for this
}

}  // namespace
}  // namespace WexScript
