/*
 * Checks the event type that holds a list of script callbacks: their order, duplicates, removal,
 * failures, and changes made to the list during a call. The script callbacks are defined in the
 * global context before each test and write what they receive to the log. Tests raise events from
 * a script or directly through the native object, then compare the captured log lines and the
 * callback count. A callback that fails is logged and the rest go on, whereas changing the list
 * makes the call itself fail.
 */
#include <memory>
#include <vector>

#include "LiveTestSupport.h"
#include "script/interpreter/runtime/ScriptContext.h"

using livetest::LiveTest;
using livetest::RunScript;
using WexScript::ScriptEvent;
using WexScript::Value;

namespace {

// Callbacks shared by the cases; they log what they saw.
const char* kCallbacks = R"(
void evA(object o) { Debug.Log("a " + o); }
void evB(object o) { Debug.Log("b " + o); }
void evBad(object o) { nothingHere(); }
void evAdder(object o) { Debug.Log("adder"); $evChanging.AddCallback(evA); }
void evRemover(object o) { Debug.Log("remover"); $evChanging.RemoveCallback(evRemover); }
)";

class ScriptEventTest : public LiveTest {
protected:
    // The base set-up has to run first, since it registers the types and starts the log capture.
    // Defining evBad succeeds here because its unknown identifier is looked up when the body runs.
    void SetUp() override {
        LiveTest::SetUp();
        ASSERT_EQ(RunScript(kCallbacks), "");
    }
    // Keeps the Info lines in logging order, so callback failures, which are logged at Exception
    // level, do not mix with the callbacks' own output.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> out;
        for (const engine::LogLine& l : Log().Lines())
            if (l.level == engine::LogLevel::Info) out.push_back(l.text);
        return out;
    }
    static Value Global(const std::string& name) {
        auto v = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable(name);
        return v ? v->currentValue : Value();
    }
};

TEST_F(ScriptEventTest, CallsEveryCallbackInOrderWithTheArguments) {
    // The same callback is added twice and is expected to run twice.
    ASSERT_EQ(RunScript("$ev = new ScriptEvent(); $ev.AddCallback(evA); $ev.AddCallback(evB); $ev.AddCallback(evA);"
                  "$ev.Call(new object[] { 7 });"),
              "");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"a 7", "b 7", "a 7"}));
}

TEST_F(ScriptEventTest, SetReplacesAndRemoveTakesTheFirstOccurrenceOnly) {
    // SetCallback leaves [evA], and the two adds make it [evA, evB, evA]. Removing evA takes the
    // first one and leaves [evB, evA]; removing evBad, which is not in the list, changes nothing.
    ASSERT_EQ(RunScript("$ev = new ScriptEvent(); $ev.AddCallback(evB); $ev.SetCallback(evA); $ev.AddCallback(evB);"
                  "$ev.AddCallback(evA); $ev.RemoveCallback(evA); $ev.RemoveCallback(evBad);"
                  "$ev.Call(new object[] { 1 }); $n = $ev.Count;"),
              "");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"b 1", "a 1"}));
    EXPECT_EQ(Global("$n").AsInt64(), 2);
}

TEST_F(ScriptEventTest, WithoutAListRemoveAndCallDoNothing) {
    ASSERT_EQ(RunScript("$ev = new ScriptEvent(); $ev.RemoveCallback(evA); $ev.Call(new object[] { 1 });"), "");
    EXPECT_TRUE(Log().Lines().empty());
    ScriptEvent native;
    native.RemoveCallback(Value());
    native.Call({});
    // Removing and calling must not create the list as a side effect.
    EXPECT_FALSE(native.HasList());
}

TEST_F(ScriptEventTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    // The call still returns normally although its second callback throws, so the script itself
    // reports no failure.
    ASSERT_EQ(RunScript("$ev = new ScriptEvent(); $ev.AddCallback(evA); $ev.AddCallback(evBad); $ev.AddCallback(evB);"
                  "$ev.Call(new object[] { 3 });"),
              "");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"a 3", "b 3"}));
    EXPECT_TRUE(livetest::HasLineContaining(Log(), engine::LogLevel::Exception, "Invalid identifier nothingHere"));
}

TEST_F(ScriptEventTest, AnEmptyCallableIsStoredAndItsCallFailsLikeAnyOther) {
    ScriptEvent ev;
    ev.AddCallback(Value());
    // Stores the script function in a global variable so that native code can fetch it as a Value.
    ASSERT_EQ(RunScript("$evB = evB;"), "");
    ev.AddCallback(Global("$evB"));
    ev.AddCallback(Value::Int32(4));  // not a callable at all
    Value arg = Value::String("x");
    // The argument list is passed as a pointer and a count, so arg has to stay alive during the
    // call.
    ev.Call({&arg, 1});
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"b x"}));
    int exceptions = 0;
    for (const engine::LogLine& l : Log().Lines()) exceptions += l.level == engine::LogLevel::Exception ? 1 : 0;
    // One exception comes from the empty value and one from the integer. Both entries stay in the
    // list afterwards, which is why the count below is 3.
    EXPECT_EQ(exceptions, 2);
    EXPECT_EQ(ev.Count(), 3u);
}

