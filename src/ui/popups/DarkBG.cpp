/*
 * Keeps one backdrop behind the newest of a list of pop-ups by moving itself in the hierarchy.
 * Subscribe appends an entry and moves under it; Unsubscribe takes one entry out and falls back to
 * the last one left, or through Reset to the IdleUI object. RefreshVisuals works out what shows
 * from the list and the current parent. The back button goes by the parent chain, not by the list.
 */
#include "ui/popups/DarkBG.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "ui/IdleUI.h"
#include "ui/popups/PopUpSettings.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"

namespace Nivra {

DarkBG* DarkBG::Instance() { return engine::SingleInstance<DarkBG>::Get(); }

void DarkBG::Awake() { engine::SingleInstance<DarkBG>::Set(this); }

void DarkBG::OnDestroy() { engine::SingleInstance<DarkBG>::Clear(this); }

void DarkBG::Start() {
    // Skipped when a pop-up subscribed before Start ran, since Reset would drop its entry.
    if (bgs.empty()) Reset();
}

// Run each frame as well as after each change, so a parent changed from elsewhere is picked up.
void DarkBG::Update() { RefreshVisuals(); }

void DarkBG::RefreshVisuals() {
    if (engine::GameObject* visual = DarkBGVisual.Get()) visual->SetActive(!bgs.empty());
    engine::Transform* parent = transform()->parent();
    // Without a parent the backdrop counts as no blocker.
    const bool handle = parent && parent->gameObject()->CompareTag(kHandleTag);
    if (engine::GameObject* async = AsyncRoot.Get()) async->SetActive(handle);
}

void DarkBG::MoveUnder(engine::GameObject* parent, bool first) {
    if (!parent) return;
    transform()->SetParent(parent->transform(), false);
    if (first)
        transform()->SetAsFirstSibling();
    else
        transform()->SetAsLastSibling();
}

void DarkBG::Subscribe(engine::GameObject* from) {
    if (!from) return;
    // Duplicates are kept, and each needs its own Unsubscribe. With A, B, A, one Unsubscribe(A)
    // leaves B, A and the backdrop stays under A.
    bgs.emplace_back(from);
    MoveUnder(from, true);
    RefreshVisuals();
}

void DarkBG::Unsubscribe(engine::GameObject* from) {
    // A null `from` matches an entry whose object is gone, which the purge below would drop
    // anyway.
    auto it = std::find_if(bgs.begin(), bgs.end(), [from](const auto& h) { return h.Get() == from; });
    if (it != bgs.end()) bgs.erase(it);
    // Entries whose pop-up is gone can no longer hold the backdrop.
    std::erase_if(bgs, [](const auto& h) { return h.Get() == nullptr; });
    // Tested after the purge, so back() refers to a live object.
    if (bgs.empty())
        Reset();
    else
        MoveUnder(bgs.back().Get(), true);
    RefreshVisuals();
}

void DarkBG::Reset() {
    bgs.clear();
    // Without an IdleUI the backdrop stays where it is, but the empty list still hides it.
    if (IdleUI* ui = IdleUI::Instance()) MoveUnder(ui->gameObject(), false);
    RefreshVisuals();
}

int DarkBG::Count(const engine::GameObject* from) const {
    return static_cast<int>(std::count_if(bgs.begin(), bgs.end(), [from](const auto& h) { return h.Get() == from; }));
}

bool DarkBG::OnBackButtonClicked() {
    engine::GameObject* visual = DarkBGVisual.Get();
    if (!visual || !visual->activeInHierarchy()) return false;
    engine::Transform* parent = transform()->parent();
    if (!parent || parent->gameObject()->CompareTag(kHandleTag)) return false;
    // The search goes up from the parent, so the pop-up may sit on an ancestor. The first match
    // that is shown closes, and one press closes no more than that.
    auto* missions = parent->gameObject()->GetComponentInParent<DailyMissionPopup>();
    if (missions && missions->IsShown()) {
        engine::Log::Info("Try to close Daily Mission PopUp");
        missions->Hide();
        return true;
    }
    auto* rewards = parent->gameObject()->GetComponentInParent<DailyRewardPopup>();
    if (rewards && rewards->IsShown()) {
        engine::Log::Info("Try to close Daily Reward PopUp");
        rewards->Hide();
        return true;
    }
    auto* settings = parent->gameObject()->GetComponentInParent<PopUpSettings>();
    if (settings && settings->isActiveAndEnabled()) {
        engine::Log::Info("Try to close Settingser PopUp");
        // This unsubscribes the settings and so moves the backdrop; `parent` is not used after it.
        settings->OnCloseButtonClicked();
        return true;
    }
    return false;
}

}  // namespace Nivra
