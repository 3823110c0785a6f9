/*
 * Collects pointer, key and scroll input between frames and turns it into answers that stay fixed
 * for a whole frame. The Feed functions append changes to a queue in one shared state; BeginFrame,
 * called once per frame, drains it into the held, down and up flags that the getters read. Only
 * one transition per key and one for the pointer is taken each frame, so a quick tap still shows
 * both its press and its release. What doesn't fit waits for the next frame.
 */
#include "engine/app/Input.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Change {
    bool isPointer;
    bool down;
    bool transition;  // false: a pointer move with the button state unchanged
    Vector2 position;
    int key;
};

struct State {
    // This frame's answers.
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 position;
    Vector2 scroll, pendingScroll;
    std::array<bool, kKeyCodeCount> keyHeld{}, keyDown{}, keyUp{};

    // What was fed last, to tell transitions from moves and key repeats.
    bool fedPointer = false;
    std::array<bool, kKeyCodeCount> fedKey{};

    // Changes in the order they were fed. The fed flags above describe the end of this queue,
    // while the held flags describe the part already applied.
    std::vector<Change> pending;
    bool overflowLogged = false;
    int frame = -1;
    bool multiTouch = true;
    std::optional<ScriptedInput> script;
};

State& S() {
    static State state;
    return state;
}

// Array index for a key, or -1 for zero, negative and too large codes, which the getters then
// report as not pressed.
int KeyIndex(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCodeCount ? k : -1;
}

// False means the queue was full and the change was dropped. Callers then leave their fed flag
// alone, so feeding the same state again still counts as a transition and is retried.
bool Push(State& s, const Change& c) {
    if (s.pending.size() >= Input::kMaxPendingChanges) {
        if (!s.overflowLogged) Log::Warning("Input: too many changes between frames; dropping");
        s.overflowLogged = true;
        return false;
    }
    s.pending.push_back(c);
    return true;
}

}  // namespace

// Only button 0 exists here; other numbers give false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vector2 Input::mousePosition() { return S().position; }
Vector2 Input::scrollDelta() { return S().scroll; }

void Input::FeedScroll(Vector2 delta) {
    Vector2& p = S().pendingScroll;
    // Adds up, so several scroll events between two frames reach the game as one sum.
    p = p + delta;
}

bool Input::GetKeyDown(KeyCode key) {
    int k = KeyIndex(key);
    return k >= 0 && S().keyDown[k];
}

bool Input::GetKey(KeyCode key) {
    int k = KeyIndex(key);
    return k >= 0 && S().keyHeld[k];
}

bool Input::GetKeyUp(KeyCode key) {
    int k = KeyIndex(key);
    return k >= 0 && S().keyUp[k];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

// `pixelPosition` is stored as given and later returned by mousePosition.
void Input::FeedPointer(bool down, Vector2 pixelPosition) {
    State& s = S();
    const bool transition = down != s.fedPointer;
    // Moves between frames collapse into the latest one; the position at a
    // press or release is kept.
    if (!transition && !s.pending.empty() && s.pending.back().isPointer && !s.pending.back().transition) {
        s.pending.back().position = pixelPosition;
        return;
    }
    if (Push(s, {true, down, transition, pixelPosition, 0})) s.fedPointer = down;
}

void Input::FeedKey(KeyCode key, bool down) {
    int k = KeyIndex(key);
    if (k < 0) return;
    State& s = S();
    if (s.fedKey[k] == down) return;  // a repeat
    if (Push(s, {false, down, true, {}, k})) s.fedKey[k] = down;
}

// Flips y to an origin at the bottom left: on a screen 1000 high, y = 100 from the top becomes
// 900.
Vector2 Input::PixelFromTopLeft(Vector2 topLeft) {
    return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y};
}

void Input::BeginFrame(int frameNumber) {
    State& s = S();
    s.frame = frameNumber;
    // Runs before the queue is drained, so input the script feeds for this frame already counts in
    // it.
    if (s.script) s.script->Apply(frameNumber);

    s.pointerDown = s.pointerUp = false;
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2();
    s.keyDown.fill(false);
    s.keyUp.fill(false);

    // Each pointer and key changes at most once per frame; a device's later
    // changes wait, in order, for the next frames.
    std::array<bool, kKeyCodeCount> keyBlocked{};
    bool pointerChanged = false, pointerBlocked = false;
    // `kept` never exceeds `i`, so writing a waiting change forward cannot overwrite one not yet
    // looked at.
    size_t kept = 0;  // changes left for later frames are compacted to the front
    for (size_t i = 0; i < s.pending.size(); ++i) {
        const Change c = s.pending[i];
        if (c.isPointer) {
            // Once one pointer change waits, later moves wait too, or the position would run ahead
            // of the button. Press, move, release, press fed together become press and move in
            // this frame, release in the next and the second press in the third.
            if (pointerBlocked || (c.transition && pointerChanged)) {
                pointerBlocked = true;
                s.pending[kept++] = c;
                continue;
            }
            s.position = c.position;
            if (c.transition) {
                pointerChanged = true;
                s.pointerHeld = c.down;
                (c.down ? s.pointerDown : s.pointerUp) = true;
            }
        } else {
            // The down and up flags were cleared above, so a set one means this key already
            // changed in this frame. Keys are tracked separately: one that waits doesn't hold back
            // another.
            if (keyBlocked[c.key] || s.keyDown[c.key] || s.keyUp[c.key]) {
                keyBlocked[c.key] = true;
                s.pending[kept++] = c;
                continue;
            }
            s.keyHeld[c.key] = c.down;
            (c.down ? s.keyDown : s.keyUp)[c.key] = true;
        }
    }
    s.pending.resize(kept);
    // Allows one overflow warning per frame rather than one per run.
    s.overflowLogged = false;
}

// The frame starts at -1, so the first call without a number begins frame 0.
void Input::BeginFrame() { BeginFrame(S().frame + 1); }

int Input::frameNumber() { return S().frame; }

void Input::SetScript(ScriptedInput script) { S().script = std::move(script); }
void Input::ClearScript() { S().script.reset(); }
bool Input::HasScript() { return S().script.has_value(); }
ScriptedInput* Input::script() { return S().script ? &*S().script : nullptr; }

void Input::Reset() {
    State& s = S();
    // Also drops the script, queued changes and frame number, and turns multi-touch back on.
    s = State();
}

}  // namespace engine
