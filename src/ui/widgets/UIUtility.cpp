/*
 * Plays the shared click and pop-up feedback, with the haptic going through the game controller
 * and skipped when there is none.
 */
#include "ui/widgets/UIUtility.h"

#include "engine/scene/Transform.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/HapticTypes.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

namespace {
void SelectionHaptic() {
    if (GameController* game = GameController::Instance()) game->TriggerHaptics(HapticTypes::SelectionChange);
}
}  // namespace

void UIUtility::OnButtonClicked(engine::Transform* element) {
    SelectionHaptic();
    SimpleSoundManager::PlaySound("Click", 0.5f);
    if (!element) return;
    const float x = element->localScale().x;
    engine::DOScale(element, 0.8f * x, 0.1f);
    // The delay equals the length of the shrink, so the return starts as it ends: from x = 1, 0.8
    // at 0.1 s and 1 again at 0.2 s.
    engine::DOScale(element, x, 0.1f).SetDelay(0.1f);
}

void UIUtility::OnPopupShow() {
    SelectionHaptic();
    SimpleSoundManager::PlaySound("PopupShow", 0.5f);
}

}  // namespace Nivra
