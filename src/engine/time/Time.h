#pragma once
// Frame clocks, read by everything that moves. The frame driver is the only
// writer: it calls BeginFrame once per frame with the measured (window) or
// fixed (headless) unscaled delta, and brackets each fixed step with
// BeginFixedStep/EndFixedStep.
//
// Game time (time, deltaTime) is the unscaled delta times the time scale and
// stops at time scale 0; unscaled time runs on. Inside a fixed step deltaTime
// and time read the fixed clock. Units are seconds. Main thread only.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    // Frame game time and unscaled time at full precision (not the fixed clock),
    // for code that compares against deadlines.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    // Reads the real clock (injectable) now, not at the frame start.
    static float realtimeSinceStartup();

    static float timeScale();
    // Negative or NaN is logged and taken as 0. Applies from the next frame.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // Not positive or NaN is logged and refused.
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    // Largest game delta one frame may add (a stall must not teleport the game).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames begun since Reset (1 during the first frame).
    static int64_t frameCount();
    static bool inFixedTimeStep();

    // --- frame driver only ---------------------------------------------------
    // A negative or NaN delta is logged and taken as 0.
    static void BeginFrame(float unscaledDelta);
    // True while the fixed clock lags behind the frame's game time by a step.
    static bool FixedStepDue();
    static void BeginFixedStep();
    static void EndFixedStep();
    // Back to the start state: zero clocks, scale 1, fixed step 0.02, maximum
    // delta 1/3. Restarts the steady real clock; an injected clock stays.
    static void Reset();
    // Seconds since start-up; nullptr restores the steady clock.
    static void SetRealClock(std::function<double()> secondsSinceStart);
};

}  // namespace engine
