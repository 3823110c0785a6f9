// Remote configuration: parsing a 500-line configuration, and parsing plus
// applying it (every assignment rewritten, compiled and run once) against a
// registered type, as start-up does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "frame/GameTypes.h"
#include "remoteconfig/ConfigManager.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace {

// Times ConfigManager on one generated text, first parsing alone, then parsing followed by
// applying panel P2. The static fields are the targets: registration passes their addresses to the
// reflection layer, and the text names them directly or through the aliases t0 to t9. The parsed
// result stays inside ConfigManager, so ApplyPanel needs just a panel name and has to follow
// ParseConfig.
struct BenchTuning {
    static inline int32_t Count = 0;
    static inline float Speed = 0;
    static inline std::string Label;
    static inline double Big = 0;
};

void RegisterBenchType() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and both benchmarks come through here, so the flag keeps registration to once per
    // process.
    static bool done = false;
    if (done) return;
    done = true;
    Nivra::RegisterGameTypes();
    engine::reflect::RegisterStatic("Bench.BenchTuning")
        .Field("Count", &BenchTuning::Count)
        .Field("Speed", &BenchTuning::Speed)
        .Field("Label", &BenchTuning::Label)
        .Field("Big", &BenchTuning::Big);
    WexScript::ScriptContext::AddUsing("Bench.BenchTuning");
}

// 500 lines: 10 aliases, 5 sets of 20 assignments, 4 panels of 80 lines
// (assignments, "set" lines, a comment, a script block), and the global set.
std::string FiveHundredLines() {
    std::string s;
    int lines = 0;
    auto add = [&](const std::string& line) {
        s += line + "\n";
        ++lines;
    };
    for (int i = 0; i < 10; ++i) add("#alias t" + std::to_string(i) + " BenchTuning");
    for (int i = 0; i < 20; ++i) add("t" + std::to_string(i % 10) + ".Count = " + std::to_string(i) + ";");
    for (int set = 0; set < 5; ++set) {
        add("config Set" + std::to_string(set));
        for (int i = 0; i < 19; ++i)
            add("t" + std::to_string(i % 10) + ".Speed = " + std::to_string(i) + ".5  // tuning " + std::to_string(i));
    }
    // One panel is 1 + 5 + 1 + 60 + 1 + 10 + 1 + 1 = 80 lines. The 130 lines before and these 320
    // make 450, so the last loop pads with 50 lines whose Count values run from 450 to 499.
    for (int panel = 0; panel < 4; ++panel) {
        add("panel P" + std::to_string(panel) + " " + std::to_string(25 + panel) + " minversion-0.0.1");
        for (int set = 0; set < 5; ++set) add("set Set" + std::to_string(set));
        add("/* big numbers and labels */");
        // 20 of the 60 lines assign Big and 40 assign Label. The // in a label sits inside quotes,
        // while in the sets it starts a trailing comment.
        for (int i = 0; i < 60; ++i) {
            if (i % 3 == 0)
                add("BenchTuning.Big = " + std::to_string(i) + ".5#1.ToLossyDouble()");
            else
                add("BenchTuning.Label = \"panel " + std::to_string(panel) + " // item " + std::to_string(i) + "\"");
        }
        add("#script");
        for (int i = 0; i < 10; ++i) add("  BenchTuning.Count = BenchTuning.Count + " + std::to_string(i) + ";");
        add("#endscript");
        add("t1.Count = 1");
    }
    while (lines < 500) add("BenchTuning.Count = " + std::to_string(lines));
    return s;
}

void BM_Parse500LineConfig(benchmark::State& state) {
    RegisterBenchType();
    const std::string text = FiveHundredLines();
    engine::LogCapture quiet;
    for (auto _ : state) Nivra::ConfigManager::ParseConfig(text);
    // Checked once after the loop, outside the timing; a single complaint from any iteration is
    // enough to reject the result.
    if (quiet.Count(engine::LogLevel::Error) + quiet.Count(engine::LogLevel::Warning) > 0)
        state.SkipWithError(quiet.Lines().front().text.c_str());
    Nivra::ConfigManager::ParseConfig("");
}
BENCHMARK(BM_Parse500LineConfig)->Unit(benchmark::kMicrosecond);

void BM_ParseAndApply500LineConfig(benchmark::State& state) {
    RegisterBenchType();
    const std::string text = FiveHundredLines();
    engine::LogCapture quiet;
    for (auto _ : state) {
        Nivra::ConfigManager::ParseConfig(text);
        Nivra::ConfigManager::ApplyPanel("P2");
    }
    // Applying also compiles and runs script code, so logged exceptions count as failures here
    // too.
    if (quiet.Count(engine::LogLevel::Error) + quiet.Count(engine::LogLevel::Warning) +
            quiet.Count(engine::LogLevel::Exception) > 0)
        state.SkipWithError(quiet.Lines().front().text.c_str());
    Nivra::ConfigManager::ParseConfig("");
}
BENCHMARK(BM_ParseAndApply500LineConfig)->Unit(benchmark::kMillisecond);

}  // namespace
