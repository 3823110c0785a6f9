#pragma once
// Routes the pointer to the interface once per frame, after input is read and
// before any component updates, so gameplay can ask IsPointerOverUI() in its
// own update:
//
//   if (Input::GetMouseButtonDown(0) && !ui::EventSystem::IsPointerOverUI()) StartDrawing();
//
// The pointer goes to the topmost raycast target under it across every
// enabled canvas (inactive objects, disabled graphics, graphics with
// raycastTarget off and panels whose CanvasGroup does not block raycasts are
// skipped). Down, up, click (down and up on the same element), enter/exit and
// drag begin/drag/end are sent as PointerEvents.h describes; a drag begins
// once the pointer moved `dragThreshold` screen pixels from the press. When
// a drag goes to another object than the press, the press gets its up at
// once and no click follows. A raycast target with no handler above it (a
// blocker) still catches the pointer: nothing below it hears anything.
//
// The back button (Escape, the device's back) reaches the interface as
// onBackButton, raised in the same pass.
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

class EventSystem {
public:
    // Routes this frame's pointer (the frame hook calls it; tests may too).
    static void Process();

    // The pointer is over a raycast target of an enabled canvas this frame.
    static bool IsPointerOverUI();
    // The pointer went down over the interface and is still held (or went up
    // this frame): the whole gesture belongs to the interface.
    static bool PressBelongsToUI();
    static GameObject* currentHit();
    static const PointerEventData& pointer();

    static inline float dragThreshold = 10;
    static Event<>& onBackButton();

    // Sends `kind` to the nearest object from `start` up that handles it;
    // returns that object or nullptr. Public for components that forward
    // events (a button in a list passing its drags to the list).
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventKind kind, PointerEventData& data);
    // The nearest object from `start` up with an enabled handler of `kind`.
    static GameObject* FindHandler(GameObject* start, PointerEventKind kind);
    // Sends `kind` to the handlers on `target` only.
    static bool Execute(GameObject* target, PointerEventKind kind, PointerEventData& data);

    // Forgets the gesture and the hovered objects.
    static void Reset();
};

}  // namespace engine::ui
