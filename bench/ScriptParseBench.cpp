// Parse time of a 1,000-line configuration-style script: the first parse
// (prediction caches empty, as right after start-up) and a warm parse.
#include <benchmark/benchmark.h>

#include <string>

#include "script/parser/ScriptParse.h"

namespace {

// Compares a cold parse with a warm one on the same generated script. The cold case empties
// ANTLR's prediction caches before each parse with the timer paused; the warm case parses once up
// front and leaves the caches alone. The script is only parsed, so the objects and members it
// names need not exist.
std::string ConfigurationScript() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
            case 0: text += "GameController.Instance.SpeedFactor" + n + " = 1.25f;\n"; break;
            case 1: text += "$reward" + n + " = Math.Max(10, $level * 3 + 2);\n"; break;
            case 2: text += "if ($level > " + n + ") { UIController.Instance.ShowLocMessage(\"key_" + n + "\", \"\", \"\", null); }\n"; break;
            case 3: text += "WorldBuilder.Instance.Chunks[" + n + "].Enabled = !WorldBuilder.Instance.Chunks[" + n + "].Enabled;\n"; break;
            case 4: text += "var list" + n + " = new List<int> { 1, 2, 3 };\n"; break;
            case 5: text += "int Twice" + n + "(int x) => x * 2;\n"; break;
            case 6: text += "@Player/Body/Arm.Scale = new Vector3(1, 2, 3);\n"; break;
            default: text += "foreach (var item in list" + std::to_string(i - 3) + ") total += item;\n"; break;
        }
    }
    return text;
}

// ANTLR shares these caches between instances of the same generated parser or lexer, so clearing
// them through throwaway objects affects later parses too.
void ClearPredictionCaches() {
    // Parses a tiny script just to get hold of a parser. That parse adds cache entries itself, so
    // the clearing has to come after it.
    WexScript::ParseResult result = WexScript::ParseScript("x;");
    result.Parser()->getInterpreter<antlr4::atn::ParserATNSimulator>()->clearDFA();
    WexScript::ScriptCharStream chars("");
    WexScript::CSharpLexer lexer(&chars);
    lexer.getInterpreter<antlr4::atn::LexerATNSimulator>()->clearDFA();
}

void BM_ParseConfigurationFirst(benchmark::State& state) {
    const std::string text = ConfigurationScript();
    for (auto _ : state) {
        state.PauseTiming();
        // Needed in every iteration: without it only the first would be cold and the rest would
        // measure warm parsing.
        ClearPredictionCaches();
        state.ResumeTiming();
        WexScript::ParseResult result = WexScript::ParseScript(text);
        benchmark::DoNotOptimize(result.Tree());
        // Error nodes are checked as well as Failed(), so a tree that holds error nodes is not
        // taken for a clean parse.
        if (result.Failed() || !result.ErrorNodes().empty()) state.SkipWithError("script did not parse cleanly");
    }
}
BENCHMARK(BM_ParseConfigurationFirst)->Unit(benchmark::kMillisecond);

void BM_ParseConfigurationWarm(benchmark::State& state) {
    const std::string text = ConfigurationScript();
    WexScript::ParseScript(text);  // fills the shared prediction caches
    for (auto _ : state) {
        WexScript::ParseResult result = WexScript::ParseScript(text);
        benchmark::DoNotOptimize(result.Tree());
        if (result.Failed() || !result.ErrorNodes().empty()) state.SkipWithError("script did not parse cleanly");
    }
}
BENCHMARK(BM_ParseConfigurationWarm)->Unit(benchmark::kMillisecond);

}  // namespace
