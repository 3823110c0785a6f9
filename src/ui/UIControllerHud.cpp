// The heads-up display: coins, keys, boost, the out-of-ice caption, the tutorial hand.
#include "ui/UIController.h"

#include "engine/scene/GameObject.h"
#include "ui/tutorial/TutoHand.h"

namespace Nivra {

void UIController::RefreshCurrency(int value) { shownCurrency_ = value; }

void UIController::RefreshKeyDisplay() { ++keyRefreshes_; }

void UIController::RefreshCurrencySmooth(int from, int to, float duration) {
    (void)from;
    (void)duration;
    shownCurrency_ = to;
}

engine::GameObject* UIController::FlyCoin(engine::ui::RectTransform*, engine::ui::RectTransform*, float, float) {
    return nullptr;
}

void UIController::ClearFlyingCoins() {
    for (auto& coin : FlyingCoins)
        if (engine::GameObject* object = coin.Get()) engine::Object::Destroy(object);
}

void UIController::SetKeyRootPos(float) {}

void UIController::FlyKey(float, float) {}

void UIController::ShowNoMoreIceText() {}

void UIController::HideNoMoreIceText() {}

void UIController::SpawnWowFace() {}

void UIController::ShowTutoHand(bool show) {
    if (TutoHand* hand = TutoHand::Instance()) hand->ShowTutoHand(show);
}

void UIController::ToggleBoostVisual(bool boost, bool instant) {
    (void)instant;
    boostVisual_ = boost;
}

}  // namespace Nivra
