#pragma once
// What the event system tells interface components about the pointer.
//
// A component that wants pointer events derives from PointerHandler as well
// as Component, says which kinds it handles, and gets them while it is
// active and enabled. Each event goes to the nearest object, from the one
// under the pointer up through its parents, that has an enabled handler for
// that kind (all such handlers on that object get it).
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerEventKind : uint8_t {
    Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll,
};
constexpr uint32_t PointerBit(PointerEventKind k) { return 1u << static_cast<uint32_t>(k); }

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    // The topmost raycast target under the pointer (may be none).
    Handle<GameObject> pointerCurrentRaycast;
    // The object that took the press, and the one under the pointer at the press.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    // False once a drag started on another object: a release is then no click.
    // Handlers that act on release (rather than on Click) should check it.
    bool eligibleForClick = false;
    // Set by a handler to say it consumed the event (nothing else reads it here).
    bool used = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // A mask of PointerBit(kind) for the kinds this handles now.
    virtual uint32_t HandledPointerEvents() const = 0;
    virtual void OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace engine::ui
