#pragma once
// The touches of a headless run, so that it plays the game without a person:
// from kFirstTapFrame on, every kTapInterval frames, a tap on the button a
// player would press to get on (the start screen's play button, a continue
// button, a message's answer), or in the middle of the screen when none
// shows (start screen → level → end screen → start screen ...).
// Not installed when the environment sets SORVELO_NO_AUTOPLAY or when a
// script is already installed.
namespace engine {
struct FrameInfo;
}

namespace sorvelo_app {

class HeadlessTaps {
public:
    // Start-up and the first level generation are done well before this.
    static constexpr int kFirstTapFrame = 20;
    // Ten seconds at 60 fps: a level started by one tap has usually ended
    // (reached its end line or, as nothing is drawn, failed at a gap or a
    // hazard) before the next tap answers the end screen. The
    // default 600-frame run starts level 1 and rides it; --autoplay is the
    // run that plays levels through.
    static constexpr int kTapInterval = 600;

    // Installs taps up to `lastFrame` (0: a long run's worth).
    static void Install(int lastFrame);

private:
    static void OnFrame(const engine::FrameInfo& frame);
    static int lastFrame_;
};

}  // namespace sorvelo_app
