// Objects kept through scene loads, hidden objects, the hook that runs before
// the first scene, and how the frame driver picks and follows the first scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"

using namespace engine;

namespace {

// Counts frames in a routine, and holds a tween, a delayed call and a command.
class Keeper : public Component {
public:
    // Static, so the counts can be read after the Keeper itself is gone.
    static inline int destroyed = 0;
    static inline int delayedFired = 0;
    int value = 0;
    int ticks = 0;
    float tweened = 0;

protected:
    void Awake() override {
        // Owned by this component rather than by the scene, so it stays registered through loads
        // the component survives.
        DebugConsole::Main().Register("KeeperValue", this, [this] { return value; });
    }
    void Start() override {
        StartCoroutine(Tick());
        // 1000 seconds is far longer than a test runs, so the tween is still under way whenever it
        // is checked. Tween and call are tied to Life(), which spares them at a load as long as
        // the component is kept.
        TweenManager::Main().Value(0, 100, 1000, [this](float v) { tweened = v; }, this, Life());
        DelayedCalls::Main().Call(0.5f, [] { ++delayedFired; }, false, Life());
    }
    void OnDestroy() override { ++destroyed; }

    // One tick per frame after the one that ran Start, which lets a test compare ticks with frames
    // run.
    Routine Tick() {
        for (;;) {
            co_await WaitNextFrame{};
            ++ticks;
        }
    }
};

// A component of an ordinary scene object, with a command of its own.
class Local : public Component {
protected:
    // The counterpart to Keeper: its object is not kept, so this command has to disappear with the
    // first scene.
    void Awake() override { DebugConsole::Main().Register("LocalThing", this, [] {}); }
};

// Three small scenes to move between. The first makes a kept object with a child next to plain
// scenery; the others hold one object apiece, whose name tells which scene is loaded. A test that
// needs another first scene registers index 0 again before it starts an engine.
class SceneSurvivalTest : public ::testing::Test {
protected:
    static EngineOptions Headless() {
        EngineOptions o;
        o.headless = true;
        o.frames = 100000;
        return o;
    }

    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        DebugConsole::Main().Clear();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("survival-test"), SORVELO_CONTENT_DIR);
        Keeper::destroyed = Keeper::delayedFired = 0;
        SceneManager::RegisterScene(0, "First", [](Scene&) {
            GameObject* keeper = GameObject::Create("Keeper");
            keeper->transform()->SetPosition({1, 2, 3});
            keeper->AddComponent<Keeper>();
            GameObject::Create("Part", keeper->transform());
            // Keeping the root takes its child Part along; Scenery is left unmarked.
            GameObject::DontDestroyOnLoad(keeper);
            GameObject::Create("Scenery")->AddComponent<Local>();
        });
        SceneManager::RegisterScene(1, "Second", [](Scene&) { GameObject::Create("Second Scenery"); });
        SceneManager::RegisterScene(2, "Third", [](Scene&) { GameObject::Create("Third Scenery"); });
    }
    void TearDown() override { SceneManager::ResetForTests(); }

    // Asks for the load, runs the frame that carries it out and checks the result. It uses up one
    // frame, which counts in tick sums. A fatal assertion here leaves only this helper, and the
    // test goes on.
    static void Load(Engine& engine, int index) {
        ASSERT_TRUE(SceneManager::LoadScene(index));
        engine.RunFrame();  // the load happens at the end of the frame
        ASSERT_EQ(Scene::Active().buildIndex(), index);
    }
    static void Frames(Engine& engine, int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* go : objects) out.push_back(go->name());
        return out;
    }
};

