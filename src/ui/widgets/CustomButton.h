#pragma once
// The game's button: a click on pointer release, a clickable state with its
// colours, and a save of the game after every click somebody listens to.
// The end screen's collect button and the ad button derive from it.
//
// A non-clickable button disables its pointer trigger, so it hears no
// presses at all. A release after the press was taken by a drag (a list
// scrolling under the finger) is no click.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class EventTrigger;
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class CustomButton : public engine::Component {
public:
    using ButtonclickedDelegate = engine::Event<>;

    bool RefreshColors = true;
    engine::Handle<engine::ui::Text> LabelText;
    std::vector<engine::Handle<engine::ui::Image>> imagesToDeActivate;
    engine::Handle<engine::ui::Image> ButtonImage;

    ButtonclickedDelegate OnButtonClicked;

    engine::Color ActiveColor = engine::Color::white();
    engine::Color UnactiveColor = engine::Color::white();
    engine::Color ButtonTextActiveColor = engine::Color::black();
    engine::Color ButtonTextInactiveColor = engine::Color::black();
    engine::Color ActiveBevelColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color UnactiveBevelColor{0.5f, 0.5f, 0.5f, 1};

    // Scale while held: the press feedback every game button shares (1: none).
    float PressedScale = 0.95f;

    void Init(const std::string& label);
    bool IsClickable() const { return _IsClickable; }
    void SetIsClickable(bool clickable);

    virtual void Refresh();
    virtual void OnClick();
    virtual void OnButtonDown() {}

    engine::ui::Image* BackgroundImage() const;
    engine::ui::EventTrigger* Trigger() const;

    CustomButton() = default;
    // Settings only: subscribers are code and stay with the original.
    CustomButton(const CustomButton& other);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // The creation step: background image, pointer trigger and its two entries.
    void Awake() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    void SetHeld(bool held);
    engine::Handle<engine::ui::Image> _bgImage;
    engine::Handle<engine::ui::EventTrigger> _eventTrigger;
    bool _IsClickable = true;
    bool held_ = false;
    engine::Vector3 restScale_{1, 1, 1};
};

}  // namespace Nivra