TEST_F(ScriptEventTest, CallbacksRunInTheGlobalContextWhateverContextRaisesTheEvent) {
    ASSERT_EQ(RunScript("$where = \"global\";"), "");
    WexScript::ScriptContext privateContext;
    // Both contexts hold a $where variable. The callback is created and raised in the private one,
    // yet it must read "global", since callback bodies are run in the global context.
    WexScript::Script script(
        "$where = \"private\";"
        "void where(object o) { Debug.Log(\"in \" + $where); }"
        "$evPrivate = new ScriptEvent(); $evPrivate.AddCallback(where); $evPrivate.Call(new object[] { 0 });");
    EXPECT_NO_THROW(script.Run(&privateContext));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"in global"}));
}

// A callback that changes the list ends the call once it returns; the
// callbacks after it do not run, and the change itself stays.
TEST_F(ScriptEventTest, ACallbackThatChangesTheListFailsTheCallWhenItReturns) {
    struct Case {
        const char* setup;
        std::vector<std::string> logged;
        int64_t countAfter;
    };
    // The adder turns two entries into three and the remover turns two into one. In the last case
    // the remover is the final entry, with nothing left to run, and the call must fail all the
    // same.
    const Case cases[] = {
        {"$evChanging.AddCallback(evAdder); $evChanging.AddCallback(evB);", {"adder"}, 3},
        {"$evChanging.AddCallback(evRemover); $evChanging.AddCallback(evB);", {"remover"}, 1},
        {"$evChanging.AddCallback(evB); $evChanging.AddCallback(evRemover);", {"b 1", "remover"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        // A capture for each case, because the fixture's own log would also hold the lines of
        // earlier cases.
        engine::LogCapture capture;
        ASSERT_EQ(RunScript(std::string("$evChanging = new ScriptEvent();") + c.setup), "");
        std::string failure = RunScript("$evChanging.Call(new object[] { 1 });");
        EXPECT_NE(failure.find(std::string(ScriptEvent::kListChangedMessage)), std::string::npos) << failure;
        std::vector<std::string> infos;
        for (const engine::LogLine& l : capture.Lines())
            if (l.level == engine::LogLevel::Info) infos.push_back(l.text);
        EXPECT_EQ(infos, c.logged);
        // The call failed, but the list keeps the callback's change.
        ASSERT_EQ(RunScript("$n = $evChanging.Count;"), "");
        EXPECT_EQ(Global("$n").AsInt64(), c.countAfter);
    }
}

TEST_F(ScriptEventTest, NativeCallersSeeTheListChangeAsAScriptException) {
    ASSERT_EQ(RunScript("$evChanging = new ScriptEvent(); $evChanging.AddCallback(evAdder);"), "");
    Value ev = Global("$evChanging");
    // The cast is not checked, so it relies on the script having stored a ScriptEvent in this
    // variable.
    auto* native = static_cast<ScriptEvent*>(ev.Pointer());
    Value arg = Value::Int32(1);
    // A native caller gets the exception itself; RunScript turns it into text in the test before.
    EXPECT_THROW(native->Call({&arg, 1}), WexScript::ScriptException);
}

TEST_F(ScriptEventTest, ACallbackMayDropTheLastReferenceToItsEvent) {
    ASSERT_EQ(RunScript("void dropper(object o) { $evDropped = null; Debug.Log(\"dropped\"); }"
                  "$evDropped = new ScriptEvent(); $evDropped.AddCallback(dropper); $evDropped.AddCallback(evB);"),
              "");
    // The temporary Value ends with this statement, so the raw pointer does not keep the event
    // alive.
    auto* native = static_cast<ScriptEvent*>(Global("$evDropped").Pointer());
    ASSERT_NE(native, nullptr);
    Value arg = Value::Int32(2);
    // The global variable is the only owner; the call must not touch the freed event.
    native->Call({&arg, 1});
    // evB still runs after the variable was set to null. Dropping the event is not a change to its
    // list, so the call finishes without an exception.
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"dropped", "b 2"}));
    EXPECT_TRUE(Global("$evDropped").IsNull());
}

}  // namespace

namespace {

TEST_F(ScriptEventTest, ScriptsMayStoreANullCallbackButNotAValueThatCannotBeCalled) {
    // The null entry is stored and fails when its turn comes; evB after it still runs.
    ASSERT_EQ(RunScript("$ev = new ScriptEvent(); $ev.AddCallback(null); $ev.AddCallback(evB); $ev.Call(new object[] { 5 });"),
              "");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"b 5"}));
    EXPECT_TRUE(livetest::HasLineContaining(Log(), engine::LogLevel::Exception, "Object reference not set"));
    // A script is refused when it adds the number, whereas the native AddCallback accepts such a
    // value and lets the call fail later. The count stays at 2, the null entry and evB.
    const std::string failure = RunScript("$ev.AddCallback(12);");
    EXPECT_NE(failure.find("Not a callable: 12"), std::string::npos) << failure;
    ASSERT_EQ(RunScript("$n = $ev.Count;"), "");
    EXPECT_EQ(Global("$n").AsInt64(), 2);
}

}  // namespace