TEST_F(SceneSurvivalTest, AKeptObjectSurvivesTwoLoadsWithItsStateAndRoutine) {
    Engine engine(Headless());
    engine.Start();
    Frames(engine, 3);
    Keeper* keeper = GameObject::FindObjectOfType<Keeper>();
    ASSERT_NE(keeper, nullptr);
    // Tells whether keeper may still be read after the loads; the ASSERT below checks it before
    // the raw pointer is used.
    Handle<Keeper> handle(keeper);
    keeper->value = 42;
    const int ticksBefore = keeper->ticks;
    ASSERT_GT(ticksBefore, 0);

    Load(engine, 1);
    Frames(engine, 2);
    Load(engine, 2);
    Frames(engine, 40);  // past the delayed call's half second

    ASSERT_TRUE(handle) << "never destroyed";
    EXPECT_EQ(handle.Get(), keeper);
    EXPECT_EQ(Keeper::destroyed, 0);
    EXPECT_EQ(keeper->value, 42);
    // Frames since ticksBefore was read: 1 for the first load, 2, 1 for the second load and 40,
    // together 44.
    EXPECT_GE(keeper->ticks, ticksBefore + 44) << "its routine ran on every frame";
    EXPECT_GT(keeper->tweened, 0.0f);
    EXPECT_TRUE(TweenManager::Main().IsTweening(keeper)) << "its tween runs on";
    // 3 + 44 frames are about 0.78 s, so the half-second call is due once, across two loads.
    EXPECT_EQ(Keeper::delayedFired, 1);
    EXPECT_EQ(keeper->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(keeper->transform()->childCount(), 1);
    EXPECT_EQ(keeper->transform()->GetChild(0)->name(), "Part");

    // The scenes torn down took their own objects and commands with them.
    EXPECT_EQ(GameObject::Find("Scenery"), nullptr);
    EXPECT_EQ(GameObject::Find("Second Scenery"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr) << "finds still reach it";
    EXPECT_TRUE(DebugConsole::Main().HasCommand("KeeperValue"));
    EXPECT_FALSE(DebugConsole::Main().HasCommand("LocalThing"));
    EXPECT_TRUE(DebugConsole::Main().HasCommand("SetInternetReachability")) << "engine services keep theirs";
    // Out of the scene's own listing, into the kept one.
    EXPECT_EQ(Names(Scene::Active().GetRootGameObjects()), std::vector<std::string>{"Third Scenery"});
    EXPECT_EQ(Names(Scene::Active().GetPersistentRootGameObjects()), std::vector<std::string>{"Keeper"});

    engine.Shutdown();
    EXPECT_EQ(Keeper::destroyed, 1) << "shutdown destroys kept objects too";
    EXPECT_EQ(Scene::Active().objectCount(), 0u);
}

TEST_F(SceneSurvivalTest, WhatIsNotKeptStillGoesWithItsScene) {
    Engine engine(Headless());
    engine.Start();
    Frames(engine, 2);
    Keeper* keeper = GameObject::FindObjectOfType<Keeper>();
    ASSERT_NE(keeper, nullptr);
    // An untied delayed call and a tween of a scene object, as a scene leaves them.
    int untied = 0;
    // Due after about 6 frames; the load comes at the end of the first, well before it.
    DelayedCalls::Main().Call(0.1f, [&untied] { ++untied; });
    GameObject* scenery = GameObject::Find("Scenery");
    TweenManager::Main().Value(0, 1, 100, [](float) {}, scenery->transform());
    // The keeper's tween plus the one just made: 2 now, 1 after the load.
    const size_t tweensBefore = static_cast<size_t>(TweenManager::Main().AliveTweens());
    Load(engine, 1);
    Frames(engine, 20);
    EXPECT_EQ(untied, 0);
    EXPECT_EQ(static_cast<size_t>(TweenManager::Main().AliveTweens()), tweensBefore - 1) << "the keeper's stays";
    // Destroying a kept object works as for any other.
    Object::Destroy(keeper->gameObject());
    Frames(engine, 1);
    EXPECT_EQ(Keeper::destroyed, 1);
    EXPECT_TRUE(Scene::Active().GetPersistentRootGameObjects().empty());
}

TEST_F(SceneSurvivalTest, AMarkedChildMovesToTheRootKeepingItsPlace) {
    SceneManager::RegisterScene(0, "First", [](Scene&) {
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({10, 0, 0});
        GameObject* child = GameObject::Create("Child", parent->transform());
        child->transform()->SetLocalPosition({1, 0, 0});
        // Marking a component marks its object. Only the child is kept, so it has to leave its
        // parent, which goes with the scene.
        GameObject::DontDestroyOnLoad(child->AddComponent<Keeper>());
    });
    Engine engine(Headless());
    engine.Start();
    GameObject* child = GameObject::Find("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    // The world position is preserved: 10 from the parent plus the local 1.
    EXPECT_EQ(child->transform()->position(), Vector3(11, 0, 0));
    EXPECT_TRUE(child->survivesSceneLoads());
    EXPECT_FALSE(GameObject::Find("Parent")->survivesSceneLoads());
    Load(engine, 1);
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
}

TEST_F(SceneSurvivalTest, HiddenObjectsAreNotListedButWork) {
    SceneManager::RegisterScene(0, "First", [](Scene&) {
        GameObject::Create("Visible");
        // Service is hidden and kept, Tool is hidden only. Hiding by itself does not carry an
        // object through a load.
        GameObject* service = GameObject::Create("Service");
        service->SetHideFlags(HideFlags::HideAndDontSave);
        service->AddComponent<Keeper>();
        GameObject::DontDestroyOnLoad(service);
        GameObject::Create("Tool")->SetHideFlags(HideFlags::HideInHierarchy);
    });
    Engine engine(Headless());
    engine.Start();
    Frames(engine, 2);
    EXPECT_EQ(Names(Scene::Active().GetRootGameObjects()), std::vector<std::string>{"Visible"});
    EXPECT_TRUE(Scene::Active().GetPersistentRootGameObjects().empty());
    Keeper* keeper = GameObject::FindObjectOfType<Keeper>();
    ASSERT_NE(keeper, nullptr) << "finds reach hidden objects";
    EXPECT_TRUE(HasFlag(keeper->gameObject()->hideFlags(), HideFlags::DontSave));
    EXPECT_GT(keeper->ticks, 0);
    Load(engine, 1);
    EXPECT_EQ(Names(Scene::Active().GetRootGameObjects()), std::vector<std::string>{"Second Scenery"});
    EXPECT_NE(GameObject::FindObjectOfType<Keeper>(), nullptr) << "kept, still hidden";
    EXPECT_EQ(GameObject::Find("Tool"), nullptr);
}

TEST_F(SceneSurvivalTest, TheBeforeFirstSceneHookRunsOnceBeforeAnySceneIsBuilt) {
    std::vector<std::string> seen;
    // Hooks run in the order added, inside Start. The object count is taken before this hook makes
    // its own object, hence 0 in the text.
    SceneManager::AddBeforeFirstSceneLoad([&] {
        seen.push_back("hook in '" + Scene::Active().name() + "' with " +
                       std::to_string(Scene::Active().objectCount()) + " objects");
        // The hook may make a kept service object, as a fetcher does.
        GameObject* service = GameObject::Create("Early Service");
        service->SetHideFlags(HideFlags::HideAndDontSave);
        GameObject::DontDestroyOnLoad(service);
    });
    SceneManager::AddBeforeFirstSceneLoad([] { throw std::runtime_error("broken hook"); });
    SceneManager::AddBeforeFirstSceneLoad([&] { seen.push_back("second hook"); });
    LogCapture log;
    Engine engine(Headless());
    engine.Start();
    // Two further loads, to show that the hooks do not run again: seen keeps its two entries.
    Load(engine, 1);
    Load(engine, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"hook in 'Untitled' with 0 objects", "second hook"}));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken hook")) << "a failing hook is logged, the rest run";
    EXPECT_NE(GameObject::Find("Early Service"), nullptr) << "made before the first scene, kept since";

    SceneManager::AddBeforeFirstSceneLoad([&] { seen.push_back("late hook"); });
    // Added after Start, the hook ran within the Add call, with a warning.
    EXPECT_EQ(seen.back(), "late hook") << "too late to wait: run at once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "after the first scene"));
}

// A loading scene with nothing to wait for asks for the next scene as it wakes.
class LeadOn : public Component {
protected:
    // Asked for from within the first scene's own start-up, so Start has to follow a pending load
    // before it returns.
    void Awake() override { SceneManager::LoadScene(6); }
};

TEST_F(SceneSurvivalTest, StartBeginsWithTheLowestSceneAndFollowsALoadingScene) {
    // Drops the fixture's scenes 0 to 2, which would otherwise be lower than 5 and be started
    // instead.
    SceneManager::ResetForTests();
    int builtSix = 0;
    // Registered ahead of 5, yet not started first: the index picks the first scene, not the order
    // of registration.
    SceneManager::RegisterScene(6, "Game", [&](Scene&) {
        ++builtSix;
        GameObject::Create("Game Object");
    });
    SceneManager::RegisterScene(5, "Loading", [](Scene&) { GameObject::Create("Loader")->AddComponent<LeadOn>(); });
    Engine engine(Headless());
    engine.Start();
    EXPECT_EQ(Scene::Active().buildIndex(), 6) << "the first frame runs in the game scene";
    // Loading and Game, one load apiece; the extra frame below adds none, so the request was used
    // up.
    EXPECT_EQ(SceneManager::loadCount(), 2);
    EXPECT_EQ(builtSix, 1);
    engine.RunFrame();
    EXPECT_EQ(SceneManager::loadCount(), 2);
    EXPECT_EQ(Scene::Active().buildIndex(), 6);
}

}  // namespace
