// The direct reader builds exactly the generated parser's tree - classes,
// children, tokens, start and stop tokens, labels, invoking states - or gives
// up; whenever it gives up the parse is the generated parser's in every
// detail. Compared on every fixture script, on prefixes, deletions and
// insertions of them (most of which are broken), on the benchmark scripts
// and on a table of forms where two readings fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "script/parser/DirectParser.h"
#include "ScriptFixtureTexts.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

std::size_t IndexOf(const antlr4::Token* t) { return t == nullptr ? static_cast<std::size_t>(-2) : t->getTokenIndex(); }

// Empty when the trees match, else where they first differ.
std::string Difference(antlr4::tree::ParseTree* a, antlr4::tree::ParseTree* b, const std::string& path) {
    if ((a == nullptr) != (b == nullptr)) return path + ": one is null";
    if (a == nullptr) return {};
    if (typeid(*a) != typeid(*b)) return path + ": " + typeid(*a).name() + " vs " + typeid(*b).name();
    if (auto* ta = dynamic_cast<antlr4::tree::TerminalNode*>(a)) {
        auto* tb = dynamic_cast<antlr4::tree::TerminalNode*>(b);
        if (IndexOf(ta->getSymbol()) != IndexOf(tb->getSymbol())) return path + ": other token";
        if (a->parent == nullptr || b->parent == nullptr) return path + ": terminal without parent";
        return {};
    }
    auto* ra = dynamic_cast<antlr4::ParserRuleContext*>(a);
    auto* rb = dynamic_cast<antlr4::ParserRuleContext*>(b);
    if (IndexOf(ra->start) != IndexOf(rb->start)) return path + ": start";
    if (IndexOf(ra->stop) != IndexOf(rb->stop)) return path + ": stop";
    if ((ra->exception == nullptr) != (rb->exception == nullptr)) return path + ": exception";
    if (ra->invokingState != rb->invokingState)
        return path + ": invoking state " + std::to_string(ra->invokingState) + " vs " + std::to_string(rb->invokingState);
    if (ra->children.size() != rb->children.size()) return path + ": child count";
    auto childIndex = [](antlr4::ParserRuleContext* r, antlr4::tree::ParseTree* c) {
        return std::find(r->children.begin(), r->children.end(), c) - r->children.begin();
    };
    if (auto* pa = dynamic_cast<CSharpParser::Primary_expressionContext*>(a)) {
        auto* pb = dynamic_cast<CSharpParser::Primary_expressionContext*>(b);
        if (childIndex(ra, pa->pe) != childIndex(rb, pb->pe)) return path + ": label pe";
    }
    auto pair = [&](auto* x, auto* y) -> std::string {
        if (x == nullptr) return {};
        if (IndexOf(x->first) != IndexOf(y->first) || IndexOf(x->second) != IndexOf(y->second))
            return path + ": labels first/second";
        return {};
    };
    for (const std::string& d :
         {pair(dynamic_cast<CSharpParser::Right_arrowContext*>(a), dynamic_cast<CSharpParser::Right_arrowContext*>(b)),
          pair(dynamic_cast<CSharpParser::Right_shiftContext*>(a), dynamic_cast<CSharpParser::Right_shiftContext*>(b)),
          pair(dynamic_cast<CSharpParser::Right_shift_assignmentContext*>(a),
               dynamic_cast<CSharpParser::Right_shift_assignmentContext*>(b))})
        if (!d.empty()) return d;
    for (std::size_t i = 0; i < ra->children.size(); ++i) {
        if (ra->children[i]->parent != ra) return path + ": parent of child " + std::to_string(i);
        std::string d = Difference(ra->children[i], rb->children[i], path + "/" + std::to_string(i));
        if (!d.empty()) return d;
    }
    return {};
}

struct Outcome {
    std::string difference;
};

// Parses `text` the default way and the generated parser's way and compares.
Outcome Compare(const std::string& text) {
    const ParseResult mine = ScriptParse::Parse(text, EntryRule::StatementList, nullptr, ParseStrategy::Direct);
    const ParseResult theirs = ScriptParse::Parse(text, EntryRule::StatementList, nullptr, ParseStrategy::TwoStage);
    Outcome out;
    if (mine.Failed() != theirs.Failed()) out.difference = "failed differs";
    else if (mine.SyntaxErrorCount() != theirs.SyntaxErrorCount()) out.difference = "error count differs";
    else if (mine.ErrorNodes().size() != theirs.ErrorNodes().size()) out.difference = "error nodes differ";
    else if (mine.Dump(true) != theirs.Dump(true)) out.difference = "dump differs";
    else out.difference = Difference(mine.Tree(), theirs.Tree(), "root");
    return out;
}

