/*
 * Turns pointer presses on an object into clicks and keeps the button's look in step with its
 * clickable state. Awake finds or adds the pointer trigger and hooks two entries: a press shrinks
 * the button, and the release restores it and calls the virtual OnClick, which derived buttons
 * extend. SetIsClickable leads to Refresh, which applies the colours and switches the trigger.
 * Before Awake the background and trigger handles are empty, so Refresh reaches just the label and
 * the listed images.
 */
#include "ui/widgets/CustomButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GameManagerBase.h"

namespace Nivra {

using engine::ui::PointerEventData;
using engine::ui::PointerEventKind;

// The held state, rest scale, background and trigger handles stay at their defaults; Awake looks
// up the last two for the clone itself.
CustomButton::CustomButton(const CustomButton& o)
    : engine::Component(o),
      RefreshColors(o.RefreshColors),
      LabelText(o.LabelText),
      imagesToDeActivate(o.imagesToDeActivate),
      ButtonImage(o.ButtonImage),
      ActiveColor(o.ActiveColor),
      UnactiveColor(o.UnactiveColor),
      ButtonTextActiveColor(o.ButtonTextActiveColor),
      ButtonTextInactiveColor(o.ButtonTextInactiveColor),
      ActiveBevelColor(o.ActiveBevelColor),
      UnactiveBevelColor(o.UnactiveBevelColor),
      PressedScale(o.PressedScale),
      _IsClickable(o._IsClickable) {}

void CustomButton::RemapReferences(const engine::CloneMap& map) {
    LabelText = map.Remap(LabelText);
    ButtonImage = map.Remap(ButtonImage);
    for (auto& image : imagesToDeActivate) image = map.Remap(image);
}

engine::ui::Image* CustomButton::BackgroundImage() const { return _bgImage.Get(); }

engine::ui::EventTrigger* CustomButton::Trigger() const { return _eventTrigger.Get(); }

void CustomButton::Init(const std::string& label) {
    if (engine::ui::Text* text = LabelText.Get()) text->SetText(label);
}

void CustomButton::SetIsClickable(bool clickable) {
    // This early return lets AdButton call the setter on each update without recolouring
    // everything.
    if (clickable == _IsClickable) return;
    _IsClickable = clickable;
    Refresh();
}

void CustomButton::Refresh() {
    if (RefreshColors) {
        const engine::Color textColor = _IsClickable ? ButtonTextActiveColor : ButtonTextInactiveColor;
        for (const auto& image : imagesToDeActivate)
            if (engine::ui::Image* i = image.Get()) i->SetColor(textColor);
        if (engine::ui::Text* label = LabelText.Get()) label->SetColor(textColor);
        if (engine::ui::Image* bg = _bgImage.Get()) {
            bg->SetColor(_IsClickable ? ActiveColor : UnactiveColor);
            // The bevel is the Shadow on the button's own object, even when ButtonImage sits on
            // another one.
            if (auto* bevel = GetComponent<engine::ui::Shadow>())
                bevel->SetColor(_IsClickable ? ActiveBevelColor : UnactiveBevelColor);
        }
    }
    if (engine::ui::EventTrigger* trigger = _eventTrigger.Get()) trigger->SetEnabled(_IsClickable);
    // A disabled trigger hears no release, so a button switched off while pressed would otherwise
    // stay shrunken.
    if (!_IsClickable) SetHeld(false);
}

void CustomButton::OnClick() {
    if (OnButtonClicked.Count() == 0) return;
    OnButtonClicked.Raise();
    // Saving after the handlers have run includes what they changed.
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->SaveGame();
}

void CustomButton::Awake() {
    _bgImage = ButtonImage.Get() ? ButtonImage.Get() : GetComponent<engine::ui::Image>();
    auto* trigger = GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::ui::EventTrigger>();
    _eventTrigger = trigger;
    trigger->Clear();
    trigger->Add(PointerEventKind::Up, [this](PointerEventData& data) {
        SetHeld(false);
        if (data.eligibleForClick) OnClick();
    });
    trigger->Add(PointerEventKind::Down, [this](PointerEventData&) {
        SetHeld(true);
        OnButtonDown();
    });
    trigger->SetEnabled(_IsClickable);
}

void CustomButton::OnDisable() { SetHeld(false); }

void CustomButton::SetHeld(bool held) {
    // The first test keeps a repeated press from storing the shrunken scale as the rest scale:
    // from 1 the button goes to 0.95, and a second pass would shrink it to 0.9025 and later
    // restore it to 0.95.
    if (held == held_ || PressedScale == 1) return;
    held_ = held;
    engine::Transform* t = transform();
    if (held) {
        restScale_ = t->localScale();
        t->SetLocalScale(restScale_ * PressedScale);
    } else {
        t->SetLocalScale(restScale_);
    }
}

}  // namespace Nivra
