// The script programs of bench/programs, each beside a Lua twin that does the
// same work (bench/compare-with-lua runs both and prints the ratios): run
// time of a compiled program, and compile time of three generated scripts
// (configuration-style lines, «if … else» lines and plain «if» lines).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/runtime/ScriptLimits.h"
#include "script/interpreter/values/ScriptException.h"

namespace {

// The failure and its inner failures, one after the other.
std::string Describe(const std::exception& e) {
    std::string out = e.what();
    // The pointer form of dynamic_cast yields null for an exception of another type, so such a
    // failure is described by its what() alone.
    const auto* script = dynamic_cast<const WexScript::ScriptException*>(&e);
    if (!script || !script->Inner()) return out;
    try {
        // Inner() can only be looked at by throwing it again. The recursion joins each level with
        // ": ", so A caused by B caused by C reads "A: B: C"; an inner failure that is no
        // std::exception ends the chain and is left out.
        std::rethrow_exception(script->Inner());
    } catch (const std::exception& inner) {
        return out + ": " + Describe(inner);
    } catch (...) {
        return out;
    }
}

// A file that can't be opened raises no error here: nothing is copied and the result is "", the
// same as for an empty file. RunProgram relies on that to report a missing program.
std::string ReadProgram(const std::string& name) {
    std::ifstream in(std::filesystem::path(SORVELO_BENCH_PROGRAMS_DIR) / (name + ".script"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The programs run far past the step budget a game script gets.
void RunProgram(benchmark::State& state, const std::string& name) {
    const std::string text = ReadProgram(name);
    if (text.empty()) {
        state.SkipWithError(("missing program " + name).c_str());
        return;
    }
    // The budget is a static setting that outlives this benchmark, so it is kept here and put back
    // after the catch, which the normal path and a failed run both reach.
    const int64_t budget = WexScript::ScriptLimits::StepBudget();
    // The cast comes before the shift because a plain int is too narrow to be shifted by 60.
    WexScript::ScriptLimits::SetStepBudget(int64_t{1} << 60);
    engine::LogCapture quiet;
    try {
        // Compiled once, outside the timed loop, so that only Run is measured.
        WexScript::Script script(text);
        WexScript::ScriptContext context;
        for (auto _ : state) script.Run(&context);
    } catch (const std::exception& e) {
        state.SkipWithError(Describe(e).c_str());
    }
    WexScript::ScriptLimits::SetStepBudget(budget);
    // A run can log a problem without throwing. Any captured line marks the result as failed, with
    // the first line as the reason, so a time measured over a faulty run isn't taken for a good
    // one.
    if (!quiet.Lines().empty()) state.SkipWithError(quiet.Lines().front().text.c_str());
}

// The 1,000-line configuration-style script of the parse benchmark.
std::string ConfigurationScript() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        // The eight kinds of line alternate, which gives 125 of each in 1,000 lines.
        switch (i % 8) {
            case 0: text += "GameController.Instance.SpeedFactor" + n + " = 1.25f;\n"; break;
            case 1: text += "$reward" + n + " = Math.Max(10, $level * 3 + 2);\n"; break;
            case 2: text += "if ($level > " + n + ") { UIController.Instance.ShowLocMessage(\"key_" + n + "\", \"\", \"\", null); }\n"; break;
            case 3: text += "WorldBuilder.Instance.Chunks[" + n + "].Enabled = !WorldBuilder.Instance.Chunks[" + n + "].Enabled;\n"; break;
            case 4: text += "List<int> list" + n + " = new List<int> { 1, 2, 3 };\n"; break;
            case 5: text += "int Twice" + n + "(int x) => x * 2;\n"; break;
            case 6: text += "@Player/Body/Arm.Scale = new Vector3(1, 2, 3);\n"; break;
            default: text += "foreach (int item in list" + std::to_string(i - 3) + ") total += item;\n"; break;
        }
    }
    return text;
}

// Both variants share the same conditions and first branches, so the difference between their
// times is the cost of the else part. For i = 2 the line is "if ($level > 2) { $a = 2; }",
// followed by " else { $b = 2; }" when asked for.
std::string IfLines(bool withElse) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        text += "if ($level > " + n + ") { $a = " + n + "; }";
        text += withElse ? " else { $b = " + n + "; }\n" : "\n";
    }
    return text;
}

// Warm: one compile first fills the parser's shared prediction caches.
void Compile(benchmark::State& state, const std::string& text) {
    engine::LogCapture quiet;
    try {
        WexScript::Script first(text);
        // An error set before the loop keeps its body from running, so a script that fails to
        // compile gets no time.
        if (!first.IsCompiled()) state.SkipWithError("script did not compile");
        for (auto _ : state) {
            // The script is built and destroyed within the pass, so the time covers both.
            WexScript::Script script(text);
            benchmark::DoNotOptimize(script.RootNode());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(Describe(e).c_str());
    }
}

void BM_Program(benchmark::State& state, const char* name) { RunProgram(state, name); }
BENCHMARK_CAPTURE(BM_Program, loop, "loop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, fib, "fib")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, staticcall, "staticcall")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, list, "list")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, dictionary, "dictionary")->Unit(benchmark::kMillisecond);

// 0 picks the configuration script, 1 the lines with else, any other value the plain if lines. The
// text is complete before Compile starts its loop and so isn't timed.
void BM_Compile(benchmark::State& state, int which) {
    Compile(state, which == 0 ? ConfigurationScript() : IfLines(which == 1));
}
BENCHMARK_CAPTURE(BM_Compile, compile_config, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compile, compile_ifelse, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compile, compile_if, 2)->Unit(benchmark::kMillisecond);

}  // namespace
