/*
 * Holds the stateless helpers behind the daily pop-ups: scale animations for entering, a progress
 * bar, the rarity badge with its row lookup, and the calls to the screen controller. RarityRow
 * supplies the row that ShowRarity draws. Null objects and a missing controller are accepted and
 * simply do nothing.
 */
#include "ui/meta/daily/DailyPanels.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/widgets/CustomButton.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra::DailyPanels {

void Enter(engine::GameObject* root) {
    if (!root) return;
    root->SetActive(true);
    engine::Transform* t = root->transform();
    // Stops a scale tween still running from an earlier opening; otherwise two tweens would write
    // the same scale.
    engine::DOKill(t);
    t->SetLocalScale({0.8f, 0.8f, 0.8f});
    engine::DOScale(t, engine::Vector3(1, 1, 1), 0.2f).SetUpdate(true);
}

void PopInLater(engine::GameObject* object, engine::Vector3 from, float delay, engine::LifeToken life) {
    if (!object) return;
    object->SetActive(false);
    // The object may be destroyed during the delay, so the callback holds a handle and looks it up
    // again instead of keeping the raw pointer.
    engine::Handle<engine::GameObject> handle(object);
    engine::DelayedCalls::Main().Call(
        delay,
        [handle, from] {
            engine::GameObject* go = handle.Get();
            if (!go) return;
            go->SetActive(true);
            go->transform()->SetLocalScale(from);
            engine::DOScale(go->transform(), engine::Vector3(1, 1, 1), 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        },
        true, std::move(life));
}

void ShowFill(engine::ui::Image* fill, float amount) {
    if (!fill) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    fill->SetFillAmount(amount);
    // Hidden at zero, since the minimum width below would otherwise draw a stub for an empty bar.
    fill->gameObject()->SetActive(amount > 0);
    engine::ui::RectTransform* rect = engine::ui::RectOf(fill);
    if (!rect) return;
    float least = 0;
    if (engine::ui::RectTransform* track = rect->parentRect()) {
        const engine::Vector2 size = track->size();
        // The fill is never narrower than the track is high. On a track of 200 by 40 the least
        // share is 0.2, so an amount of 0.05 is drawn 0.2 wide.
        if (size.x > 0) least = std::min(1.0f, size.y / size.x);
    }
    rect->SetAnchors({0, 0}, {std::max(amount, least), 1});
    // With both offsets at zero the anchors alone set the size.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void ShowRarity(RarityBox* box, const SkinRarity& rarity) {
    if (!box) return;
    box->gameObject()->SetActive(true);
    // Comes before the lines below, so the colours and text set here have the last word.
    box->Refresh(rarity);
    if (auto* face = box->GetComponent<engine::ui::Image>()) face->SetColor(rarity.BGColor);
    if (auto* label = box->GetComponentInChildren<engine::ui::Text>(true)) {
        label->SetText(LocalizationManager::Text(rarity.Name));
        label->SetColor(rarity.TextColor);
    }
}

const SkinRarity* RarityRow(int rarity) {
    if (rarity < 0) return nullptr;
    ShopManager* shop = ShopManager::Instance();
    if (shop && !shop->SkinRarity.empty()) {
        // An index past the shop's own rows gives none; it does not fall through to the palette
        // rows.
        if (rarity >= static_cast<int>(shop->SkinRarity.size())) return nullptr;
        // Points into the shop's list, so the row should be used at once and not kept across
        // changes to that list.
        return &shop->SkinRarity[static_cast<size_t>(rarity)];
    }
    // A catalogue without rows of its own: the game's palette.
    namespace P = engine::ui::Palette;
    // Static, so the returned pointer outlives the call.
    static const SkinRarity rows[] = {
        {"Common", P::PanelTint, P::InkSoft},
        {"Rare", engine::Color(0.86f, 0.93f, 1.00f, 1), P::Primary},
        {"Epic", engine::Color(0.93f, 0.89f, 1.00f, 1), P::Purple},
        {"Legendary", engine::Color(1.00f, 0.95f, 0.80f, 1), P::AccentDark},
    };
    if (rarity >= static_cast<int>(std::size(rows))) return nullptr;
    return &rows[rarity];
}

void LeaveStartScreen() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (WorldMap* map = ui->WorldMap.Get()) map->Close();
    if (CustomButton* settings = ui->SettingsButton.Get()) settings->gameObject()->SetActive(false);
}

void BackToStartScreen() {
    if (UIController* ui = UIController::Instance()) ui->ShowScreen(ScreenType::StartScreen, false, false);
}

}  // namespace Nivra::DailyPanels
