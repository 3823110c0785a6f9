/*
 * Checks that a scene load clears away what the old scene left behind and then starts the new one
 * from scratch. Manager takes a command, an event subscription, a routine, a tween, a delayed call
 * and the single-instance slot, and the tests look at these before and after a load. The call only
 * requests a load; it is carried out at the end of a RunFrame, so the checks come after that
 * frame. The new scene's Awake runs in the load itself, its Start in the following frame.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Event.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TweenManager.h"
#include "ProcessTempDir.h"

using namespace engine;

namespace {

// It outlives scenes, so a subscription not tied to its subscriber would stay across a load.
Event<> g_levelEvent;  // a static event, as a manager would own it

// A manager that uses every kind of resource a scene can leave behind.
class Manager : public Component {
public:
    // Static, so that they count across instances: a reload destroys one Manager and makes
    // another.
    static inline int awakes = 0;
    static inline int starts = 0;
    static inline int eventCalls = 0;
    static inline int delayedCalls = 0;
    static Manager* Instance() { return SingleInstance<Manager>::Get(); }

protected:
    void Awake() override {
        ++awakes;
        SingleInstance<Manager>::Set(this);
        // Passing this as the owner lets the command go with the component.
        DebugConsole::Main().Register("Reload", this, [] { SceneManager::ReloadActiveScene(); });
        g_levelEvent.Add([] { ++eventCalls; }, Life(), this);
    }
    void Start() override {
        ++starts;
        StartCoroutine(Forever());
        // 100 seconds for the tween and 50 for the call, far beyond the frames run here, so
        // neither ends by itself.
        TweenManager::Main().Value(0, 1, 100, [](float) {}, this, Life());
        // Untied on purpose: the teardown must still clear it.
        DelayedCalls::Main().Call(50, [] { ++delayedCalls; });
    }
    // Frees the slot, so Instance() is null in a scene without a Manager.
    void OnDestroy() override { SingleInstance<Manager>::Clear(this); }

    Routine Forever() {
        for (;;) co_await WaitNextFrame{};
    }
};

class SceneReloadTest : public ::testing::Test {
protected:
    static EngineOptions HeadlessOptions() {
        EngineOptions o;
        o.headless = true;
        o.frames = 100;
        return o;
    }

    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        DebugConsole::Main().Clear();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("reload-test"), SORVELO_CONTENT_DIR);
        Manager::awakes = Manager::starts = Manager::eventCalls = Manager::delayedCalls = 0;
        g_levelEvent.Clear();
        // Two objects, the number the reload test expects to find again.
        SceneManager::RegisterScene(0, "Main", [](Scene&) {
            auto* root = GameObject::Create("Root");
            GameObject::Create("Manager", root->transform())->AddComponent<Manager>();
        });
        SceneManager::RegisterScene(1, "Other", [](Scene&) { GameObject::Create("Lonely"); });
    }
    void TearDown() override {
        SceneManager::ResetForTests();
        g_levelEvent.Clear();
    }
};

}  // namespace

TEST_F(SceneReloadTest, ReloadTearsDownEverythingAndRunsStartUpAgain) {
    Engine engine(HeadlessOptions());
    engine.Start();
    engine.RunFrame();
    ASSERT_EQ(Manager::awakes, 1);
    ASSERT_EQ(Manager::starts, 1);
    // A Handle rather than a pointer, because it can still be asked after the Manager is
    // destroyed.
    Handle<Manager> old = Manager::Instance();
    ASSERT_TRUE(old);
    EXPECT_EQ(RoutineScheduler::Main().Count(), 1u);
    EXPECT_EQ(TweenManager::Main().AliveTweens(), 1);
    EXPECT_EQ(g_levelEvent.Count(), 1u);

    // The command runs mid-frame; the load waits for the end of the frame.
    EXPECT_EQ(DebugConsole::Main().Execute("Reload"), ConsoleStatus::Ok);
    EXPECT_TRUE(old) << "nothing torn down before the end of the frame";
    // Read after the command, which has only queued the load; the count rises in the RunFrame
    // below.
    int loadsBefore = SceneManager::loadCount();
    engine.RunFrame();
    EXPECT_EQ(SceneManager::loadCount(), loadsBefore + 1);

    EXPECT_FALSE(old);
    EXPECT_EQ(Manager::awakes, 2);
    ASSERT_TRUE(Manager::Instance());
    EXPECT_NE(Manager::Instance(), old.Get());
    EXPECT_EQ(Scene::Active().objectCount(), 2u);
    EXPECT_EQ(Scene::Active().name(), "Main");
    // Only the new scene's event subscription and command remain.
    EXPECT_EQ(g_levelEvent.Count(), 1u);
    // Had the old subscription survived, one Raise would give 2.
    g_levelEvent.Raise();
    EXPECT_EQ(Manager::eventCalls, 1);
    EXPECT_TRUE(DebugConsole::Main().HasCommand("Reload"));
    EXPECT_EQ(DebugConsole::Main().CommandCount(), 2u) << "Reload, and the engine's SetInternetReachability";
    // The old routine, tween and delayed call are gone; the new Start has not run yet.
    EXPECT_EQ(RoutineScheduler::Main().Count(), 0u);
    EXPECT_EQ(TweenManager::Main().AliveTweens(), 0);
    engine.RunFrame();
    EXPECT_EQ(Manager::starts, 2);
    EXPECT_EQ(RoutineScheduler::Main().Count(), 1u);
    EXPECT_EQ(TweenManager::Main().AliveTweens(), 1);
}

TEST_F(SceneReloadTest, LoadingAnotherSceneDropsTheOldOnesCommandsAndInstances) {
    Engine engine(HeadlessOptions());
    engine.Start();
    engine.RunFrame();
    ASSERT_TRUE(SceneManager::LoadScene("Other"));
    engine.RunFrame();
    EXPECT_EQ(Scene::Active().buildIndex(), 1);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(DebugConsole::Main().HasCommand("Reload"));
    EXPECT_EQ(g_levelEvent.Count(), 0u);
    EXPECT_NE(GameObject::Find("Lonely"), nullptr);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    EXPECT_EQ(Manager::delayedCalls, 0);
}

TEST_F(SceneReloadTest, UnknownScenesAreRefused) {
    LogCapture cap;
    // A refusal returns false and logs the scene asked for, and no load is left pending. No engine
    // is needed for it.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "build index 7"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneReloadTest, DestroyedComponentDropsItsCommands) {
    Engine engine(HeadlessOptions());
    engine.Start();
    engine.RunFrame();
    ASSERT_TRUE(DebugConsole::Main().HasCommand("Reload"));
    // Destroys the component, not its object, and without a scene load; the owner's end is enough
    // to drop the command.
    Object::Destroy(Manager::Instance());
    engine.RunFrame();
    EXPECT_FALSE(DebugConsole::Main().HasCommand("Reload"));
    EXPECT_EQ(Manager::Instance(), nullptr);
}
