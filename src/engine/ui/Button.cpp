/*
 * Turns pointer events into a pressed flag, a scale change, a tint and the click callback.
 * OnPointerEvent first checks interactability, then sends presses and releases through SetPressed,
 * which ignores repeats, adjusts the scale and ends in RefreshTint. The tint is worked out afresh
 * from the current flags, so locking, unlocking and pressing share one path.
 */
#include "engine/ui/Button.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A copy starts unpressed, with the default rest scale and its own empty onClick.
Button::Button(const Button& o)
    : Component(o),
      targetGraphic(o.targetGraphic),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      pressedScale(o.pressedScale),
      interactable_(o.interactable_) {}

void Button::RemapReferences(const CloneMap& map) { targetGraphic = map.Remap(targetGraphic); }

void Button::Awake() { RefreshTint(); }

// Releases a held button, so it does not stay shrunk while disabled.
void Button::OnDisable() { SetPressed(false); }

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on) SetPressed(false);
    RefreshTint();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

uint32_t Button::HandledPointerEvents() const {
    return PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) | PointerBit(PointerEventKind::Click) |
           PointerBit(PointerEventKind::Exit) | PointerBit(PointerEventKind::Enter);
}

void Button::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    if (!IsInteractable()) {
        // A group above can lock the button in mid-press without a call to SetInteractable; the
        // next event then releases it.
        SetPressed(false);
        return;
    }
    switch (kind) {
        case PointerEventKind::Down:
            SetPressed(true);
            OnPress();
            break;
        case PointerEventKind::Up:
            SetPressed(false);
            OnRelease();
            break;
        case PointerEventKind::Click:
            OnClick();
            break;
        case PointerEventKind::Exit:
            // Sliding off a held button lets it spring back; back on presses it again.
            if (pressed_) SetPressed(false);
            break;
        case PointerEventKind::Enter:
            // Pressing again on re-entry needs pointerPress to be this very object, and OnPress is
            // not called a second time.
            if (data.pointerPress.Get() == gameObject() && !pressed_) SetPressed(true);
            break;
        default:
            break;
    }
}

void Button::OnClick() { onClick.Raise(); }

void Button::SetPressed(bool pressed) {
    // Without this check a second press would record the shrunken scale as the rest scale: 1 goes
    // to 0.94, then to 0.8836, and release would stop at 0.94.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (Transform* t = transform(); t && pressedScale != 1.0f) {
        if (pressed) {
            restScale_ = t->localScale();
            t->SetLocalScale(restScale_ * pressedScale);
        } else {
            t->SetLocalScale(restScale_);
        }
    }
    RefreshTint();
}

void Button::RefreshTint() {
    // Found late: a layout may add the button before its picture.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!IsInteractable()) g->tint = disabledColor;
    else g->tint = pressed_ ? pressedColor : normalColor;
}

}  // namespace engine::ui
