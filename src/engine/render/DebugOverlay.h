#pragma once
// Draws the debug console's overlay when it is open: a dark panel over the top
// of the screen with the latest output lines and the line being typed.
namespace engine {

class ScreenPainter;

class DebugOverlay {
public:
    // Text size as a share of the screen height, so it reads the same on any size.
    static constexpr float kTextShare = 1.0f / 64.0f;
    // Share of the screen height the panel covers.
    static constexpr float kPanelShare = 0.4f;

    static void Paint(ScreenPainter& painter);
};

}  // namespace engine
