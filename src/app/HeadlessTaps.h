#pragma once
// The touches of a headless run, so that it plays the game without a person:
// a tap in the middle of the screen at kFirstTapFrame and then every
// kTapInterval frames (start screen → level → end screen → start screen ...).
// Not installed when the environment sets SORVELO_NO_AUTOPLAY or when a
// script is already installed.
namespace sorvelo_app {

class HeadlessTaps {
public:
    // Start-up and the first level generation are done well before this.
    static constexpr int kFirstTapFrame = 20;
    // Longer than a level of the default tuning takes to walk (the tutorial
    // level, 95 units at 12 units a second: about 475 frames), so the default
    // 600-frame headless run completes the first level.
    static constexpr int kTapInterval = 600;

    // Installs taps up to `lastFrame` (0: a long run's worth).
    static void Install(int lastFrame);
};

}  // namespace sorvelo_app
