#pragma once
// Player input as the game reads it during a frame: one pointer (mouse or
// finger, button 0 only), keyboard keys and the device back button (Escape).
//
// Positions are pixels of the Screen with the origin at the bottom-left
// corner and y growing upwards, the convention of game engines; a window that
// receives top-left coordinates converts with PixelFromTopLeft.
//
// The window (or a ScriptedInput) feeds changes as they happen; BeginFrame,
// called once at the start of each frame by the frame driver, turns them into
// this frame's down/held/up answers, which stay the same for the whole frame.
// A pointer or key that goes down and up between two frames is not lost: it
// reads as down in one frame and up in the next. Key repeats are ignored.
#include <cstddef>

#include "engine/app/KeyCode.h"
#include "engine/app/ScriptedInput.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
public:
    // Changes waiting for later frames beyond this are dropped (logged): a
    // stalled frame loop must not grow memory without bound.
    static constexpr size_t kMaxPendingChanges = 1024;

    // Pointer; any button other than 0 is never pressed.
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector2 mousePosition();
    // Scroll wheel movement this frame (y > 0: away from the user), in notches.
    static Vector2 scrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The device back button, which is Escape here, went down this frame.
    static bool backButtonDown() { return GetKeyDown(KeyCode::Escape); }

    // Only one pointer is ever tracked; the flag is kept for code that sets it.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Feeding, from the window's event pump or a script.
    static void FeedPointer(bool down, Vector2 pixelPosition);
    static void FeedKey(KeyCode key, bool down);
    // Adds to the wheel movement the next frame reports.
    static void FeedScroll(Vector2 delta);
    // Top-left pixel coordinates (y down) to ours (y up).
    static Vector2 PixelFromTopLeft(Vector2 topLeft);

    // Starts frame `frameNumber`: applies the script's steps due by then and
    // computes this frame's answers. BeginFrame() uses the previous number + 1
    // (the first call gives 0).
    static void BeginFrame(int frameNumber);
    static void BeginFrame();
    static int frameNumber();

    static void SetScript(ScriptedInput script);
    static void ClearScript();
    static bool HasScript();
    // The installed script, or null.
    static ScriptedInput* script();

    // Everything up, nothing pending, no script, frame number back to -1.
    static void Reset();
};

}  // namespace engine
