#pragma once
// Plays the game by itself through the pointer a person would use: each frame
// (before input is read) it adds the next pointer step to engine::Input's
// script, aiming through the real main camera at points of the drawing plane.
// It never calls the drawing code.
//
// The rule: on the start and end screens, tap the button a player would press
// to get on (play, continue, a message's answer: the screen controller names
// it; the end screen's own control where it shows one), else the middle of
// the screen; in a
// level, look a few units ahead of the player for trouble (no ground at the
// feet's height: a gap or a drop; a lethal trigger; a wall) and, when there is
// some and no stroke is running, draw one straight stroke from just ahead of
// the feet, rising over the trouble, held for a few frames and released.
// It logs states, ice, results and why it drew each stroke ("Autopilot> ...").
//
// A failed level is replayed identically, so the autopilot learns from each
// death: it blames the last stroke it drew before the spot where it died (or,
// when it drew none close enough, the ride up to that spot) and on the next
// try does something else there: a higher, flatter, longer, steeper or lower
// stroke, none at all, or one where it saw no trouble. Each further death at
// the same spot moves on to the next variant, so every spot gets a bounded
// number of tries before the variants repeat with jitter.
//
// Lifetime: Install adds a frame hook that lives until Uninstall (or the
// process ends); main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
    // A tutorial line is traced slower than one ramp segment a frame, so the
    // stroke ends where the pointer does (the line check wants its end).
    static constexpr float kTutoStrokeSpeed = 0.5f;
    static constexpr int kLogEveryFrames = 120;
    // A new stroke waits until the last one ends this close ahead.
    static constexpr float kStrokeLead = 5;

    struct Stats {
        int levelsStarted = 0;
        int levelsCompleted = 0;
        int levelsFailed = 0;
        int strokes = 0;
        int lastCompletedLevel = -1;
        int firstCompletedLevel = -1;
        int lessons = 0;  // deaths learned from
    };

    // Installs the autopilot (an empty pointer script is set when none is).
    static void Install();
    static void Uninstall();
    static bool Installed();
    static const Stats& stats();
    // One line: levels cleared, failed tries, strokes and time.
    static std::string Summary(double realSeconds, double gameSeconds);
    // Variants a spot goes through before they repeat with jitter.
    static constexpr int kVariants = 7;

    // One decision, for the frame about to read its input.
    static void OnFrame(const engine::FrameInfo& frame);

private:
    struct Stroke {
        bool active = false;
        engine::Vector3 from, mid, to;  // a stroke bends once, at mid
        float drawn = 0;  // world units along the stroke
        float speed = kStrokeSpeed;  // world units a frame
        int releaseFrame = -1;
    };
    // What a death taught about one spot of one level.
    struct Lesson {
        float x = 0;       // player x where the blamed decision was taken
        float deathX = 0;  // where the death came
        int variant = 0;   // what to do there next time
        bool used = false; // already applied in this try
        bool forced = false; // no stroke was drawn before the death: draw one here
    };
    struct Decision {
        float x;
        int variant;
    };
    static void PlayFrame(int frame, PlayerController& player);
    // The tutorial's clip and line; true when it took the frame.
    static bool TutorialStep(int frame);
    // The stroke that gets the player over the trouble ahead, if there is any,
    // and why.
    static bool PlanStroke(const PlayerController& player, engine::Vector3& from, engine::Vector3& mid,
                           engine::Vector3& to, std::string& why);
    // A stroke under a falling character headed for hazards below.
    static bool PlanCatch(const PlayerController& player, engine::Vector3& from, engine::Vector3& to,
                          std::string& why);
    // The unused lesson of the current level for a player at x, if any.
    static Lesson* LessonAt(float x);
    // Changes a planned stroke by a lesson's variant; false: draw none.
    static bool ApplyVariant(int variant, const PlayerController& player, engine::Vector3& from, engine::Vector3& mid,
                             engine::Vector3& to, std::string& why);
    static void LearnFromDeath(int level);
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
    static std::map<int, std::vector<Lesson>> lessons_;
    static std::vector<Decision> decisions_;
    static engine::Vector3 lastPosition_;
    static int playingLevel_;
};

}  // namespace Nivra
