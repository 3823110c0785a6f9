/*
 * Plays the random-unlock wheel on the current panel's cells, following the shop's list of steps.
 * While idle, Update keeps the latest list of locked skins; Begin turns it into button handles and
 * stops those cells refreshing, Paint colours them, and End lets them refresh again and flashes
 * the last step's cell. Each step is an index into candidates_, so that list must keep the order
 * of lockedBefore_.
 */
#include "ui/meta/shop/ShopWheelPainter.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/Panel.h"
#include "ui/meta/shop/SkinButton.h"

namespace Nivra {

using engine::Handle;

void ShopWheelPainter::Update() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    if (!painting_) {
        if (shop->IsUnlockAnimationRunning() && !shop->wheelSteps().empty()) {
            Begin();
        } else if (shop->IsInitialized()) {
            lockedBefore_ = shop->GetAllLockedItemsInCurrentPage();
        }
        if (!painting_) return;
    }
    if (!shop->IsUnlockAnimationRunning()) {
        End();
        return;
    }
    // The step the catalogue's routine is at, from the same pauses.
    const std::vector<int>& steps = shop->wheelSteps();
    // The step is worked out afresh from the total elapsed time, so a slow frame skips cells
    // instead of delaying the wheel. With a first pause p and growth g, step 1 starts at p and
    // step 2 at p + p*g; the last step then holds until the animation ends.
    float elapsed = engine::Time::time() - startTime_;
    float pause = ShopManager::kWheelFirstPause;
    size_t step = 0;
    while (step + 1 < steps.size() && elapsed >= pause) {
        elapsed -= pause;
        pause *= ShopManager::kWheelPauseGrowth;
        ++step;
    }
    Paint(steps.empty() ? -1 : steps[step]);
}

void ShopWheelPainter::Begin() {
    ShopManager* shop = ShopManager::Instance();
    Panel* panel = shop ? shop->CurrentPanelObject() : nullptr;
    candidates_.clear();
    for (const auto& skin : lockedBefore_) {
        SkinButton* button = panel ? panel->GetButtonForObject(skin.get()) : nullptr;
        // A skin without a button still takes a slot, otherwise later indexes would light the
        // wrong cell.
        candidates_.emplace_back(button);
        if (button) button->StopRefresh = true;
    }
    painting_ = true;
    startTime_ = engine::Time::time();
    lit_ = -1;
    if (engine::ui::ScrollRect* scroll = shop ? shop->PanelsScroll.Get() : nullptr) scroll->SetEnabled(false);
}

void ShopWheelPainter::Paint(int lit) {
    ShopManager* shop = ShopManager::Instance();
    if (!shop || lit == lit_) return;
    lit_ = lit;
    for (size_t i = 0; i < candidates_.size(); ++i)
        if (SkinButton* button = candidates_[i].Get())
            if (engine::ui::Image* bg = button->BG.Get())
                bg->SetColor(static_cast<int>(i) == lit ? shop->AnimSelectionColor : shop->LockedColor);
}

void ShopWheelPainter::End() {
    ShopManager* shop = ShopManager::Instance();
    painting_ = false;
    const std::vector<int>& steps = shop ? shop->wheelSteps() : std::vector<int>{};
    const int winner = steps.empty() ? -1 : steps.back();
    for (auto& handle : candidates_)
        if (SkinButton* button = handle.Get()) {
            // Cleared first, because Refresh returns at once while StopRefresh is set.
            button->StopRefresh = false;
            button->Refresh();
        }
    if (shop) {
        if (engine::ui::ScrollRect* scroll = shop->PanelsScroll.Get()) scroll->SetEnabled(true);
        if (winner >= 0 && winner < static_cast<int>(candidates_.size()))
            if (SkinButton* button = candidates_[static_cast<size_t>(winner)].Get())
                if (engine::ui::Image* bg = button->BG.Get()) {
                    // Read after the refresh above, so the flash returns to the cell's normal
                    // colour and not to the wheel's highlight.
                    const engine::Color settled = bg->color();
                    engine::Sequence flash = engine::TweenManager::Main().NewSequence(bg, bg->Life());
                    flash.Append(engine::DOColor(bg, shop->AnimSelectionColor, 0.2f));
                    flash.Append(engine::DOColor(bg, settled, 0.2f));
                    flash.Append(engine::DOColor(bg, shop->AnimSelectionColor, 0.2f));
                    flash.Append(engine::DOColor(bg, settled, 0.2f));
                    // Equipped meanwhile (the pop-up answered yes): the cell shows it once the flash ends.
                    Handle<SkinButton> cell(button);
                    flash.AppendCallback([cell] {
                        if (SkinButton* b = cell.Get()) b->Refresh();
                    });
                }
    }
    candidates_.clear();
    lit_ = -1;
}

}  // namespace Nivra
