// The button a player presses to get on from what shows now; the headless
// taps and the autopilot press it through the pointer.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "ui/UIController.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/meta/shop/NewSkinPopUp.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"
#include "ui/widgets/CollectButton.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra {

namespace {
bool Pressable(const CustomButton* b) { return b && b->gameObject()->activeInHierarchy() && b->IsClickable(); }

CustomButton* FirstPressable(const engine::GameObject* root) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    for (CustomButton* b : root->GetComponentsInChildren<CustomButton>())
        if (Pressable(b)) return b;
    return nullptr;
}
}  // namespace

CustomButton* UIController::NextButtonToPress() const {
    const GameController* game = GameController::Instance();
    if (game && game->IsLevelPlaying) return nullptr;
    // The topmost message first: declined when it asks (never "quit"), else accepted.
    if (engine::Transform* popUps = PopUpRoot.Get()) {
        for (int i = popUps->childCount() - 1; i >= 0; --i) {
            const engine::GameObject* child = popUps->GetChild(i)->gameObject();
            if (!child->activeInHierarchy()) continue;
            // A new skin's equip question: declined, as a message that asks.
            if (const NewSkinPopUp* skin = child->GetComponent<NewSkinPopUp>()) {
                if (Pressable(skin->NoButton.Get())) return skin->NoButton.Get();
                if (Pressable(skin->YesButton.Get())) return skin->YesButton.Get();
                continue;
            }
            const PopUp* popUp = child->GetComponent<PopUp>();
            if (!popUp) continue;
            if (const auto* info = dynamic_cast<const PopUpInfo*>(popUp)) {
                if (Pressable(info->DeclineButton.Get())) return info->DeclineButton.Get();
                if (Pressable(info->AcceptButton.Get())) return info->AcceptButton.Get();
                if (Pressable(info->CloseButton.Get())) return info->CloseButton.Get();
            }
            if (CustomButton* b = FirstPressable(child)) return b;
        }
    }
    // A new skin's question: keep the one worn.
    if (const NewSkinPopUp* p = NewSkinPopUp::Instance(); p && p->IsShown() && Pressable(p->NoButton.Get()))
        return p->NoButton.Get();
    if (const Nivra::DailyRewardPopup* p = DailyRewardPopup.Get(); p && p->IsShown())
        if (CustomButton* b = FirstPressable(p->gameObject())) return b;
    if (const Nivra::DailyMissionPopup* p = DailyMissionPopup.Get(); p && p->IsShown()) {
        // Closed by its cross: its first buttons are the missions' video skips.
        if (Pressable(p->CrossButton.Get())) return p->CrossButton.Get();
        if (CustomButton* b = FirstPressable(p->gameObject())) return b;
    }
    // The chest room: its main button while it opens a chest or leaves, else "no thanks" once it shows
    // (the other face of the main button asks for a video).
    if (const Nivra::ChestRoom* room = ChestRoomRoot.Get(); room && room->IsShown()) {
        if (const engine::ui::Text* text = room->NoThanksText.Get(); text && text->transform()->parent())
            if (CustomButton* b = text->transform()->parent()->gameObject()->GetComponent<CustomButton>(); Pressable(b))
                return b;
        const engine::GameObject* refill = room->MoreKeysButtonRoot.Get();
        if (const engine::GameObject* main = room->ButtonRoot.Get(); main && !(refill && refill->activeInHierarchy()))
            if (CustomButton* b = main->GetComponent<CustomButton>(); Pressable(b)) return b;
        return nullptr;
    }
    if (Pressable(NewWorldContinueButton.Get())) return NewWorldContinueButton.Get();
    if (_currentScreen == ScreenType::StartScreen && !InMenu && Pressable(PlayButton.Get())) return PlayButton.Get();
    if (_currentScreen == ScreenType::EndScreen) return EndScreenButtonToPress();
    return nullptr;
}

// Offers are declined as a player in a hurry would: the revive and gift refusals,
// "no thanks" beside the video bonus; else collect or tap to continue.
CustomButton* UIController::EndScreenButtonToPress() const {
    auto button = [](const engine::GameObject* go) -> CustomButton* {
        CustomButton* b = go ? go->GetComponent<CustomButton>() : nullptr;
        return Pressable(b) ? b : nullptr;
    };
    if (const engine::GameObject* revive = ReviveWidget.Get(); revive && revive->activeInHierarchy()) {
        const engine::ui::Text* noThanks = NoThanksObject.Get();
        return button(noThanks ? noThanks->gameObject() : nullptr);
    }
    if (const UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get(); offer && offer->IsShown())
        return button(offer->NoThanksButton.Get());
    if (Nivra::CollectButton* collect = CollectButton.Get(); collect && Pressable(collect) && !_endScreenClicked) {
        if (collect->Type == CollectButtonType::Ad)
            if (CustomButton* noThanks = button(collect->NoThanksRoot.Get())) return noThanks;
        return collect;
    }
    return button(TapToPlay.Get());
}

bool UIController::NextPressPoint(engine::Vector2& at) const {
    const CustomButton* button = NextButtonToPress();
    const engine::ui::RectTransform* rect = button ? engine::ui::RectOf(button) : nullptr;
    if (!rect) return false;
    at = rect->WorldRect().center();
    return true;
}

}  // namespace Nivra
