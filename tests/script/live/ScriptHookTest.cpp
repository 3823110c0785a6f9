#include "LiveTestSupport.h"
#include "script/interpreter/runtime/ScriptLimits.h"
#include "script/live/ScriptHookComponents.h"

using engine::GameObject;
using livetest::LiveTest;
using livetest::RunScript;

namespace {

const char* kCallbacks = R"(
void hookTick(GameObject go) { Debug.Log("tick " + go.name); }
void hookTock(GameObject go) { Debug.Log("tock " + go.name); }
void hookBad(GameObject go) { nothingHere(); }
void hookNoArgs() { Debug.Log("no args"); }
void hookArgs(object a, object b = "none") { Debug.Log("second " + b); }
void hookGone(GameObject go) { Debug.Log("gone " + go.name); }
void hookChanger(GameObject go) { Debug.Log("changer"); ScriptHook.AddHook(go, "Update", hookTock); }
)";

class ScriptHookTest : public LiveTest {
protected:
    void SetUp() override {
        LiveTest::SetUp();
        ASSERT_EQ(RunScript(kCallbacks), "");
    }
    template <class H>
    static int HooksOn(const GameObject* go) {
        return static_cast<int>(go->GetComponents<H>().size());
    }
};

TEST_F(ScriptHookTest, AnUpdateHookRunsEveryFrameWithItsObject) {
    GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", hookTick);"), "");
    Frames(3);
    EXPECT_EQ(Count("tick Runner"), 3);
}

TEST_F(ScriptHookTest, SetHookTwiceKeepsOneComponentWithTheSecondCallback) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", hookTick); ScriptHook.SetHook(@Runner, \"Update\", hookTock);"),
              "");
    EXPECT_EQ(HooksOn<WexScript::ScriptHookUpdate>(go), 1);
    Frames(1);
    EXPECT_EQ(Count("tick Runner"), 0);
    EXPECT_EQ(Count("tock Runner"), 1);
}

TEST_F(ScriptHookTest, AddHookTwiceRunsTheCallableTwicePerNotification) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.AddHook(@Runner, \"Update\", hookTick); ScriptHook.AddHook(@Runner, \"Update\", hookTick);"),
              "");
    EXPECT_EQ(HooksOn<WexScript::ScriptHookUpdate>(go), 1);
    Frames(2);
    EXPECT_EQ(Count("tick Runner"), 4);
    ASSERT_EQ(RunScript("ScriptHook.RemoveHook(@Runner, \"Update\", hookTick);"), "");
    Frames(1);
    EXPECT_EQ(Count("tick Runner"), 5);
}

TEST_F(ScriptHookTest, RemoveAndClearWithoutAHookAddNothing) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.RemoveHook(@Runner, \"Update\", hookTick); ScriptHook.ClearHook(@Runner, \"OnDestroy\");"),
              "");
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(go), 0);
}

TEST_F(ScriptHookTest, EventNamesMatchExactly) {
    GameObject* go = GameObject::Create("Runner");
    for (const char* name : {"update", "UPDATE", "OnDestroyed", "", "Start", "LateUpdate"}) {
        SCOPED_TRACE(name);
        std::string failure = RunScript(std::string("ScriptHook.SetHook(@Runner, \"") + name + "\", hookTick);");
        EXPECT_NE(failure.find(std::string("Invalid Hook eventName ") + name), std::string::npos) << failure;
    }
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(go), 0);
    for (const char* name : {"Update", "FixedUpdate", "OnEnable", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunScript(std::string("ScriptHook.SetHook(@Runner, \"") + name + "\", hookTick);"), "");
    }
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(go), 5);
}

TEST_F(ScriptHookTest, AHookNeedsALiveSceneObject) {
    GameObject::Create("Runner");
    EXPECT_NE(RunScript("ScriptHook.SetHook(null, \"Update\", hookTick);").find("Invalid Hook target null"), std::string::npos);
    EXPECT_NE(RunScript("ScriptHook.SetHook(5, \"Update\", hookTick);").find("Invalid Hook target 5"), std::string::npos);
}

TEST_F(ScriptHookTest, TheCallableReceivesExactlyOneArgumentTheObject) {
    GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.AddHook(@Runner, \"Update\", hookNoArgs); ScriptHook.AddHook(@Runner, \"Update\", hookArgs);"),
              "");
    Frames(1);
    EXPECT_EQ(Count("no args"), 1);
    EXPECT_EQ(Count("second none"), 1);
}

