#pragma once
// The size of the game's drawing surface in pixels. Headless it is a portrait
// phone, 1080x1920; the window sets its own size. Never zero, so divisions by
// the width or height are always safe.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Values below 1 are raised to 1 (logged).
    static void SetSize(int width, int height);
    // Back to 1080x1920.
    static void ResetForTests();
};

}  // namespace engine