// True when the direct reader itself takes `text`.
bool DirectTakes(const std::string& text) {
    ScriptCharStream chars(text);
    CSharpLexer lexer(&chars);
    lexer.removeErrorListeners();
    antlr4::CommonTokenStream tokens(&lexer);
    tokens.fill();
    NodeArena nodes;
    return DirectParser::StatementList(nodes, tokens.getTokens()) != nullptr;
}

TEST(DirectParser, FixturesGiveTheGeneratedTree) {
    const std::vector<std::string> fixtures = FixtureScripts();
    ASSERT_GE(fixtures.size(), 50u);
    std::size_t taken = 0;
    for (const std::string& text : fixtures) {
        const Outcome o = Compare(text);
        EXPECT_EQ(o.difference, "") << text;
        if (DirectTakes(text)) ++taken;
    }
    EXPECT_GE(taken, fixtures.size() / 2);  // most fixtures are read directly
}

TEST(DirectParser, BrokenAndCutFixturesGiveTheGeneratedOutcome) {
    for (const std::string& text : FixtureScripts()) {
        std::vector<std::string> variants;
        const std::size_t step = text.size() > 400 ? 17 : text.size() > 100 ? 7 : 3;
        for (std::size_t n = 0; n < text.size(); n += step) variants.push_back(text.substr(0, n));
        for (std::size_t i = 1; i < text.size(); i += step + 2) variants.push_back(text.substr(0, i) + text.substr(i + 1));
        std::mt19937 random(static_cast<unsigned>(text.size()));
        const std::string punctuation = "(){}[];,.=+-<>!?:'\"$@/ 1x";
        for (int n = 0; n < 10; ++n) {
            std::string m = text;
            if (m.empty()) break;
            m.insert(random() % m.size(), 1, punctuation[random() % punctuation.size()]);
            variants.push_back(m);
        }
        for (const std::string& v : variants) EXPECT_EQ(Compare(v).difference, "") << v;
    }
}

std::string BenchConfiguration() {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
            case 0: text += "$speed" + n + " = 1.25f;\n"; break;
            case 1: text += "$reward" + n + " = Math.Max(10, $level * 3 + 2);\n"; break;
            case 2: text += "if ($level > " + n + ") { $flag" + n + " = \"key_" + n + "\"; }\n"; break;
            case 3: text += "$chunks" + n + " = new List<int> { 1, 2, 3 };\n"; break;
            case 4: text += "List<int> list" + n + " = new List<int> { 1, 2, 3 };\n"; break;
            case 5: text += "int Twice" + n + "(int x) => x * 2;\n"; break;
            case 6: text += "Vector3 v" + n + " = new Vector3(1, 2, 3);\n"; break;
            default: text += "foreach (int item in list" + std::to_string(i - 3) + ") $total += item;\n"; break;
        }
        text += "if ($level > " + n + ") { $x = " + n + "; } else { $x = 0; }\n";
    }
    return text;
}

TEST(DirectParser, BenchmarkScriptsAreReadDirectly) {
    const std::string text = BenchConfiguration();
    EXPECT_TRUE(DirectTakes(text));
    EXPECT_EQ(Compare(text).difference, "");
}

