/*
 * Turns mouse input into pointer events for scene objects. Each Process pass looks up the object
 * under the pointer once, then handles hover, press, drag, release, scroll and the back button in
 * that order, all against the same hit. The gesture lives in one static State shared with the
 * queries, so they answer for the latest pass. Press, click, drag and scroll climb from the hit to
 * the nearest object that handles them, while hover goes to the hit and its whole chain of
 * parents.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/app/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

struct State {
    PointerEventData data;
    std::vector<Handle<GameObject>> hovered;
    Handle<GameObject> clickAtPress;
    Vector2 last;
    bool havePosition = false;
    bool pressOverUI = false;
    bool pressHeld = false;
    bool pressEndedThisFrame = false;
};

State& state() {
    static State s;
    return s;
}

Event<>& backEvent() {
    static Event<> e;
    return e;
}

std::vector<PointerHandler*> HandlersOn(GameObject* go, PointerEventKind kind) {
    std::vector<PointerHandler*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && (h->HandledPointerEvents() & PointerBit(kind))) out.push_back(h);
    }
    return out;
}

GameObject* TopmostHit(Vector2 point) {
    auto canvases = Canvas::ActiveCanvases();
    // The last canvas in the list counts as topmost, so the search runs backwards and stops at the
    // first hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->Raycast(point)) return g->gameObject();
    return nullptr;
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}

// Compares the parent chains of the previous hit and this one. Moving from button A to its sibling
// B under panel P turns the chain A, P into B, P: A gets Exit, B gets Enter and P hears nothing.
void UpdateHover(GameObject* hit, PointerEventData& data) {
    State& s = state();
    std::vector<GameObject*> now = Chain(hit);
    // The copy keeps the loops valid when a handler calls Reset, which replaces s.hovered.
    std::vector<Handle<GameObject>> before = s.hovered;
    for (const Handle<GameObject>& h : before) {
        GameObject* go = h.Get();
        if (go && std::find(now.begin(), now.end(), go) == now.end()) EventSystem::Execute(go, PointerEventKind::Exit, data);
    }
    for (GameObject* go : now) {
        bool was = std::any_of(before.begin(), before.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
        if (!was) EventSystem::Execute(go, PointerEventKind::Enter, data);
    }
    s.hovered.clear();
    for (GameObject* go : now) s.hovered.emplace_back(go);
}

}  // namespace

Event<>& EventSystem::onBackButton() { return backEvent(); }
const PointerEventData& EventSystem::pointer() { return state().data; }
GameObject* EventSystem::currentHit() { return state().data.pointerCurrentRaycast.Get(); }
bool EventSystem::IsPointerOverUI() { return currentHit() != nullptr; }
bool EventSystem::PressBelongsToUI() {
    const State& s = state();
    return (s.pressHeld || s.pressEndedThisFrame) && s.pressOverUI;
}

bool EventSystem::Execute(GameObject* target, PointerEventKind kind, PointerEventData& data) {
    std::vector<PointerHandler*> handlers = HandlersOn(target, kind);
    if (handlers.empty()) return false;
    Handle<GameObject> keep(target);
    for (PointerHandler* h : handlers) {
        if (!keep) break;  // a handler destroyed the object
        h->OnPointerEvent(kind, data);
    }
    return true;
}

GameObject* EventSystem::FindHandler(GameObject* start, PointerEventKind kind) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn(t->gameObject(), kind).empty()) return t->gameObject();
    return nullptr;
}

GameObject* EventSystem::ExecuteHierarchy(GameObject* start, PointerEventKind kind, PointerEventData& data) {
    GameObject* target = FindHandler(start, kind);
    if (target) Execute(target, kind, data);
    return target;
}

void EventSystem::Process() {
    State& s = state();
    PointerEventData& d = s.data;
    const Vector2 pos = Input::mousePosition();
    // The first pass, or the first after Reset, has no earlier position, so it reports no movement
    // instead of a jump from the origin.
    d.delta = s.havePosition ? pos - s.last : Vector2();
    d.position = pos;
    s.last = pos;
    s.havePosition = true;
    // Stays set from the pass that saw the release until here, so PressBelongsToUI still covers
    // the rest of the release frame.
    s.pressEndedThisFrame = false;
    d.used = false;

    GameObject* hit = TopmostHit(pos);
    d.pointerCurrentRaycast = hit;
    UpdateHover(hit, d);

    if (Input::GetMouseButtonDown(0)) {
        d.pressPosition = pos;
        d.eligibleForClick = true;
        d.dragging = false;
        d.rawPointerPress = hit;
        GameObject* press = ExecuteHierarchy(hit, PointerEventKind::Down, d);
        s.clickAtPress = FindHandler(hit, PointerEventKind::Click);
        // With no Down handler above the hit, the click target stands in as the pressed object, so
        // it can still receive Up.
        d.pointerPress = press ? press : s.clickAtPress.Get();
        GameObject* drag = FindHandler(hit, PointerEventKind::BeginDrag);
        if (!drag) drag = FindHandler(hit, PointerEventKind::Drag);
        d.pointerDrag = drag;
        s.pressOverUI = hit != nullptr;
        s.pressHeld = true;
    }

    if (Input::GetMouseButton(0) && s.pressHeld) {
        if (GameObject* drag = d.pointerDrag.Get()) {
            // The distance is measured from the press, not per frame: pressed at (100, 100) and
            // now at (106, 108), the pointer is 10 away and meets the default threshold. This pass
            // sends BeginDrag alone; Drag follows in later passes that see movement.
            if (!d.dragging && (pos - d.pressPosition).Magnitude() >= dragThreshold) {
                d.dragging = true;
                Execute(drag, PointerEventKind::BeginDrag, d);
                GameObject* press = d.pointerPress.Get();
                // A drag on the pressed object itself keeps the press, so a click can still follow
                // on release.
                if (press && press != drag) {
                    // The gesture became the drag's: the press ends here and clicks nothing.
                    d.eligibleForClick = false;
                    Execute(press, PointerEventKind::Up, d);
                    d.pointerPress = nullptr;
                }
            } else if (d.dragging && (d.delta.x != 0 || d.delta.y != 0)) {
                Execute(drag, PointerEventKind::Drag, d);
            }
        }
    }

    if (Input::GetMouseButtonUp(0) && s.pressHeld) {
        if (GameObject* press = d.pointerPress.Get()) Execute(press, PointerEventKind::Up, d);
        GameObject* clickNow = FindHandler(hit, PointerEventKind::Click);
        GameObject* clickThen = s.clickAtPress.Get();
        // Both ends resolve to the nearest click handler, so pressing a button's label and
        // releasing on its icon still clicks the button.
        if (d.eligibleForClick && clickThen && clickThen == clickNow) Execute(clickThen, PointerEventKind::Click, d);
        if (d.dragging)
            if (GameObject* drag = d.pointerDrag.Get()) Execute(drag, PointerEventKind::EndDrag, d);
        // Cleared only after Up, Click and EndDrag, so their handlers can still read the press and
        // drag objects.
        d.pointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.rawPointerPress = nullptr;
        d.dragging = false;
        d.eligibleForClick = false;
        s.clickAtPress = nullptr;
        s.pressHeld = false;
        s.pressEndedThisFrame = true;
    }

    const Vector2 scroll = Input::scrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        d.scrollDelta = scroll;
        ExecuteHierarchy(hit, PointerEventKind::Scroll, d);
        d.scrollDelta = {};
    }

    if (Input::backButtonDown()) backEvent().Raise();
}

void EventSystem::Reset() {
    // Hovered objects get no Exit here, and back button subscribers stay, since their event lives
    // outside State.
    State& s = state();
    s = State();
}

}  // namespace engine::ui
