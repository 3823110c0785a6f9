/*
 * Checks how routines and delayed destruction follow the life of the object they belong to. The
 * fixture starts a headless engine and the tests step it with Frames, so routines advance and
 * destruction takes effect at known points. Ticker's count of resumed frames shows whether its
 * routine is still running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "ProcessTempDir.h"

using namespace engine;

namespace {

// Counts the frames its routine saw.
class Ticker : public Component {
public:
    int ticks = 0;
    RoutineHandle routine;

    void Begin() { routine = StartCoroutine(Loop()); }

private:
    // Waits before it counts, so a routine begun between frames has one tick after one frame. It
    // has no end of its own; the scheduler has to drop it.
    Routine Loop() {
        for (;;) {
            co_await WaitNextFrame{};
            ++ticks;
        }
    }
};

class ComponentTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("component-time"), SORVELO_CONTENT_DIR);
        EngineOptions o;
        o.headless = true;
        o.frames = 1000;
        engine_ = std::make_unique<Engine>(o);
        engine_->Start();
    }
    void TearDown() override {
        engine_.reset();
        SceneManager::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(ComponentTimeTest, RoutinesStopWithTheirComponent) {
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Begin();
    Frames(3);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_TRUE(RoutineScheduler::Main().IsRunning(t->routine));
    // Copied out because t is gone after the next frame and must not be read then.
    RoutineHandle h = t->routine;
    Object::Destroy(t->gameObject());
    Frames(1);
    EXPECT_FALSE(RoutineScheduler::Main().IsRunning(h));
    EXPECT_EQ(RoutineScheduler::Main().Count(), 0u);
}

TEST_F(ComponentTimeTest, DeactivatingTheObjectStopsRoutinesDisablingDoesNot) {
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Begin();
    Frames(2);
    t->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(t->ticks, 4) << "a disabled component's routines keep running";
    t->gameObject()->SetActive(false);
    // Stopped at once, with no frame in between; activating the object again does not bring the
    // routine back.
    EXPECT_FALSE(RoutineScheduler::Main().IsRunning(t->routine));
    t->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(t->ticks, 4);
}

TEST_F(ComponentTimeTest, StartCoroutineOnAnInactiveObjectIsRefused) {
    LogCapture cap;
    auto* go = GameObject::Create("T");
    auto* t = go->AddComponent<Ticker>();
    go->SetActive(false);
    t->Begin();
    EXPECT_FALSE(t->routine);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "StartCoroutine refused"));
}

TEST_F(ComponentTimeTest, DelayedDestroyWaitsForGameTime) {
    auto* go = GameObject::Create("Doomed");
    // A Handle turns false once its object is destroyed, where a raw pointer would dangle.
    Handle<GameObject> h = go;
    Object::Destroy(go, 0.5f);  // 30 frames at the headless 1/60 s
    // 29 frames are 0.483 s, just short of the delay; two more pass it with one to spare.
    Frames(29);
    EXPECT_TRUE(h);
    Frames(2);
    EXPECT_FALSE(h);
    // Already gone when the delay ends: harmless.
    auto* other = GameObject::Create("Other");
    Object::Destroy(other, 0.1f);
    // Destroyed now, while the 0.1 s request, due after about 6 frames, is still pending.
    Object::Destroy(other);
    Frames(20);
    EXPECT_EQ(Scene::Active().objectCount(), 0u);
}