// Forms where readings compete, or that the reader must hand on.
TEST(DirectParser, CompetingReadingsGiveTheGeneratedTree) {
    const char* cases[] = {
        "a<b> c;", "a < b > c;", "a<b> c = 1;", "a<b> c(1);", "f(a < b, c > d);", "x = a<b>(c);",
        "x = a < b && c > d;", "x = (a) - b;", "x = (int)-b;", "x = (int)b;", "x = (a)(b);", "x = (a.b)c;",
        "x = (List<int>)c;", "x = (int[])c;", "(a) - b = 1;", "x = (a) + (b);", "var x = 1;", "var = 1;",
        "var.x = 1;", "var<int> x;", "var f(int a) => a;", "function f = g;", "void f() { return; }",
        "int f(int a, string b = \"x\") { return a; }", "int Foo.Bar() { }", "x => x + 1;", "f(x => x * 2);",
        "f((int a) => a, () => 1);", "f(() => { return 1; });", "x = > 1;", "x = >> 1;", "x >>= 1;", "x > >= 1;",
        "x = a >> b;", "x = a > > b;", "x = a << b;", "x <<= 2;", "x = a ? b : c ? d : e;", "x = a ?? b ?? c;",
        "x = a?[0];", "x = a ? [0] : b;", "x = a[1, 2][3];", "x = a++ + ++b;", "x = a is int;",
        "x = a is int ? 1 : 2;", "x = a is int[];", "x = a as string;", "x = new int[3];", "x = new int[] { 1, 2 };",
        "x = new int[] { };", "x = new int[] { a = 1 };", "x = new int[,] { { 1 }, { 2 } };", "x = new[] { 1 };",
        "x = new Foo() { 1, 2, };", "x = new Foo { { 1, 2 }, 3 };", "x = new Foo(1, 2).Bar;",
        "x = new List<List<int>>();", "x = typeof(int);", "x = 1.ToString();", "x = int.MaxValue;",
        "x = \"a\" + @\"b\" + 'c';", "x = true && !false || null == y;", "x = ~a ^ b | c & d;", "x = -(-a);",
        "x = &a; y = *b;", "if (a) if (b) x(); else y();", "if (a) { } else if (b) { } else { }",
        "while (a) b();", "do a(); while (b);", "for (int i = 0, j = 1; i < 10; i++, j--) { }", "for (;;) { }",
        "for (i = 0; ; ) break;", "foreach (var item in list) total += item;", "foreach (Foo<int> v in w) { }",
        "switch (a) { case 1: case 2: x(); break; default: y(); break; }", "switch (a) { }",
        "using Foo.Bar;", ";", "{ }", "{ x; }", "return", "x", "x; )", "x; }", "}", "", "   ", "// c\n",
        "x = @Player/Body;", "x = $a.b.c(1)(2)[3];", "a.b<c>.d();", "x = __arglist;", "x = base.y;",
        "x = a ? b : c;", "goto x;", "x = 1 ## 2;", "x = 1.5#3;", "x = (a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)(a);",
        "x = ((((((((((((((((((((((((((a))))))))))))))))))))))))));",
        "x = - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - a;",
    };
    for (const char* text : cases) EXPECT_EQ(Compare(text).difference, "") << text;
    for (const char* text : {"x = (int)b;", "var x = 1;", "int f(int a) => a * 2;", "f(x => x * 2);",
                             "x = new List<int> { 1, 2, 3 };", "if (a) if (b) x(); else y();", "x >>= 1;"})
        EXPECT_TRUE(DirectTakes(text)) << text;
}

// The reader reads the tokens where the lexer made them, not a copy of the
// stream: the tree must still point at the stream's own token objects.
std::string TokensNotTheStreams(antlr4::tree::ParseTree* t, antlr4::BufferedTokenStream& stream) {
    auto own = [&](antlr4::Token* k) { return k == nullptr || stream.get(k->getTokenIndex()) == k; };
    if (auto* terminal = dynamic_cast<antlr4::tree::TerminalNode*>(t))
        return own(terminal->getSymbol()) ? "" : terminal->getText();
    auto* rule = static_cast<antlr4::ParserRuleContext*>(t);
    if (!own(rule->start) || !own(rule->stop)) return "start/stop of " + rule->getText();
    for (antlr4::tree::ParseTree* child : rule->children)
        if (std::string d = TokensNotTheStreams(child, stream); !d.empty()) return d;
    return {};
}

TEST(DirectParser, TheTreeHoldsTheStreamsTokens) {
    for (const char* text : {"x = 1;", "/* a */ if ($a > 1) { $b = 2; } // c\nelse { $c = 3; }\n",
                             "int f(int a) => a * 2;\n\n  $r = f(2);"}) {
        const ParseResult result = ParseScript(text);
        ASSERT_NE(result.Tree(), nullptr) << text;
        EXPECT_EQ(result.Tokens()->size(), result.Tokens()->getTokens().size()) << text;
        EXPECT_EQ(TokensNotTheStreams(result.Tree(), *result.Tokens()), "") << text;
    }
}

TEST(DirectParser, AResultTakesAnotherOverWhatItHeld) {
    // Direct parses keep their tokens and nodes in blocks: replacing one must
    // release the old tokens before their storage.
    ParseResult result = ParseScript("x = 1;");
    ASSERT_NE(result.Tree(), nullptr);
    result = ParseScript("y = (int)2;");
    ASSERT_NE(result.Tree(), nullptr);
    EXPECT_EQ(result.Tokens()->get(2)->getText(), "=");
    result = ParseScript("y = ;");  // the generated parser's result over a direct one
    EXPECT_EQ(result.SyntaxErrorCount(), 1u);
    result = ParseScript("z;");
    EXPECT_EQ(result.Dump(), "simple_embedded_statement\n    z\n    ;\n");
}

}  // namespace
}  // namespace WexScript
