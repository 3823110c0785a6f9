// Syntax errors leave rule nodes with fewer children than their rules list.
// Every prefix and every one-character deletion of valid scripts must
// compile or fail with an ordinary failure, never crash (the sanitizer
// build checks every access).
#include <gtest/gtest.h>

#include <random>

#include "ScriptFixtures.h"
#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/runtime/ScriptLimits.h"

namespace {

const char* kScripts[] = {
    "for (int i = 0; i < 3; i++) { $r = i; }",
    "foreach (int v in new List<int> { 1, 2 }) { if (v > 1) break; else continue; }",
    "switch ($x) { case 1: case 2: $r = 1; break; default: $r = 2; }",
    "int f(int a, int b = 2) => a + b; $r = f(1);",
    "void g() { return; } function h = (int a) => { return a * 2; };",
    "Holder h = new Holder(); h.Pos.x = 3; $r = h.Pick<int>(1)[0];",
    "int[,] m = new int[,] { { 1, 2 }, { 3, 4 } }; $r = m[1, 0] ?? n?[2];",
    "using ScriptFixture.Point; Point p = new Point(1, 2); $r = (int)p.x is int ? p : null;",
    "do { $r++; } while ($r < 3); while (false) ; $r = typeof(List<int>);",
    "$r = a >>= 2; $r = b > > 2; x = y = z += 1; $r = !(-~3);",
};

TEST(ScriptMalformed, PrefixesAndDeletionsNeverCrash) {
    scriptfixtures::RegisterAll();
    WexScript::ScriptLimits::SetStepBudget(10000);
    engine::Log::SetMinimumLevel(engine::LogLevel::Exception);
    size_t compiled = 0, failed = 0;
    for (const char* base : kScripts) {
        std::string text = base;
        std::vector<std::string> variants;
        for (size_t n = 0; n <= text.size(); ++n) variants.push_back(text.substr(0, n));
        for (size_t i = 0; i < text.size(); ++i) variants.push_back(text.substr(0, i) + text.substr(i + 1));
        // A few random edits each: deletions, inserted punctuation, repeated pieces.
        std::mt19937 random(static_cast<unsigned>(text.size()));
        const std::string punctuation = "(){}[];,.=+-<>!?:'\"$@/ 1x";
        for (int n = 0; n < 60; ++n) {
            std::string m = text;
            for (int edit = 0; edit < 3 && !m.empty(); ++edit) {
                size_t at = random() % m.size();
                switch (random() % 3) {
                    case 0: m.erase(at, 1 + random() % 3); break;
                    case 1: m.insert(at, 1, punctuation[random() % punctuation.size()]); break;
                    default: m.insert(at, m.substr(at / 2, 1 + random() % 8)); break;
                }
            }
            variants.push_back(m);
        }
        for (const std::string& v : variants) {
            WexScript::ScriptContext context;
            try {
                WexScript::Script script(v);
                ++compiled;
                script.Run(&context);
            } catch (const std::exception&) {
                ++failed;
            }
        }
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    WexScript::ScriptLimits::SetStepBudget(WexScript::ScriptLimits::kDefaultStepBudget);
    EXPECT_GT(compiled, 0u);
    EXPECT_GT(failed, 0u);
}

}  // namespace
