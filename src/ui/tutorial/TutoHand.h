#pragma once
// The HUD's drawing hand of the tutorial zones: a gloved hand that presses at
// the start of the zone's line and drags along it to its end, over and over
// (real time, the game is slowed meanwhile), with the "draw a ramp" line
// above it. Hiding says "nice" for a second first.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class TutoHand : public engine::Component {
public:
    static TutoHand* Instance();
    // One press, drag and lift, in seconds.
    static constexpr float kPressSeconds = 0.25f;
    static constexpr float kDragSeconds = 0.9f;
    static constexpr float kLiftSeconds = 0.45f;
    static constexpr float kNiceSeconds = 1;

    engine::Handle<engine::ui::Image> Hand;
    engine::Handle<engine::ui::Text> TutoText;

    void ShowTutoHand(bool show);
    // Hand and text away at once, without the praise.
    void Hide();
    bool HandShown() const { return shown_; }
    // Builds the hand and its text under `parent` (the screen canvas).
    static TutoHand* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    bool shown_ = false;
    float cycle_ = 0;
    engine::DelayedCallHandle hideText_;
};

}  // namespace Nivra
