#pragma once
// The per-frame values the frame driver hands to every stage and hook.
#include <cstdint>

namespace engine {

struct FrameInfo {
    int64_t frame = 0;               // 1 during the first frame (Time::frameCount)
    float deltaTime = 0;             // game seconds this frame (scaled)
    float unscaledDeltaTime = 0;     // real seconds this frame (headless: the fixed delta)
    float fixedDeltaTime = 0.02f;    // seconds per fixed step
    int fixedStep = 0;               // inside FixedStep hooks: 0-based index of the step this frame
    bool headless = true;
};

}  // namespace engine
