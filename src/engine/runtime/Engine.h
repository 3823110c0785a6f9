#pragma once
// The frame driver. One Engine runs the application: Start() sets up the
// clocks and loads the first scene, RunFrame() runs one frame in the fixed
// order below, Run() loops until the application quits or the frame budget
// is spent, and Shutdown() quits properly (quit callbacks, then the scene is
// torn down), as closing the window does.
//
// One frame (RunFrame):
//   1. input           window events (PollEvents hooks), Input::BeginFrame with
//                      the scripted input, FrameStart hooks; the HTTP client
//                      moves its requests on (never blocking)
//   2. fixed steps     0..n steps at the fixed delta: FixedUpdate, FixedStep hooks
//   3. updates         pending Start, then Update, in creation order
//   4. routines        resumed (next frame, seconds, real seconds, conditions)
//   5. late updates    LateUpdate
//   6. tweens, delayed calls   game time scaled, real time not
//   7. render          Render hooks (the renderer)
//   8. end of frame    end-of-frame routines
//   9. destroys        deferred destroys; handles to them read as none
//  10. scene load      the requested scene, if any; then FrameEnd hooks and
//                      the --exec lines once their command exists
//
// Scripted input (Input::SetScript) counts frames from 0, the first frame
// RunFrame runs; Time::frameCount() reads 1 in that frame.
//
// Headless, every frame advances the clocks by a fixed delta as fast as the
// machine goes; in a window the delta is measured and frames are paced to the
// target frame rate.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/EngineOptions.h"
#include "engine/scene/FrameInfo.h"

namespace engine {

class Engine {
public:
    // Fixed steps one frame may run at most: with the default 0.02 s step and
    // the 1/3 s frame cap a frame needs 17; more would mean a spiral of
    // catching up after a stall.
    static constexpr int kMaxFixedStepsPerFrame = 20;
    // Frames an --exec line waits for its command to be registered (start-up
    // may wait on configuration for a while) before it is run anyway.
    static constexpr int kExecWaitFrames = 600;
    // Loads Start follows at most when scenes built there ask for the next one.
    static constexpr int kMaxStartLoads = 4;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Resets the clocks, applies the options (headless, data folder) and loads
    // the first scene now when it is registered. A load that scene asks for
    // while it is built (a loading scene with nothing to wait for) is done
    // now too, so the first frame runs in the scene it leads to. Calling
    // twice does nothing.
    void Start();
    void RunFrame();
    // Start (if needed), frames until quit or the frame budget, then Shutdown.
    // Returns the process exit code.
    int Run();
    // Quit callbacks (Application::onQuitting, then every component's
    // OnApplicationQuit), the screenshot if asked for, then the scene is torn
    // down. Calling twice does nothing.
    void Shutdown();

    // Sends the application to the background (true) or back (false):
    // Application::onPause and every component's OnApplicationPause.
    void SetPaused(bool paused);

    // True once the application asked to quit or the frame budget is spent.
    bool ShouldStop() const;
    int64_t framesRun() const { return framesRun_; }
    const EngineOptions& options() const { return options_; }
    const FrameInfo& lastFrame() const { return frame_; }

    // Writes the last frame as a PNG; set by whoever owns the drawing surface.
    void SetScreenshotWriter(std::function<bool(const std::string& path)> writer) {
        screenshotWriter_ = std::move(writer);
    }
    // Measures real seconds in window mode (tests inject one); nullptr: steady clock.
    void SetFrameClock(std::function<double()> seconds) { frameClock_ = std::move(seconds); }
    // Sleeps until a real-clock time in window mode (tests inject one).
    void SetSleeper(std::function<void(double untilSeconds)> sleeper) { sleeper_ = std::move(sleeper); }

private:
    float NextDelta();
    void RunInput();
    void RunFixedSteps();
    void RunExecLines();
    double Now() const;
    void PaceFrame();

    EngineOptions options_;
    FrameInfo frame_;
    int64_t framesRun_ = 0;
    bool started_ = false;
    bool shutDown_ = false;
    bool screenshotFailed_ = false;
    bool paused_ = false;
    double lastFrameStart_ = -1;
    size_t nextExec_ = 0;
    int execWaited_ = 0;
    int destroyHook_ = 0;
    int teardownHook_ = 0;
    uint64_t pauseSubscription_ = 0;
    std::function<bool(const std::string&)> screenshotWriter_;
    std::function<double()> frameClock_;
    std::function<void(double)> sleeper_;
};

}  // namespace engine
