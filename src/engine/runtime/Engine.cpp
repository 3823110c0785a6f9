#include "engine/runtime/Engine.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (options_.headless && options_.frames <= 0) options_.frames = EngineOptions::kDefaultHeadlessFrames;
    if (!(options_.headlessDelta > 0)) options_.headlessDelta = 1.0f / 60.0f;
    frame_.headless = options_.headless;
}

Engine::~Engine() {
    if (started_ && !shutDown_) Shutdown();
    SceneHooks::Remove(destroyHook_);
    SceneHooks::Remove(teardownHook_);
    if (pauseSubscription_) Application::onPause.Remove(pauseSubscription_);
}

void Engine::Start() {
    if (started_) return;
    started_ = true;
    Time::Reset();
    Application::SetHeadless(options_.headless);
    if (!options_.dataDir.empty()) Application::SetPersistentDataPath(options_.dataDir);

    // The console lives above the scene library, so it learns about
    // destroyed components and scene teardowns through the scene hooks.
    destroyHook_ = SceneHooks::AddComponentDestroyed([](const void* owner) {
        DebugConsole::Main().UnregisterOwner(owner);
    });
    // Commands of objects a load keeps stay with them.
    teardownHook_ = SceneHooks::AddSceneTeardown([] {
        DebugConsole::Main().ClearSceneCommands([](const void* owner) { return Scene::Active().Holds(owner); });
    });
    Reachability::RegisterConsoleCommand();
    // Whoever reports the pause (window focus, tests), components hear it.
    pauseSubscription_ = Application::onPause.Add([](bool paused) { Scene::Active().SendApplicationPause(paused); });

    const int first = options_.firstScene < 0 ? SceneManager::FirstBuildIndex() : options_.firstScene;
    if (SceneManager::HasScene(first)) {
        SceneManager::LoadScene(first);
        for (int loads = 0; loads < kMaxStartLoads && SceneManager::HasPendingLoad(); ++loads)
            SceneManager::ProcessPendingLoad();
    } else if (SceneManager::sceneCountInBuildSettings() > 0) {
        Log::Error("Engine: no scene with build index " + std::to_string(first));
    }
    lastFrameStart_ = Now();
}

void Engine::RunFrame() {
    if (!started_) Start();
    Scene& scene = Scene::Active();

    Time::BeginFrame(NextDelta());
    frame_.frame = Time::frameCount();
    frame_.deltaTime = Time::deltaTime();
    frame_.unscaledDeltaTime = Time::unscaledDeltaTime();
    frame_.fixedDeltaTime = Time::fixedDeltaTime();
    frame_.fixedStep = 0;

    RunInput();
    HttpClient::Main().Poll();
    RunFixedSteps();

    scene.RunPendingStarts();
    scene.RunUpdate();
    RoutineScheduler::Main().ResumeFrame();
    scene.RunLateUpdate();

    TweenManager::Main().Advance(frame_.deltaTime, frame_.unscaledDeltaTime);
    DelayedCalls::Main().Advance(frame_.deltaTime, frame_.unscaledDeltaTime);

    FrameHooks::Run(FrameHooks::Stage::Render, frame_);
    RoutineScheduler::Main().ResumeEndOfFrame();

    Scene::Active().FlushDestroys();
    SceneManager::ProcessPendingLoad();
    FrameHooks::Run(FrameHooks::Stage::FrameEnd, frame_);
    RunExecLines();
    ++framesRun_;
}

float Engine::NextDelta() {
    if (options_.headless) return options_.headlessDelta;
    double now = Now();
    double delta = framesRun_ == 0 ? 1.0 / Application::effectiveFrameRate() : now - lastFrameStart_;
    lastFrameStart_ = now;
    return static_cast<float>(delta < 0 ? 0 : delta);  // Time caps a stall at its maximum delta
}

void Engine::RunInput() {
    FrameHooks::Run(FrameHooks::Stage::PollEvents, frame_);
    Input::BeginFrame(static_cast<int>(framesRun_));
    FrameHooks::Run(FrameHooks::Stage::FrameStart, frame_);
}

void Engine::RunFixedSteps() {
    Scene& scene = Scene::Active();
    int steps = 0;
    while (Time::FixedStepDue() && steps < kMaxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        frame_.fixedStep = steps;
        scene.RunFixedUpdate();
        FrameHooks::Run(FrameHooks::Stage::FixedStep, frame_);
        Time::EndFixedStep();
        ++steps;
    }
    frame_.fixedStep = 0;
}

void Engine::RunExecLines() {
    while (nextExec_ < options_.execLines.size()) {
        const std::string& line = options_.execLines[nextExec_];
        std::vector<std::string> tokens;
        std::string error;
        bool known = DebugConsole::Tokenize(line, tokens, error) && !tokens.empty() &&
                     DebugConsole::Main().HasCommand(tokens[0]);
        if (!known && ++execWaited_ < kExecWaitFrames) return;  // start-up may still register it
        execWaited_ = 0;
        ++nextExec_;
        ConsoleStatus status = DebugConsole::Main().Execute(line);
        Log::Info("--exec \"" + line + "\": " + ConsoleStatusName(status));
    }
}

bool Engine::ShouldStop() const {
    return Application::IsQuitRequested() || (options_.frames > 0 && framesRun_ >= options_.frames);
}

int Engine::Run() {
    Start();
    while (!ShouldStop()) {
        RunFrame();
        if (!options_.headless) PaceFrame();
    }
    Shutdown();
    // A run asked for a picture that did not get one failed: scripts that
    // collect screenshots must see it.
    return screenshotFailed_ ? 1 : 0;
}

void Engine::PaceFrame() {
    double period = 1.0 / Application::effectiveFrameRate();
    double until = lastFrameStart_ + period;
    if (sleeper_) {
        sleeper_(until);
        return;
    }
    double wait = until - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

double Engine::Now() const {
    if (frameClock_) return frameClock_();
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return std::chrono::duration<double>(Clock::now() - origin).count();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Application::NotifyPause(paused);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (; nextExec_ < options_.execLines.size(); ++nextExec_)
        Log::Error("--exec \"" + options_.execLines[nextExec_] + "\" not run: its command was never registered");
    Application::NotifyQuitting();
    Scene::Active().SendApplicationQuit();
    HttpClient::Main().AbortAll();
    if (!options_.screenshotPath.empty()) {
        if (!screenshotWriter_) {
            screenshotFailed_ = true;
            Log::Error("Screenshot \"" + options_.screenshotPath + "\" not written: nothing draws frames");
        } else if (!screenshotWriter_(options_.screenshotPath)) {
            screenshotFailed_ = true;
            Log::Error("Screenshot \"" + options_.screenshotPath + "\" could not be written");
        } else {
            Log::Info("Screenshot written to " + options_.screenshotPath);
        }
    }
    SceneManager::UnloadActiveScene();
}

}  // namespace engine
