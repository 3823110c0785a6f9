// Patch scripts reach the large numbers, their progressions and the power
// cache by the names the game gives them.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "LiveTestSupport.h"
#include "frame/GameTypes.h"
#include "frame/HugePowerCache.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/hooks/ScriptEvent.h"
#include "script/interpreter/values/ScriptException.h"

namespace {

using livetest::RunScript;

// Gives a visible marker for a variable that was not set, so a failed comparison shows that the
// script did not assign it.
std::string GlobalText(const std::string& name) {
    auto v = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable(name);
    return v ? v->currentValue.AsString() : "<none>";
}

// Uses no fixture, so it registers the game types itself. The power cache is static and outlives a
// test, so it is cleared on entry and again at the end.
TEST(HugeNumberScripts, SequencesAndPowersAreReachableByName) {
    Nivra::RegisterGameTypes();
    Nivra::HugePowerCache::ClearCache();
    struct Case {
        const char* script;
        const char* variable;
        const char* expected;
    };
    // The polynomial with coefficients 1, 0, 0 is a square: the sum up to 2 is 1 + 4 = 5 and the
    // value at 3 is 9. Ten to the fourth is 10 * 1000, written 10#1, and the integral of base 2
    // from 0 to 3 is 1 + 2 + 4 + 8 = 15. Rounded turns 3.25 into 3.2 and leaves the exponent at 1.
    const Case cases[] = {
        {"HugeSequence s = new HugeSequence(new HugeNumber(10), new HugeNumber(2), new HugeNumber(3), new HugeNumber(1));"
         "s.SetLevel(3); $seq = s.CurrentValue.ToPreciseString() + \"@\" + s.level;",
         "$seq", "90#0@3"},
        {"HugeSequencePolynomial p = new HugeSequencePolynomial(new HugeNumber(1), new HugeNumber(0), new HugeNumber(0));"
         "$poly = p.GetSum(2).ToPreciseString() + \"/\" + p.GetValue(3).ToPreciseString();",
         "$poly", "5#0/9#0"},
        {"$pow = HugePowerCache.Power(10, 4).ToPreciseString() + \"/\" + "
         "HugePowerCache.Integral(2, 0, 3).ToPreciseString();",
         "$pow", "10#1/15#0"},
        {"HugeNumber h = new HugeNumber(3.25, 1); $round = h.Rounded.ToPreciseString() + HugeNumber.powerSymbols;",
         "$round", "3.2#1kmbtq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(RunScript(c.script), "");
        EXPECT_EQ(GlobalText(c.variable), c.expected);
    }
    Nivra::HugePowerCache::ClearCache();
}

}  // namespace
