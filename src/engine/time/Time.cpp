/*
 * Keeps one process-wide set of clocks and moves them forward. BeginFrame adds the frame's delta
 * to unscaled time and a capped, scaled delta to game time. While FixedStepDue holds, pairs of
 * BeginFixedStep and EndFixedStep let the fixed clock catch up with game time. Between the two
 * calls inFixedStep makes deltaTime, unscaledDeltaTime and time answer from the fixed clock.
 */
#include "engine/time/Time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kDefaultFixedDelta = 0.02f;
constexpr float kDefaultMaximumDelta = 1.0f / 3.0f;
// Deadlines are met within this tolerance, so float deltas summed in double
// (50 x 0.02f is just under 1) do not cost a whole extra step.
constexpr double kStepTolerance = 1e-6;

struct Clocks {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    float fixedDelta = kDefaultFixedDelta;
    float maximumDelta = kDefaultMaximumDelta;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    std::function<double()> realClock;
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

// Built on first use, which is also when the steady clock's origin is taken.
Clocks& C() {
    static Clocks clocks;
    return clocks;
}

// Zero passes, as a paused scale or an empty frame needs it; the setters that must have a positive
// value test for zero themselves.
bool Usable(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDelta : C().delta; }
float Time::unscaledDeltaTime() { return C().inFixedStep ? C().fixedDelta : C().unscaledDelta; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::timeAsDouble() { return C().time; }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }

float Time::realtimeSinceStartup() {
    if (C().realClock) return static_cast<float>(C().realClock());
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - C().origin).count();
}

float Time::timeScale() { return C().timeScale; }

void Time::SetTimeScale(float scale) {
    if (!Usable(scale)) {
        Log::Error("Time: invalid time scale " + std::to_string(scale) + ", using 0");
        scale = 0;
    }
    C().timeScale = scale;
}

float Time::fixedDeltaTime() { return C().fixedDelta; }

void Time::SetFixedDeltaTime(float seconds) {
    if (!Usable(seconds) || seconds == 0) {
        Log::Error("Time: refused fixed delta " + std::to_string(seconds));
        return;
    }
    C().fixedDelta = seconds;
}

float Time::fixedTime() { return static_cast<float>(C().fixedTime); }

float Time::maximumDeltaTime() { return C().maximumDelta; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!Usable(seconds) || seconds == 0) {
        Log::Error("Time: refused maximum delta " + std::to_string(seconds));
        return;
    }
    C().maximumDelta = seconds;
}

int64_t Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

void Time::BeginFrame(float unscaledDelta) {
    Clocks& c = C();
    if (!Usable(unscaledDelta)) {
        Log::Error("Time: invalid frame delta " + std::to_string(unscaledDelta) + ", using 0");
        unscaledDelta = 0;
    }
    c.inFixedStep = false;
    ++c.frameCount;
    c.unscaledDelta = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    // Only game time is capped, and the scale applies after the cap: a 2 second stall at scale 2
    // adds 2 to unscaledTime but 2/3 to time.
    float capped = unscaledDelta < c.maximumDelta ? unscaledDelta : c.maximumDelta;
    c.delta = capped * c.timeScale;
    c.time += c.delta;
}

bool Time::FixedStepDue() { return C().fixedTime + C().fixedDelta <= C().time + kStepTolerance; }

void Time::BeginFixedStep() {
    // The clock moves before the step's code runs, so time() reads the end of the step.
    C().fixedTime += C().fixedDelta;
    C().inFixedStep = true;
}

void Time::EndFixedStep() { C().inFixedStep = false; }

void Time::Reset() {
    Clocks& c = C();
    // Taken out first, because assigning fresh Clocks would wipe the injected clock.
    auto clock = std::move(c.realClock);
    c = Clocks{};
    c.realClock = std::move(clock);
}

void Time::SetRealClock(std::function<double()> secondsSinceStart) {
    C().realClock = std::move(secondsSinceStart);
    // Returning to the steady clock restarts it from zero.
    if (!C().realClock) C().origin = std::chrono::steady_clock::now();
}

}  // namespace engine
