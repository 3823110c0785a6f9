#pragma once
// Plays the game by itself through the pointer a person would use: each frame
// (before input is read) it adds the next pointer step to engine::Input's
// script, aiming through the real main camera at points of the drawing plane.
// It never calls the drawing code.
//
// The rule: on the start and end screens, tap the middle of the screen; in a
// level, look a few units ahead of the player for trouble (no ground at the
// feet's height: a gap or a drop; a lethal trigger; a wall) and, when there is
// some and no stroke is running, draw one straight stroke from just ahead of
// the feet, rising over the trouble, held for a few frames and released.
// It logs states, ice and results ("Autopilot> ...").
//
// Lifetime: Install adds a frame hook that lives until Uninstall (or the
// process ends); main thread only.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "gameplay/CharacterState.h"

namespace engine {
struct FrameInfo;
}

namespace Nivra {

class PlayerController;

class Autopilot {
public:
    // Frames between taps on a screen that waits for a touch.
    static constexpr int kTapInterval = 45;
    // How far ahead trouble is looked for, and the probe step (world units).
    static constexpr float kLookAhead = 7;
    static constexpr float kProbeStep = 0.5f;
    // A drop deeper than this under the path is trouble.
    static constexpr float kSafeDrop = 1.5f;
    // Steps up to this height are hopped; gaps up to kMaxBridge are bridged.
    static constexpr float kVaultHeight = 2;
    static constexpr float kMaxBridge = 16;
    // How deep a drop is looked into, and how far under a falling
    // character a catching stroke goes.
    static constexpr float kDropLook = 30;
    static constexpr float kCatchBelow = 1.2f;
    // Strokes stay this far under the floor above.
    static constexpr float kCeilingMargin = 2;
    // The stroke: starts this far ahead of the feet and this far below them,
    // clears trouble by this height, ends this far past it.
    static constexpr float kStrokeAhead = 0.8f;
    static constexpr float kStrokeBelowFeet = 0.15f;
    static constexpr float kClearance = 2.5f;
    static constexpr float kStrokePast = 2.5f;
    // World units the pointer travels per frame while drawing.
    static constexpr float kStrokeSpeed = 1.5f;
    static constexpr int kLogEveryFrames = 120;
    // A new stroke waits until the last one ends this close ahead.
    static constexpr float kStrokeLead = 5;

    struct Stats {
        int levelsStarted = 0;
        int levelsCompleted = 0;
        int levelsFailed = 0;
        int strokes = 0;
        int lastCompletedLevel = -1;
    };

    // Installs the autopilot (an empty pointer script is set when none is).
    static void Install();
    static void Uninstall();
    static bool Installed();
    static const Stats& stats();

    // One decision, for the frame about to read its input.
    static void OnFrame(const engine::FrameInfo& frame);

private:
    struct Stroke {
        bool active = false;
        engine::Vector3 from, mid, to;  // a stroke bends once, at mid
        float drawn = 0;  // world units along the stroke
        int releaseFrame = -1;
    };
    static void PlayFrame(int frame, PlayerController& player);
    // The stroke that gets the player over the trouble ahead, if there is any.
    static bool PlanStroke(const PlayerController& player, engine::Vector3& from, engine::Vector3& mid,
                           engine::Vector3& to);
    // A stroke under a falling character headed for hazards below.
    static bool PlanCatch(const PlayerController& player, engine::Vector3& from, engine::Vector3& to);
    static void Log(int frame, const std::string& what);

    static int hookId_;
    static Stats stats_;
    static Stroke stroke_;
    static int lastTapFrame_;
    static bool pointerDown_;
    static bool wasPlaying_;
    static CharacterState lastState_;
    static const void* subscribedTo_;
    static float lastStrokeEndX_;
};

}  // namespace Nivra
