// Fuzz target: one script text through the lexer, the parser, the tree
// builder and a run with a small step budget. Any input must end in a
// compiled script or a clean failure; a crash, a sanitizer report or a hang
// is a fault. A first byte of 1 or 2 picks the expression or the assignment
// entry rule for the rest of the input (one parse per input keeps hostile
// inputs, which use the whole parse budget, well inside the hang limit).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzQuiet.h"
#include "ScriptFixtures.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/runtime/ScriptLimits.h"
#include "script/parser/ScriptLexer.h"
#include "script/parser/ScriptParse.h"

namespace {

// The prediction caches are shared by all parses and only grow; over
// millions of unrelated inputs they would fill the memory, so they start
// afresh now and then.
void ForgetPredictionsNowAndThen() {
    static int parses = 0;
    if (++parses % 2000 != 0) return;
    WexScript::ParseResult result = WexScript::ParseScript("x;");
    result.Parser()->getInterpreter<antlr4::atn::ParserATNSimulator>()->clearDFA();
    WexScript::ScriptCharStream chars("");
    WexScript::ScriptLexer lexer(&chars);
    lexer.getInterpreter<antlr4::atn::LexerATNSimulator>()->clearDFA();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzsupport::Quiet();
        scriptfixtures::RegisterAll();
        WexScript::ScriptLimits::SetStepBudget(20000);
        return true;
    }();
    (void)ready;
    if (size > 64 * 1024) return 0;
    ForgetPredictionsNowAndThen();
    int32_t options = WexScript::Script::Default;
    if (size > 0 && (data[0] == 1 || data[0] == 2)) {
        options = data[0] == 1 ? WexScript::Script::Expression : WexScript::Script::Assignment;
        ++data, --size;
    }
    try {
        WexScript::Script script(std::string(reinterpret_cast<const char*>(data), size), options);
        WexScript::ScriptContext context;
        script.Run(&context);
    } catch (const std::exception&) {
        // A script that fails to compile or run fails cleanly.
    }
    return 0;
}
