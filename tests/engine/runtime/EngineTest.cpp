/*
 * Runs whole engines, headless except in the pacing test, and reads much of what happened from a
 * shared journal. StageProbe and the frame hooks append a word as they are called, so a test can
 * compare the order of a frame, a quit or a pause with an expected list. Scenes and input scripts
 * are registered before Start, which builds the first scene. Other tests cover command lines given
 * to the engine, the exit code of a run with a screenshot, and frame pacing on a simulated clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/app/ScriptedInput.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "ProcessTempDir.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

// One list for the whole process, reachable from hooks and callbacks that capture nothing; SetUp
// empties it.
Strings& Journal() {
    static Strings j;
    return j;
}

// Records where in the frame each of its callbacks lands.
class StageProbe : public Component {
public:
    bool sawPointerDown = false;

protected:
    // The tween's 10 seconds outlast the tests, so it keeps writing frame after frame; the
    // zero-second call fires once, in the frame that made it.
    void Start() override {
        Journal().push_back("Start");
        StartCoroutine(Waits());
        TweenManager::Main().Value(0, 1, 10, [](float) { Journal().push_back("Tween"); }, this, Life());
        DelayedCalls::Main().Call(0, [] { Journal().push_back("Delayed"); }, false, Life());
    }
    void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
    void Update() override {
        Journal().push_back("Update");
        if (Input::GetMouseButtonDown(0)) sawPointerDown = true;
    }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
    void OnDestroy() override { Journal().push_back("OnDestroy"); }
    void OnApplicationQuit() override { Journal().push_back("Quit"); }
    void OnApplicationPause(bool p) override { Journal().push_back(p ? "Pause" : "Resume"); }

    // Starts by waiting, so nothing is written in the frame that launched it. From the next frame
    // on it writes once in the routine stage and once at the end of the frame.
    Routine Waits() {
        for (;;) {
            co_await WaitNextFrame{};
            Journal().push_back("Routine");
            co_await WaitEndOfFrame{};
            Journal().push_back("EndOfFrame");
        }
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        DebugConsole::Main().Clear();
        Input::Reset();
        Application::ConfigureForTests(sorvelo_test::ProcessTempPath("engine-test"), SORVELO_CONTENT_DIR);
        // Emptied after the scene reset, since objects destroyed there can still write OnDestroy.
        Journal().clear();
    }
    void TearDown() override {
        SceneManager::ResetForTests();
        FrameHooks::ClearForTests();
        Input::Reset();
    }

    static EngineOptions Headless(int frames) {
        EngineOptions o;
        o.headless = true;
        o.frames = frames;
        return o;
    }
};

}  // namespace

TEST_F(EngineTest, OneFrameRunsItsStagesInOrder) {
    SceneManager::RegisterScene(0, "Probe", [](Scene&) { GameObject::Create("Probe")->AddComponent<StageProbe>(); });
    FrameHooks::Add(FrameHooks::Stage::PollEvents, [](const FrameInfo&) { Journal().push_back("PollEvents"); });
    FrameHooks::Add(FrameHooks::Stage::FixedStep, [](const FrameInfo&) { Journal().push_back("Physics"); });
    FrameHooks::Add(FrameHooks::Stage::Render, [](const FrameInfo&) { Journal().push_back("Render"); });
    FrameHooks::Add(FrameHooks::Stage::FrameEnd, [](const FrameInfo&) { Journal().push_back("FrameEnd"); });
    EngineOptions o = Headless(10);
    o.headlessDelta = 0.02f;  // one fixed step per frame at the default fixed delta
    Engine engine(o);
    engine.Start();
    engine.RunFrame();
    // Frame 1: the fixed step runs before Start, so FixedUpdate waits.
    EXPECT_EQ(Journal(), (Strings{"PollEvents", "Physics", "Start", "Update", "LateUpdate", "Tween", "Delayed", "Render",
                                  "FrameEnd"}));
    Journal().clear();
    engine.RunFrame();
    // Delayed is missing because it fired once in frame 1. The end-of-frame wait resumes after
    // Render but before the FrameEnd hooks.
    EXPECT_EQ(Journal(), (Strings{"PollEvents", "FixedUpdate", "Physics", "Update", "Routine", "LateUpdate",
                                  "Tween", "Render", "EndOfFrame", "FrameEnd"}));
    EXPECT_EQ(engine.lastFrame().frame, 2);
    EXPECT_FLOAT_EQ(engine.lastFrame().deltaTime, 0.02f);
}

TEST_F(EngineTest, HeadlessRunEndsAfterItsFramesAndQuitsProperly) {
    SceneManager::RegisterScene(0, "Probe", [](Scene&) { GameObject::Create("Probe")->AddComponent<StageProbe>(); });
    int quitting = 0;
    auto sub = Application::onQuitting.Add([&] {
        ++quitting;
        Journal().push_back("onQuitting");
    });
    Engine engine(Headless(30));
    EXPECT_EQ(engine.Run(), 0);
    // The listener captures locals of this test, so it must leave the static event before they go
    // out of scope.
    Application::onQuitting.Remove(sub);
    EXPECT_EQ(engine.framesRun(), 30);
    EXPECT_EQ(quitting, 1);
    EXPECT_NEAR(Time::time(), 30 / 60.0f, 1e-4f) << "fixed delta per headless frame";
    // Quit callbacks first, then the scene is torn down.
    auto tail = Strings(Journal().end() - 3, Journal().end());
    EXPECT_EQ(tail, (Strings{"onQuitting", "Quit", "OnDestroy"}));
    EXPECT_EQ(Scene::Active().objectCount(), 0u);
    engine.Shutdown();  // twice is harmless
    EXPECT_EQ(quitting, 1);
}

TEST_F(EngineTest, HeadlessDefaultsTo600FramesAndStopsOnQuitRequest) {
    EngineOptions o;
    o.headless = true;
    Engine defaults(o);
    EXPECT_EQ(defaults.options().frames, EngineOptions::kDefaultHeadlessFrames);

    FrameHooks::Add(FrameHooks::Stage::FrameEnd, [](const FrameInfo& f) {
        // Frames count from 1, and a quit lets the current frame finish: 5 are run of the 100
        // allowed.
        if (f.frame == 5) Application::Quit();
    });
    Engine engine(Headless(100));
    engine.Run();
    EXPECT_EQ(engine.framesRun(), 5);
}

TEST_F(EngineTest, PauseReachesComponentsThroughTheApplication) {
    SceneManager::RegisterScene(0, "Probe", [](Scene&) { GameObject::Create("Probe")->AddComponent<StageProbe>(); });
    Engine engine(Headless(10));
    engine.Start();
    // The repeated call changes nothing and sends no second Pause. No frame has run, so the
    // journal holds no Start.
    engine.SetPaused(true);
    engine.SetPaused(true);
    Application::NotifyPause(false);  // e.g. the window reports focus back
    EXPECT_EQ(Journal(), (Strings{"Pause", "Resume"}));
}

TEST_F(EngineTest, ScriptedInputReachesUpdateInItsFrame) {
    StageProbe* probe = nullptr;
    // The builder runs inside Start, so probe is valid from then on.
    SceneManager::RegisterScene(0, "Probe",
                                [&](Scene&) { probe = GameObject::Create("Probe")->AddComponent<StageProbe>(); });
    ScriptedInput script;
    // The script counts frames from 0: frames 0 to 2 pass without a press, and the fourth RunFrame
    // sees it.
    script.Tap(3, {100, 200});
    Input::SetScript(script);
    Engine engine(Headless(10));
    engine.Start();
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    EXPECT_FALSE(probe->sawPointerDown);
    engine.RunFrame();
    EXPECT_TRUE(probe->sawPointerDown);
}

TEST_F(EngineTest, ExecLinesRunOnceTheirCommandExists) {
    struct Console : Component {
        int frames = 0;
        int value = 0;
        void Update() override {
            // Registers late, as start-up that waits for its configuration does.
            if (++frames == 3) DebugConsole::Main().Register("SetValue", this, [this](int v) { value = v; });
        }
    };
    Console* c = nullptr;
    SceneManager::RegisterScene(0, "C", [&](Scene&) { c = GameObject::Create("C")->AddComponent<Console>(); });
    EngineOptions o = Headless(10);
    o.execLines = {"SetValue 42"};
    Engine engine(o);
    engine.Start();
    engine.RunFrame();
    engine.RunFrame();
    // Update has run twice and the command does not exist yet. In the third frame it is
    // registered, and the waiting line runs before that same frame returns.
    EXPECT_EQ(c->value, 0);
    engine.RunFrame();
    EXPECT_EQ(c->value, 42);
}

TEST_F(EngineTest, UnknownExecCommandIsLoggedAfterWaiting) {
    LogCapture cap;
    EngineOptions o = Headless(Engine::kExecWaitFrames + 5);
    o.execLines = {"NoSuchCommand 1"};
    Engine engine(o);
    engine.Run();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "NoSuchCommand"));
}

TEST_F(EngineTest, ExecLineStillWaitingAtTheEndIsReported) {
    LogCapture cap;
    // Here the run ends first: a line still waiting is reported instead of vanishing.
    EngineOptions o = Headless(3);
    o.execLines = {"Later 1"};
    Engine engine(o);
    engine.Run();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "\"Later 1\" not run"));
}

// A missing picture runs to the end, is logged, and fails the run's exit code.
TEST_F(EngineTest, ScreenshotThatIsNotWrittenFailsTheRunWithoutStoppingIt) {
    LogCapture cap;
    EngineOptions o = Headless(2);
    o.screenshotPath = ::testing::TempDir() + "none.png";
    Engine engine(o);
    // No writer is set, which counts as a picture not taken; Run returns it as exit code 1.
    EXPECT_EQ(engine.Run(), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Screenshot"));

    Engine refused(o);
    refused.SetScreenshotWriter([](const std::string&) { return false; });
    EXPECT_EQ(refused.Run(), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "could not be written"));

    std::string written;
    Engine second(o);
    // The writer gets the path from the options and its return value decides the exit code; no
    // file is needed for success.
    second.SetScreenshotWriter([&](const std::string& path) {
        written = path;
        return true;
    });
    EXPECT_EQ(second.Run(), 0);
    EXPECT_EQ(written, o.screenshotPath);
}

TEST_F(EngineTest, WindowModePacesToTheTargetFrameRate) {
    double now = 0;
    std::vector<double> sleeps;
    EngineOptions o;
    o.frames = 3;
    Engine engine(o);
    engine.SetFrameClock([&] { return now; });
    // The sleeper gets the time to wake at, not a duration. Moving the clock there makes the wait
    // instant and exact.
    engine.SetSleeper([&](double until) {
        sleeps.push_back(until);
        now = until;
    });
    Application::SetTargetFrameRate(50);
    engine.Run();
    ASSERT_EQ(sleeps.size(), 3u);
    // At 50 frames a second the deadlines are 0.02, 0.04 and 0.06; the clock stands still during
    // the frame's own work.
    EXPECT_NEAR(sleeps[0], 0.02, 1e-9);
    EXPECT_NEAR(sleeps[2], 0.06, 1e-9);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.02f, 1e-6f);
}
