// The start screen's buttons: the shop, the folding pair of daily buttons and
// their slides, and the shop button's wiggle.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/widgets/UIUtility.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

namespace {
using engine::GameObject;
using engine::Handle;

// Placed at rest + offset and moved to rest.
void SlideIn(const Handle<GameObject>& h, engine::Vector3 rest, float offset, float duration, engine::Ease ease) {
    GameObject* go = h.Get();
    engine::ui::RectTransform* rect = go ? engine::ui::RectOf(go) : nullptr;
    // A button that is gone or has no rectangle is skipped without a word, so callers need not
    // check their handles.
    if (!rect) return;
    go->SetActive(true);
    // Drops a slide still running on this button. A SlideOut left alive would go on moving it away
    // and hide it at its end.
    engine::DOKill(rect);
    // With a rest of x = -80 and an offset of 200, the button is put at 120 and moves back to -80;
    // y stays at rest.
    rect->SetAnchoredPosition({rest.x + offset, rest.y});
    engine::DOAnchorPos(rect, engine::Vector2(rest.x, rest.y), duration).SetEase(ease);
}

// Moved to rest + offset, hidden at the end.
engine::Tween SlideOut(const Handle<GameObject>& h, engine::Vector3 rest, float offset, float duration,
                       std::function<void()> then = {}) {
    GameObject* go = h.Get();
    engine::ui::RectTransform* rect = go ? engine::ui::RectOf(go) : nullptr;
    if (!rect) {
        // The follow-up runs even when there is nothing to slide, so a chain such as
        // OnDailyButtonQuitClicked still reaches its second half.
        if (then) then();
        return {};
    }
    engine::DOKill(rect);
    Handle<GameObject> keep = h;
    // Starts from wherever the button is now, so a SlideIn cut short turns round without a jump.
    // The target is counted from rest, so repeated calls do not push it further out.
    return engine::DOAnchorPos(rect, engine::Vector2(rest.x + offset, rest.y), duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([keep, then] {
            // Hidden first, then the follow-up, which may show another button in its place.
            if (GameObject* g = keep.Get()) g->SetActive(false);
            if (then) then();
        });
}
}  // namespace

void UIController::PopStartButtons(float duration) {
    // The wiggle is brought to its end before the slide, so the shop button does not come in while
    // still shaking.
    if (GameObject* wiggle = ShopButtonWiggleRoot.Get()) engine::DOComplete(wiggle->transform());
    SlideIn(DailyButtonsActivator, DailyButtonActivatorDefaultPos, 200, duration, engine::Ease::OutQuad);
    SlideIn(ShopButton, ShopButtonDefaultPos, 200, duration, engine::Ease::OutQuad);
}

void UIController::CollapseStartButtons(float duration) {
    if (GameObject* wiggle = ShopButtonWiggleRoot.Get()) engine::DOComplete(wiggle->transform());
    SlideOut(ShopButton, ShopButtonDefaultPos, 300, duration);
    SlideOut(DailyButtonsActivator, DailyButtonActivatorDefaultPos, 300, duration);
    // The opened pair slides out only when it is showing; the activator above is told to leave in
    // either case.
    if (GameObject* root = DailyButtonsRoot.Get(); root && root->activeSelf())
        SlideOut(DailyButtonsRoot, DailyButtonsRootDefaultPos, 500, duration);
}

// Keeps itself going through delayed calls: 0.5 s of rest, a shake of the given duration, then a
// call to itself. With a duration of 1, a round takes 1.5 s.
void UIController::WiggleShopButton(float duration) {
    GameObject* wiggle = ShopButtonWiggleRoot.Get();
    // One repetition only: a new start replaces the one scheduled.
    engine::DelayedCalls::Main().Kill(wiggleCall_);
    wiggleCall_ = {};
    if (wiggle) engine::DOComplete(wiggle->transform());
    // Tested after the pending call is killed, so calling this in a menu or on another screen is
    // also the way to stop the wiggle.
    if (InMenu || !wiggle || _currentScreen != ScreenType::StartScreen) return;
    // One pending call at a time: the shake after 0.5 s, then the next round.
    wiggleCall_ = engine::DelayedCalls::Main().Call(0.5f, [this, duration] {
        if (GameObject* w = ShopButtonWiggleRoot.Get())
            engine::DOShakeRotation(w->transform(), duration, engine::Vector3(6, 6, 6), 10, 90.0f, true);
        // The handle now holds the second half of the round, so a kill reaches whichever half is
        // waiting.
        wiggleCall_ = engine::DelayedCalls::Main().Call(duration, [this, duration] {
            // This call is already running, so its handle is let go before the next round tries to
            // kill it.
            wiggleCall_ = {};
            WiggleShopButton(duration);
        }, true, Life());
    }, true, Life());
}

void UIController::OnShopButtonClicked() {
    CollapseStartButtons(0.15f);
    if (GameObject* hint = TapToPlayText.Get()) hint->SetActive(false);
    InMenu = true;
    WiggleShopButton(0);  // InMenu: stops the repetition
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Close();
    engine::Handle<UIController> self(this);
    // The shop opens 0.1 s later, while the buttons are still on their 0.15 s way out. Both the
    // shop and this controller are looked up again then, as either may be gone.
    engine::DelayedCalls::Main().Call(0.1f, [self] {
        ShopManager* shop = ShopManager::Instance();
        UIController* ui = self.Get();
        if (!shop || !ui) return;
        // A negative page becomes the first one, page 0.
        const int page = std::max(0, shop->EnoughMoneyToBuyFromPage());
        shop->Open(page, 0, true);
        // A shop that did not open (its wheel still turning) leaves no one stuck in a menu.
        if (!shop->IsOpened) ui->ShowScreen(ScreenType::StartScreen, false, false);
    }, true, Life());
}

void UIController::OnDailyMissionsButtonClicked() {
    // Set before anything else so that no new round of the shop button's wiggle starts behind the
    // pop-up.
    InMenu = true;
    UIUtility::OnButtonClicked();
    CollapseStartButtons(0.15f);
    DailyButtonOpened = false;
    if (Nivra::DailyMissionPopup* popup = DailyMissionPopup.Get()) popup->Show();
}

void UIController::OnDailyRewardButtonClicked() {
    InMenu = true;
    UIUtility::OnButtonClicked();
    CollapseStartButtons(0.15f);
    DailyButtonOpened = false;
    if (Nivra::DailyRewardPopup* popup = DailyRewardPopup.Get()) popup->Show();
}

void UIController::OnDailyButtonClicked() {
    DailyButtonOpened = true;
    UIUtility::OnButtonClicked();
    GameObject* activator = DailyButtonsActivator.Get();
    engine::ui::RectTransform* rect = activator ? engine::ui::RectOf(activator) : nullptr;
    if (!rect) return;
    // The activator may still be sliding in; that move would fight the one started below.
    engine::DOKill(rect);
    engine::Handle<UIController> self(this);
    // The two faces swap in turn: the activator moves out by 200 and is hidden, and only then does
    // the pair of daily buttons come in from 300.
    engine::DOAnchorPos(rect, engine::Vector2(DailyButtonActivatorDefaultPos.x + 200, DailyButtonActivatorDefaultPos.y), 0.2f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            UIController* ui = self.Get();
            if (!ui) return;
            if (GameObject* a = ui->DailyButtonsActivator.Get()) a->SetActive(false);
            SlideIn(ui->DailyButtonsRoot, ui->DailyButtonsRootDefaultPos, 300, 0.3f, engine::Ease::OutBack);
        });
}

void UIController::OnDailyButtonQuitClicked() {
    UIUtility::OnButtonClicked();
    DailyButtonOpened = false;
    engine::Handle<UIController> self(this);
    // The reverse of OnDailyButtonClicked: the pair leaves first, and the activator returns from
    // its 200 offset when the pair is hidden.
    SlideOut(DailyButtonsRoot, DailyButtonsRootDefaultPos, 500, 0.15f, [self] {
        if (UIController* ui = self.Get())
            SlideIn(ui->DailyButtonsActivator, ui->DailyButtonActivatorDefaultPos, 200, 0.2f, engine::Ease::OutQuad);
    });
}

}  // namespace Nivra
