// Warm compile of configuration-style scripts, the way a configuration is
// compiled at start-up once the prediction caches are filled: the whole
// compile (parse and tree build) of 1,000 mixed lines, and the parse of 1,000
// "if" lines with and without "else", in the direct reading, in the
// two-stage parse it falls back to and in the full-context parse.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/parser/ScriptParse.h"

namespace {

// Builds script texts and times them through two warm paths. CompileWarm constructs a whole
// Script, while ParseWarm calls ScriptParse::Parse with a chosen strategy. Both process the text
// once before the loop, so the timed iterations find caches already filled, and both check the
// result in the loop, so a text that stops compiling or parsing is reported. The small BM_
// functions only pair a text with a path, which lets results for the same text be compared across
// strategies.
std::string ConfigurationScript() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        // The number goes into the declared names, so no list, function or vector is declared
        // twice in the one script.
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
    }
    return text;
}

std::string IfLines(bool withElse) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        text += "if ($level > " + n + ") { $x = " + n + "; }";
        text += withElse ? " else { $x = 0; }\n" : "\n";
    }
    return text;
}

// The message of a failed compile with its causes.
std::string Reason(std::exception_ptr failure) {
    std::string text;
    // Walks the chain from the outermost failure inwards by rethrowing each one to learn its type.
    // A ScriptException reading A that wraps a standard exception reading B gives "A: B". A null
    // Inner() ends the loop, as does a plain standard exception, which has no cause to follow.
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const WexScript::ScriptException& e) {
            text += std::string(e.what()) + ": ";
            failure = e.Inner();
        } catch (const std::exception& e) {
            text += e.what();
            failure = nullptr;
        }
    }
    return text;
}

void CompileWarm(benchmark::State& state, const std::string& text) {
    // Captures log output for the whole run, warm-up included.
    engine::LogCapture quiet;
    try {
        // Besides warming the caches, this first compile shows whether the text is valid at all.
        // If it throws, the benchmark reports the chain of causes and returns before any timing
        // starts.
        WexScript::Script warmup(text);
    } catch (...) {
        state.SkipWithError(Reason(std::current_exception()).c_str());
        return;
    }
    for (auto _ : state) {
        WexScript::Script script(text);
        benchmark::DoNotOptimize(script.RootNode());
        if (!script.RootNode()) state.SkipWithError("script did not compile");
    }
}

void ParseWarm(benchmark::State& state, const std::string& text, WexScript::ParseStrategy strategy) {
    // Warms up with the same strategy that is timed, so the loop does not depend on what another
    // strategy or an earlier benchmark left in the caches.
    WexScript::ScriptParse::Parse(text, WexScript::EntryRule::StatementList, nullptr, strategy);
    for (auto _ : state) {
        WexScript::ParseResult result =
            WexScript::ScriptParse::Parse(text, WexScript::EntryRule::StatementList, nullptr, strategy);
        benchmark::DoNotOptimize(result.Tree());
        // Syntax errors are checked separately from Failed(), so a parse that recovered from an
        // error does not pass as a clean one.
        if (result.Failed() || result.SyntaxErrorCount() != 0) state.SkipWithError("script did not parse cleanly");
    }
}

void BM_CompileConfigurationWarm(benchmark::State& state) { CompileWarm(state, ConfigurationScript()); }
void BM_CompileIfLinesWarm(benchmark::State& state) { CompileWarm(state, IfLines(false)); }
void BM_CompileIfElseLinesWarm(benchmark::State& state) { CompileWarm(state, IfLines(true)); }
BENCHMARK(BM_CompileConfigurationWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileIfLinesWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileIfElseLinesWarm)->Unit(benchmark::kMillisecond);

void BM_ParseIfLinesWarmDirect(benchmark::State& state) {
    ParseWarm(state, IfLines(false), WexScript::ParseStrategy::Direct);
}
void BM_ParseIfElseLinesWarmDirect(benchmark::State& state) {
    ParseWarm(state, IfLines(true), WexScript::ParseStrategy::Direct);
}
BENCHMARK(BM_ParseIfLinesWarmDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseIfElseLinesWarmDirect)->Unit(benchmark::kMillisecond);

// A one-line script, as most configuration values are: the cost of a parse
// beyond its text.
void BM_ParseOneLineDirect(benchmark::State& state) {
    // The same line is used for the two-stage case below, so the difference between the two
    // figures comes from the strategy and not from the text.
    ParseWarm(state, "$reward = Math.Max(10, $level * 3 + 2);", WexScript::ParseStrategy::Direct);
}
void BM_ParseOneLineTwoStage(benchmark::State& state) {
    ParseWarm(state, "$reward = Math.Max(10, $level * 3 + 2);", WexScript::ParseStrategy::TwoStage);
}
BENCHMARK(BM_ParseOneLineDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOneLineTwoStage)->Unit(benchmark::kMicrosecond);

void BM_ParseIfLinesWarm(benchmark::State& state) {
    ParseWarm(state, IfLines(false), WexScript::ParseStrategy::TwoStage);
}
void BM_ParseIfElseLinesWarm(benchmark::State& state) {
    ParseWarm(state, IfLines(true), WexScript::ParseStrategy::TwoStage);
}
void BM_ParseIfLinesWarmFullContext(benchmark::State& state) {
    ParseWarm(state, IfLines(false), WexScript::ParseStrategy::FullContext);
}
void BM_ParseIfElseLinesWarmFullContext(benchmark::State& state) {
    ParseWarm(state, IfLines(true), WexScript::ParseStrategy::FullContext);
}
// Registered with the same text and unit as the direct cases above, so the figures can be read
// side by side.
BENCHMARK(BM_ParseIfLinesWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseIfElseLinesWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseIfLinesWarmFullContext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseIfElseLinesWarmFullContext)->Unit(benchmark::kMillisecond);

}  // namespace
