/*
 * Makes a hand picture and its shadow follow the pointer over the canvas. Create builds a
 * stretched root with a small follower object holding both images, and Init must come next to
 * supply the canvas and make the images transparent. Update then starts the fades and moves the
 * follower. Show sets ForceShow and the object's active state together, and Start reads that flag.
 */
#include "ui/tutorial/UAHandScript.h"

#include "engine/app/Input.h"
#include "engine/app/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutoArt.h"

namespace Nivra {

namespace {
UAHandScript* s_ua = nullptr;

void SetAlpha(engine::ui::Image* image, float a) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = a;
    image->SetColor(c);
}
}  // namespace

UAHandScript* UAHandScript::Instance() { return s_ua; }
void UAHandScript::Awake() { s_ua = this; }
void UAHandScript::OnDestroy() {
    if (s_ua == this) s_ua = nullptr;
}
void UAHandScript::Start() {
    // The object switches itself off at its start unless Show(true) came earlier.
    if (!ForceShow) gameObject()->SetActive(false);
}

UAHandScript* UAHandScript::Create(engine::Transform* parent) {
    using namespace engine::ui;
    engine::GameObject* root = CreateUIObject("UAHand", parent);
    RectOf(root)->Stretch();
    auto* self = root->AddComponent<UAHandScript>();
    engine::GameObject* follow = CreateUIObject("UAHandRoot", root->transform());
    RectOf(follow)->SetSizeDelta({200, 200});
    // The pivot sits on the fingertip, so the tip lands on the pointer when the follower is moved.
    RectOf(follow)->SetPivot({TutoArt::kTipX, TutoArt::kTipY});
    engine::GameObject* shadow = CreateUIObject("UAHandShadow", follow->transform());
    RectOf(shadow)->Stretch();
    // The shadow uses the same picture and size as the hand, tinted and shifted 10 right and 14
    // down.
    RectOf(shadow)->SetAnchoredPosition({10, -14});
    auto* shadowImage = shadow->AddComponent<Image>();
    shadowImage->SetSprite(TutoArt::Hand());
    shadowImage->SetColor(Palette::Ink);
    shadowImage->raycastTarget = false;
    engine::GameObject* hand = CreateUIObject("UAHandImage", follow->transform());
    RectOf(hand)->Stretch();
    auto* handImage = hand->AddComponent<Image>();
    handImage->SetSprite(TutoArt::Hand());
    handImage->raycastTarget = false;
    self->UAHandRoot = follow;
    self->UAHand = handImage;
    self->UAHandShadow = shadowImage;
    return self;
}

void UAHandScript::Init(engine::ui::Canvas* mainCanvas) {
    _canvas = mainCanvas;
    if (engine::GameObject* root = UAHandRoot.Get())
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(root)) _UAStartPos = rect->anchoredPosition();
    // Both images start at alpha 0, so the first fade in begins from nothing. With UseShadow off
    // the shadow object is disabled, and Update ignores it too.
    SetAlpha(UAHand.Get(), 0);
    if (engine::ui::Image* shadow = UAHandShadow.Get()) {
        if (UseShadow)
            SetAlpha(shadow, 0);
        else
            shadow->gameObject()->SetActive(false);
    }
}

void UAHandScript::Show(bool show) {
    // ForceShow is set before activation, so a Start that runs because of it sees the new value
    // and does not switch the object off again.
    ForceShow = show;
    gameObject()->SetActive(show);
}

void UAHandScript::Update() {
    engine::ui::Image* hand = UAHand.Get();
    engine::ui::Image* shadow = UseShadow ? UAHandShadow.Get() : nullptr;
    const bool in = engine::Input::GetKeyDown(engine::KeyCode::LeftShift) || ForceShow;
    if (hand) {
        // Older fades on the image are removed first, so two tweens never pull its alpha towards
        // different values.
        engine::TweenManager::Main().KillAll(hand);
        engine::DOFade(hand, in ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    }
    if (shadow) {
        engine::TweenManager::Main().KillAll(shadow);
        // The shadow has its own target, kShadowAlpha, and its own fade-out time, while its
        // fade-in takes as long as the hand's.
        engine::DOFade(shadow, in ? kShadowAlpha : 0.0f, in ? kFadeSeconds : kShadowOutSeconds).SetUpdate(true);
    }
    engine::GameObject* root = UAHandRoot.Get();
    engine::ui::Canvas* canvas = _canvas.Get();
    // The fades above do not need the canvas, but the placement does: before Init has supplied
    // one, the hand is not moved.
    if (!root || !canvas) return;
    engine::ui::RectTransform* canvasRect = engine::ui::RectOf(canvas);
    if (!canvasRect) return;
    engine::Vector3 world;
    // The pointer is converted to a point on the canvas rectangle; if that fails the hand stays
    // where it was.
    if (engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvasRect, engine::Input::mousePosition(),
                                                                            nullptr, world))
        root->transform()->SetPosition(world);
}

}  // namespace Nivra
