#pragma once
// A pressable element: an interactable flag, a tint of its target graphic for
// the normal, pressed and disabled states, onClick raised on a click (down and
// up on the button), and a press feedback that scales the button down while
// held. A button that is not interactable (itself, or through a CanvasGroup
// above it) takes the pointer and does nothing: what is below hears nothing
// either. Drags pass through it to a scroll view above.
//
// Game buttons derive from it and override OnClick / OnPress.
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable here and in every CanvasGroup above.
    bool IsInteractable() const;

    // Defaults to the first graphic on the button's object.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.7f, 0.7f, 0.7f, 0.6f};
    // Scale while held (1: no feedback).
    float pressedScale = 0.94f;

    Event<> onClick;
    bool isPressed() const { return pressed_; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

    Button() = default;
    Button(const Button& other);
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
    virtual void OnClick();
    virtual void OnPress() {}
    virtual void OnRelease() {}
    // Gives the target graphic the tint of the current state.
    void RefreshTint();

private:
    void SetPressed(bool pressed);
    bool interactable_ = true;
    bool pressed_ = false;
    Vector3 restScale_{1, 1, 1};
};

}  // namespace engine::ui
