#pragma once
// Pointer and key input written ahead of time for tests and demos: press,
// drag and release at given frame numbers. Installed with Input::SetScript,
// it is applied by Input::BeginFrame(frame) before that frame's input is
// computed, so a press at frame N reads as GetMouseButtonDown(0) in frame N.
// Steps of frames that were skipped are applied, in order, at the next frame.
// Positions are pixels with y up from the bottom, as Input reports them.
#include <vector>

#include "engine/app/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput& Press(int frame, Vector2 position);
    // Releases where the pointer was last placed.
    ScriptedInput& Release(int frame);
    ScriptedInput& Release(int frame, Vector2 position);
    // Moves the pointer without changing whether it is held.
    ScriptedInput& Move(int frame, Vector2 position);
    // Holds the pointer from `startFrame` to `endFrame` (inclusive), moving in
    // a straight line from `from` to `to`, one position per frame. It presses
    // at `startFrame` when not already held; it does not release.
    ScriptedInput& Drag(int startFrame, int endFrame, Vector2 from, Vector2 to);
    // Press at `frame`, release at `frame + 1`.
    ScriptedInput& Tap(int frame, Vector2 position);

    ScriptedInput& KeyDown(int frame, KeyCode key);
    ScriptedInput& KeyUp(int frame, KeyCode key);
    // Down at `frame`, up at `frame + 1`.
    ScriptedInput& KeyPress(int frame, KeyCode key);

    // The frame of the last step (-1 when empty).
    int lastFrame() const;
    // True once every step has been applied.
    bool Finished() const { return next_ >= steps_.size(); }

    // Feeds Input with every step due at or before `frame` not yet applied.
    void Apply(int frame);

private:
    enum class Kind { Pointer, PointerAtLast, Move, Key };
    struct Step {
        int frame;
        Kind kind;
        bool down;
        Vector2 position;
        KeyCode key;
    };
    void Add(Step step);

    std::vector<Step> steps_;  // ordered by frame, then by insertion
    size_t next_ = 0;
    bool held_ = false;        // pointer state as fed so far
    Vector2 lastPosition_;
};

}  // namespace engine
