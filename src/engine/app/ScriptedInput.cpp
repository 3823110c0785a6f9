/*
 * Builds a list of pointer and key steps and replays it into Input. The chainable calls all end in
 * Add, which finds each step's place by frame, so a script can be written in any order. Apply
 * moves the cursor next_ through the list and feeds what is due. held_ and lastPosition_ follow
 * what has been fed, so steps that lack a position or a held state get theirs during replay.
 */
#include "engine/app/ScriptedInput.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/core/Log.h"

namespace engine {

void ScriptedInput::Add(Step step) {
    // Insert after every step of the same or an earlier frame: same-frame
    // steps keep the order they were written in.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                               [](int frame, const Step& s) { return frame < s.frame; });
    if (static_cast<size_t>(at - steps_.begin()) < next_) {
        Log::Warning("ScriptedInput: step for frame " + std::to_string(step.frame) +
                     " added after that frame was applied; it runs at the next frame");
        // Any place before next_ is already behind the cursor: the new step would not run, and the
        // applied step it pushes up to next_ would be fed twice.
        at = steps_.begin() + static_cast<std::ptrdiff_t>(next_);
    }
    steps_.insert(at, step);
}

ScriptedInput& ScriptedInput::Press(int frame, Vector2 position) {
    Add({frame, Kind::Pointer, true, position, KeyCode::None});
    return *this;
}

ScriptedInput& ScriptedInput::Release(int frame) {
    // The position stays empty because it is not known yet; Apply fills in lastPosition_, since
    // steps added later may still move the pointer first.
    Add({frame, Kind::PointerAtLast, false, {}, KeyCode::None});
    return *this;
}

ScriptedInput& ScriptedInput::Release(int frame, Vector2 position) {
    Add({frame, Kind::Pointer, false, position, KeyCode::None});
    return *this;
}

ScriptedInput& ScriptedInput::Move(int frame, Vector2 position) {
    Add({frame, Kind::Move, false, position, KeyCode::None});
    return *this;
}

ScriptedInput& ScriptedInput::Drag(int startFrame, int endFrame, Vector2 from, Vector2 to) {
    // Both pairs are swapped together, so a drag given backwards keeps each position at its own
    // frame.
    if (endFrame < startFrame) std::swap(startFrame, endFrame), std::swap(from, to);
    const int span = endFrame - startFrame;
    for (int f = startFrame; f <= endFrame; ++f) {
        // A drag within one frame would divide zero by zero; t = 1 makes it a single step at `to`.
        // Frames 10 to 12 from x = 0 to x = 100 give x = 0, 50 and 100.
        float t = span == 0 ? 1.0f : static_cast<float>(f - startFrame) / static_cast<float>(span);
        Add({f, Kind::Pointer, true, Vector2::LerpUnclamped(from, to, t), KeyCode::None});
    }
    return *this;
}

ScriptedInput& ScriptedInput::Tap(int frame, Vector2 position) {
    Press(frame, position);
    return Release(frame + 1, position);
}

ScriptedInput& ScriptedInput::KeyDown(int frame, KeyCode key) {
    Add({frame, Kind::Key, true, {}, key});
    return *this;
}

ScriptedInput& ScriptedInput::KeyUp(int frame, KeyCode key) {
    Add({frame, Kind::Key, false, {}, key});
    return *this;
}

ScriptedInput& ScriptedInput::KeyPress(int frame, KeyCode key) {
    KeyDown(frame, key);
    return KeyUp(frame + 1, key);
}

int ScriptedInput::lastFrame() const { return steps_.empty() ? -1 : steps_.back().frame; }

void ScriptedInput::Apply(int frame) {
    // The cursor advances as each step is taken, so calling again with the same frame feeds
    // nothing twice. Going from frame 3 straight to 7 feeds the steps of 4 to 7 in list order.
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        const Step& step = steps_[next_++];
        switch (step.kind) {
            case Kind::Pointer:
                held_ = step.down;
                lastPosition_ = step.position;
                Input::FeedPointer(step.down, step.position);
                break;
            case Kind::Move:
                lastPosition_ = step.position;
                // Feeds held_ and not step.down, which is false in every Move step and would
                // release the pointer in the middle of a drag.
                Input::FeedPointer(held_, step.position);
                break;
            case Kind::PointerAtLast:
                held_ = step.down;
                Input::FeedPointer(step.down, lastPosition_);
                break;
            case Kind::Key:
                Input::FeedKey(step.key, step.down);
                break;
        }
    }
}

}  // namespace engine