TEST_F(ScriptHookTest, AFailingCallbackIsLoggedAndTheNextOnesStillRunThatFrame) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.AddHook(@Runner, \"Update\", hookBad); ScriptHook.AddHook(@Runner, \"Update\", hookTick);"),
              "");
    Frames(2);
    EXPECT_EQ(Count("tick Runner"), 2);
    EXPECT_TRUE(livetest::HasLineContaining(Log(), engine::LogLevel::Exception, "Invalid identifier nothingHere"));
    EXPECT_EQ(HooksOn<WexScript::ScriptHookUpdate>(go), 1);
}

TEST_F(ScriptHookTest, AListChangeInsideANotificationIsLoggedAndTheHookStays) {
    GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.AddHook(@Runner, \"Update\", hookChanger); ScriptHook.AddHook(@Runner, \"Update\", hookTick);"),
              "");
    Frames(1);
    EXPECT_EQ(Count("changer"), 1);
    EXPECT_EQ(Count("tick Runner"), 0);  // after the change, this call ended
    EXPECT_TRUE(livetest::HasLineContaining(Log(), engine::LogLevel::Exception,
                                            std::string(WexScript::ScriptEvent::kListChangedMessage)));
    Frames(1);
    EXPECT_EQ(Count("changer"), 2);
}

TEST_F(ScriptHookTest, AnOnDestroyHookRunsOnceWhileItsObjectStillAnswers) {
    GameObject::Create("Victim");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Victim, \"OnDestroy\", hookGone); GameObject.Destroy(@Victim);"), "");
    EXPECT_EQ(Count("gone Victim"), 0);  // destroys wait for the end of the frame
    Frames(2);
    EXPECT_EQ(Count("gone Victim"), 1);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(ScriptHookTest, EnableAndDisableHooksFollowTheObject) {
    GameObject* go = GameObject::Create("Lamp");
    ASSERT_EQ(RunScript("void on(GameObject g) { Debug.Log(\"on\"); } void off(GameObject g) { Debug.Log(\"off\"); }"
                  "ScriptHook.SetHook(@Lamp, \"OnEnable\", on); ScriptHook.SetHook(@Lamp, \"OnDisable\", off);"),
              "");
    EXPECT_EQ(Count("on"), 0);  // the enable sent while the hook was added found no callback
    go->SetActive(false);
    EXPECT_EQ(Count("off"), 1);
    go->SetActive(true);
    EXPECT_EQ(Count("on"), 1);
    // The hook components themselves, reached by their class names.
    ASSERT_EQ(RunScript("@Lamp.ScriptHookOnDisable.enabled = false; @Lamp.ScriptHookOnEnable.enabled = false;"
                        "@Lamp.ScriptHookOnEnable.enabled = true;"),
              "");
    EXPECT_EQ(Count("off"), 2);
    EXPECT_EQ(Count("on"), 2);
}

TEST_F(ScriptHookTest, ADisabledUpdateHookWaitsUntilEnabledAgain) {
    GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", hookTick); @Runner.ScriptHookUpdate.enabled = false;"), "");
    Frames(2);
    EXPECT_EQ(Count("tick Runner"), 0);
    ASSERT_EQ(RunScript("@Runner.ScriptHookUpdate.enabled = true;"), "");
    Frames(2);
    EXPECT_EQ(Count("tick Runner"), 2);
}

TEST_F(ScriptHookTest, AFixedUpdateHookRunsOnPhysicsSteps) {
    GameObject::Create("Body");
    ASSERT_EQ(RunScript("void step(GameObject g) { Debug.Log(\"step\"); } ScriptHook.SetHook(@Body, \"FixedUpdate\", step);"), "");
    Frames(4);
    EXPECT_GE(Count("step"), 3);
    EXPECT_EQ(Count("tick Body"), 0);
}

TEST_F(ScriptHookTest, ClearHookStopsItAtOnceAndALaterSetMakesANewOne) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", hookTick); ScriptHook.ClearHook(@Runner, \"Update\");"), "");
    Frames(1);
    EXPECT_EQ(Count("tick Runner"), 0);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookUpdate>(go), 0);
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", hookTock);"), "");
    Frames(1);
    EXPECT_EQ(Count("tock Runner"), 1);
}

