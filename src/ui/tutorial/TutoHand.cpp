/*
 * Builds and animates a hand that traces the current zone's line. Create puts a label and a hand
 * image under one stretched root, both inactive at first. ShowTutoHand and Hide switch those
 * objects and the shown_ flag, while LateUpdate does the moving and asks GameController for the
 * zone each frame, so a change of zone needs no call here. hideText_ holds the one pending delayed
 * call.
 */
#include "ui/tutorial/TutoHand.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "gameplay/TutoZone.h"
#include "services/LocalizationManager.h"
#include "ui/tutorial/TutoArt.h"

namespace Nivra {

namespace {
TutoHand* s_hand = nullptr;
}

TutoHand* TutoHand::Instance() { return s_hand; }
void TutoHand::Awake() { s_hand = this; }
void TutoHand::OnDestroy() {
    // The pending call is cancelled first, so it cannot fire for a hand that is going away.
    engine::DelayedCalls::Main().Kill(hideText_);
    // The pointer is cleared only if it still names this object; a newer hand may have taken it
    // over in its Awake.
    if (s_hand == this) s_hand = nullptr;
}

TutoHand* TutoHand::Create(engine::Transform* parent) {
    using namespace engine::ui;
    engine::GameObject* root = CreateUIObject("TutoHandRoot", parent);
    RectOf(root)->Stretch();
    auto* self = root->AddComponent<TutoHand>();

    engine::GameObject* text = CreateUIObject("TutoText", root->transform());
    RectOf(text)->SetAnchors({0.5f, 0.74f}, {0.5f, 0.74f});
    RectOf(text)->SetSizeDelta({960, 160});
    auto* label = text->AddComponent<Text>();
    label->fontSize = TypeScale::Title;
    label->SetColor(Palette::OnColor);
    label->raycastTarget = false;
    auto* shadow = text->AddComponent<Shadow>();
    shadow->SetColor(Palette::TextShadow);
    shadow->effectDistance = {0, -7};
    text->SetActive(false);
    self->TutoText = label;

    engine::GameObject* hand = CreateUIObject("TutoHand", root->transform());
    RectOf(hand)->SetSizeDelta({220, 220});
    // With the pivot on the fingertip, setting the position puts the tip, not the picture's
    // centre, on the line, and scaling grows around the tip.
    RectOf(hand)->SetPivot({TutoArt::kTipX, TutoArt::kTipY});
    auto* image = hand->AddComponent<Image>();
    image->SetSprite(TutoArt::Hand());
    image->raycastTarget = false;
    hand->SetActive(false);
    self->Hand = image;
    return self;
}

void TutoHand::ShowTutoHand(bool show) {
    engine::ui::Text* text = TutoText.Get();
    if (text) {
        // A hide left over from an earlier step would otherwise switch off the prompt that is
        // about to be shown.
        engine::DelayedCalls::Main().Kill(hideText_);
        if (show) {
            text->SetText(LocalizationManager::Text("DrawARamp"));
            text->gameObject()->SetActive(true);
        } else if (text->gameObject()->activeSelf()) {
            // Reached only while the label is visible, so hiding a hand that was never shown gives
            // no praise. The label stays for kNiceSeconds although the hand goes at once.
            text->SetText(LocalizationManager::Text("Nice"));
            engine::Handle<engine::ui::Text> h(text);
            hideText_ = engine::DelayedCalls::Main().Call(kNiceSeconds, [h] {
                if (engine::ui::Text* t = h.Get()) t->gameObject()->SetActive(false);
            }, true, Life());
        }
    }
    if (engine::ui::Image* hand = Hand.Get()) hand->gameObject()->SetActive(show);
    // The cycle restarts only on the change from hidden to shown; repeated calls with true leave
    // the running stroke alone.
    if (show && !shown_) cycle_ = 0;
    shown_ = show;
}

void TutoHand::Hide() {
    engine::DelayedCalls::Main().Kill(hideText_);
    if (engine::ui::Text* text = TutoText.Get()) text->gameObject()->SetActive(false);
    if (engine::ui::Image* hand = Hand.Get()) hand->gameObject()->SetActive(false);
    shown_ = false;
}

// The hand follows the zone's line on screen: it presses at the start,
// drags to the end and lifts (fading), in real time.
void TutoHand::LateUpdate() {
    engine::ui::Image* hand = Hand.Get();
    if (!shown_ || !hand) return;
    const GameController* game = GameController::Instance();
    const TutoZone* zone = game ? game->CurrentTutoZone.Get() : nullptr;
    const engine::Camera* cam = engine::Camera::main();
    // Without a zone, a camera or two line points the frame is skipped: the cycle does not advance
    // and the hand keeps its last place.
    if (!zone || zone->_rampLinePoints.size() < 2 || !cam) return;
    const float total = kPressSeconds + kDragSeconds + kLiftSeconds;
    // The three phases add up to 1.6 s and fmod carries the remainder over: 1.59 + 0.02 gives
    // 0.01, not 0, so the rhythm does not drift.
    cycle_ = std::fmod(cycle_ + engine::Time::unscaledDeltaTime(), total);
    float along = 0, alpha = 1, scale = 1;
    if (cycle_ < kPressSeconds) {
        const float k = cycle_ / kPressSeconds;
        alpha = k;
        scale = 1.15f - 0.15f * k;
    } else if (cycle_ < kPressSeconds + kDragSeconds) {
        const float k = (cycle_ - kPressSeconds) / kDragSeconds;
        // Smoothstep eases the drag at both ends. At cycle_ 0.7, k is (0.7 - 0.25) / 0.9 = 0.5 and
        // along is 0.5; at k = 0.25 along is only about 0.16.
        along = k * k * (3 - 2 * k);
    } else {
        const float k = (cycle_ - kPressSeconds - kDragSeconds) / kLiftSeconds;
        along = 1;
        alpha = 1 - k;
        scale = 1 + 0.15f * k;
    }
    // Only the first and last points count, so the hand moves straight even when the line has
    // points between them.
    const engine::Vector3 a = zone->_rampLinePoints.front();
    const engine::Vector3 b = zone->_rampLinePoints.back();
    const engine::Vector3 world = a + (b - a) * along;
    const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, world);
    // Screen coordinates are written directly as the position, which relies on the parent being
    // the screen canvas.
    hand->transform()->SetPosition({screen.x, screen.y, 0});
    hand->transform()->SetLocalScale({scale, scale, 1});
    engine::Color c = hand->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    hand->SetColor(c);
}

}  // namespace Nivra
