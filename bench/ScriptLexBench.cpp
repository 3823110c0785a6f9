// Lexer throughput: tokens per second over a 10,000-line script, for the
// generated lexer alone, for the front end's lexer built on it and for the
// hand-written lexer tried before them.
#include <benchmark/benchmark.h>

#include <string>

#include "CSharpLexer.h"
#include "script/parser/ScriptCharStream.h"
#include "script/parser/DirectLexer.h"
#include "script/parser/ScriptLexer.h"

namespace {

// Lexes one generated script with three lexers and reports tokens per second. The template drives
// any lexer with ANTLR's nextToken interface, pulling tokens until end of file; the direct lexer
// fills a token source in one call and so has its own loop. Both sum tokens over all iterations,
// because the rate divides that total by the total time.
std::string TenThousandLines() {
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        // Each kind makes up 2,000 lines. Together they use the slash as path separator, division
        // sign and comment start, and the @ both before a path and before a verbatim string.
        switch (i % 5) {
            case 0: text += "GameController.Instance.SpeedFactor = 1.25f; // tuning\n"; break;
            case 1: text += "var n" + std::to_string(i) + " = new List<int> { 1, 2, 3 };\n"; break;
            case 2: text += "if ($level >= 10 && !@Player/Body.IsDead) { Reward(\"coins\", 0x1F); }\n"; break;
            case 3: text += "/* block */ x = (a + b) * c - d / 2 >> 1; s = @\"verbatim\";\n"; break;
            default: text += "WorldBuilder.Instance.Chunks[" + std::to_string(i) + "].Enabled = true;\n"; break;
        }
    }
    return text;
}

template <class LexerT>
void LexTenThousandLines(benchmark::State& state) {
    const std::string text = TenThousandLines();
    std::size_t tokens = 0;
    for (auto _ : state) {
        // The stream and lexer are consumed by a pass, so new ones are made each time and their
        // construction is part of the figure.
        WexScript::ScriptCharStream chars(text);
        LexerT lexer(&chars);
        std::size_t count = 0;
        for (;;) {
            std::unique_ptr<antlr4::Token> token = lexer.nextToken();
            // Counted before the end test, so the end-of-file token is included: a text of 5
            // tokens counts as 6.
            ++count;
            if (token->getType() == antlr4::Token::EOF) break;
        }
        benchmark::DoNotOptimize(count);
        tokens += count;
    }
    state.SetItemsProcessed(static_cast<int64_t>(tokens));
    // kIsRate makes the library divide by elapsed time, so the running total is passed rather than
    // an average.
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
void BM_LexTenThousandLines(benchmark::State& state) { LexTenThousandLines<WexScript::CSharpLexer>(state); }
void BM_ScriptLexerTenThousandLines(benchmark::State& state) { LexTenThousandLines<WexScript::ScriptLexer>(state); }
BENCHMARK(BM_LexTenThousandLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptLexerTenThousandLines)->Unit(benchmark::kMillisecond);

// The hand-written lexer the front end tries first (same tokens).
void BM_DirectLexerTenThousandLines(benchmark::State& state) {
    const std::string text = TenThousandLines();
    std::size_t tokens = 0;
    for (auto _ : state) {
        WexScript::ScriptCharStream chars(text);
        // The token source is given pointers to this lexer and the stream, so both are declared
        // first and outlive it.
        WexScript::ScriptLexer lexer(&chars);
        WexScript::DirectTokenSource out(&lexer, &chars);
        // Lex returns false when it cannot handle the text; that is reported, since a partial run
        // would give a misleading rate.
        if (!WexScript::DirectLexer::Lex(chars, out)) state.SkipWithError("the direct lexer gave up");
        benchmark::DoNotOptimize(out.Made().size());
        tokens += out.Made().size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(tokens));
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DirectLexerTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