TEST_F(ScriptHookTest, ClearHooksReachesChildrenOnlyWhenRecursive) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Parent, \"Update\", hookTick); ScriptHook.SetHook(@Parent, \"OnDestroy\", hookGone);"
                  "ScriptHook.SetHook(@Parent/Child, \"Update\", hookTick);"
                  "ScriptHook.ClearHooks(@Parent, false);"),
              "");
    Frames(1);
    EXPECT_EQ(Count("tick Parent"), 0);
    EXPECT_EQ(Count("tick Child"), 1);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(parent), 0);
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Parent, \"Update\", hookTick); ScriptHook.ClearHooks(@Parent, true);"), "");
    Frames(1);
    EXPECT_EQ(Count("tick Parent"), 0);
    EXPECT_EQ(Count("tick Child"), 1);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(child), 0);
}

// The recursive clear follows the engine's search of an object and its
// children, which skips inactive children: their hooks stay.
TEST_F(ScriptHookTest, ARecursiveClearSkipsInactiveChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* awake = GameObject::Create("Awake", parent->transform());
    GameObject* asleep = GameObject::Create("Asleep", parent->transform());
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Parent/Awake, \"Update\", hookTick);"
                        "ScriptHook.SetHook(@Parent/Asleep, \"OnEnable\", hookTock);"),
              "");
    asleep->SetActive(false);
    ASSERT_EQ(RunScript("ScriptHook.ClearHooks(@Parent, true);"), "");
    Frames(1);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookComponent>(awake), 0);
    EXPECT_EQ(Count("tick Awake"), 0);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookOnEnable>(asleep), 1);
    asleep->SetActive(true);
    EXPECT_EQ(Count("tock Asleep"), 1);
}

TEST_F(ScriptHookTest, ACloneGetsEmptyHooks) {
    GameObject* go = GameObject::Create("Template");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Template, \"Update\", hookTick);"), "");
    GameObject* copy = GameObject::Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(HooksOn<WexScript::ScriptHookUpdate>(copy), 1);
    Frames(1);
    EXPECT_EQ(Count("tick Template"), 1);
    EXPECT_EQ(Count("tick Template(Clone)"), 0);
}

}  // namespace

namespace {

TEST_F(ScriptHookTest, AnEmptyCallableIsStoredAndFailsAtEachNotification) {
    GameObject* go = GameObject::Create("Runner");
    ASSERT_EQ(RunScript("ScriptHook.SetHook(@Runner, \"Update\", null); ScriptHook.AddHook(@Runner, \"Update\", hookTick);"),
              "");
    Frames(2);
    EXPECT_EQ(Count("tick Runner"), 2);
    int exceptions = 0;
    for (const engine::LogLine& l : Log().Lines()) exceptions += l.level == engine::LogLevel::Exception ? 1 : 0;
    EXPECT_EQ(exceptions, 2);
    EXPECT_EQ(go->GetComponent<WexScript::ScriptHookUpdate>()->Event().Count(), 2u);
}

}  // namespace


namespace {

// A hook from remote code must not freeze the game: each notification gets
// its own step budget, and a callback that spends it is logged like any other
// failure while the frame, the other callbacks and later frames go on.
TEST_F(ScriptHookTest, ARunawayCallbackSpendsOnlyItsOwnBudget) {
    const int64_t saved = WexScript::ScriptLimits::StepBudget();
    WexScript::ScriptLimits::SetStepBudget(20000);
    GameObject::Create("Runner");
    ASSERT_EQ(RunScript("void spin(GameObject g) { for (;;) { } }"
                        "ScriptHook.AddHook(@Runner, \"Update\", spin); ScriptHook.AddHook(@Runner, \"Update\", hookTick);"),
              "");
    Frames(3);
    WexScript::ScriptLimits::SetStepBudget(saved);
    EXPECT_EQ(Count("tick Runner"), 3);
    int budgetFailures = 0;
    for (const engine::LogLine& l : Log().Lines())
        budgetFailures += l.level == engine::LogLevel::Exception &&
                          l.text.find(WexScript::ScriptLimits::kStepBudgetMessage) != std::string::npos;
    EXPECT_EQ(budgetFailures, 3);
}

}  // namespace
