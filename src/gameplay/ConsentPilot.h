#pragma once
// Passes the consent windows without a person, through the pointer and the
// real buttons: flips the age switch on, waits for its slide, presses Play.
// Installed for headless and autoplay runs, so a fresh data folder still
// reaches the game. It acts only while the first consent window is open.
// Not installed when the environment sets SORVELO_NO_AUTOPLAY.
//
// Lifetime: Install adds a frame hook that lives until Uninstall (or the
// process ends); main thread only.
namespace engine {
struct FrameInfo;
}

namespace Nivra {

class ConsentPilot {
public:
    // Frames between two taps, so each lands (press, release, click) first.
    static constexpr int kTapGap = 3;

    static void Install();
    static void Uninstall();
    static bool Installed();
    // Taps given so far.
    static int taps();

    static void OnFrame(const engine::FrameInfo& frame);

private:
    static int hookId_;
    static int nextFrame_;
    static int taps_;
    static int seenAt_;  // first frame the window was seen open
};

}  // namespace Nivra
