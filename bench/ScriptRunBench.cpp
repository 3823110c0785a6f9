// Script interpreter: compile and run time of a 200-line configuration-style
// script, and the run time of a loop of 1,000,000 passes with arithmetic on
// a local variable (the loop other embedded interpreters are compared on).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace {

// 20 blocks of 10 lines: declarations, a function, a loop calling it, a
// branch, member access on an engine vector and a global.
std::string TwoHundredLines() {
    std::string s;
    for (int i = 0; i < 20; ++i) {
        std::string n = std::to_string(i);
        s += "float speed" + n + " = " + n + ".5;\n";
        s += "int count" + n + " = " + n + " * 3;\n";
        s += "Vector3 v" + n + " = new Vector3(1, 2, " + n + ");\n";
        s += "v" + n + ".x = v" + n + ".y + speed" + n + ";\n";
        s += "string label" + n + " = \"item\" + " + n + ";\n";
        s += "int twice" + n + "(int a) { return a * 2 + count" + n + "; }\n";
        s += "int total" + n + " = 0;\n";
        s += "for (int k = 0; k < 10; k++) { total" + n + " += twice" + n + "(k); }\n";
        s += "if (total" + n + " > 100) { label" + n + " += \"!\"; } else { label" + n + " = \"small\"; }\n";
        s += "$sum = ($sum == null ? 0 : $sum) + total" + n + ";\n";
    }
    return s;
}

const char* kMillionLoop = "long x = 0;\nfor (int i = 0; i < 1000000; i++) { x = x + i * 2 - 1; }\n";

void BM_Compile200LineScript(benchmark::State& state) {
    const std::string text = TwoHundredLines();
    engine::LogCapture quiet;
    for (auto _ : state) {
        WexScript::Script script(text);
        benchmark::DoNotOptimize(script.RootNode());
    }
}
BENCHMARK(BM_Compile200LineScript)->Unit(benchmark::kMillisecond);

void BM_Run200LineScript(benchmark::State& state) {
    WexScript::Script script(TwoHundredLines());
    WexScript::ScriptContext context;
    engine::LogCapture quiet;
    for (auto _ : state) script.Run(&context);
    if (!quiet.Lines().empty()) state.SkipWithError(quiet.Lines().front().text.c_str());
}
BENCHMARK(BM_Run200LineScript)->Unit(benchmark::kMicrosecond);

void BM_RunMillionPassLoop(benchmark::State& state) {
    WexScript::Script script(kMillionLoop);
    WexScript::ScriptContext context;
    engine::LogCapture quiet;
    for (auto _ : state) script.Run(&context);
    if (!quiet.Lines().empty()) state.SkipWithError(quiet.Lines().front().text.c_str());
}
BENCHMARK(BM_RunMillionPassLoop)->Unit(benchmark::kMillisecond);

}  // namespace
