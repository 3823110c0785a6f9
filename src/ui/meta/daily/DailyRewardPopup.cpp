/*
 * Opens and closes the three-day reward pop-up, stages its entrance, counts down to the next day
 * and passes a claim on to a tile. Each tile works out for itself whether it can be claimed; the
 * button, the cross and the countdown label read those flags, so the tiles have to be refreshed
 * before they are asked. A press on the claim button goes to the first claimable tile, which has
 * the game controller pay and then calls back here to fly the coins, repaint the button and bring
 * in the cross.
 */
#include "ui/meta/daily/DailyRewardPopup.h"

#include <string>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/DailyRewardRules.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/daily/DailyCoinFlight.h"
#include "ui/meta/daily/DailyPanels.h"
#include "ui/meta/daily/RewardTile.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/popups/DarkBG.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// The claim button slides in from this far above its place.
constexpr float kButtonDrop = 100;
}  // namespace

// Day order, first to third, which FirstClaimable relies on. An entry is null when its handle is
// empty, so callers test each one.
std::array<RewardTile*, 3> DailyRewardPopup::Tiles() const {
    return {FirstReward.Get(), SecondReward.Get(), ThirdReward.Get()};
}

// A root that is active itself but sits under an inactive parent counts as hidden.
bool DailyRewardPopup::IsShown() const {
    engine::GameObject* root = Root.Get();
    return root && root->activeInHierarchy();
}

void DailyRewardPopup::Bind() {
    // A second Bind would subscribe again, and one press would then run its handler twice.
    if (bound_) return;
    bound_ = true;
    if (CustomButton* cross = CrossButton.Get()) Subscribe(cross->OnButtonClicked, [this] { Hide(); });
    if (CustomButton* claim = ClaimRewardButtonRoot.Get())
        Subscribe(claim->OnButtonClicked, [this] { OnClaimRewardButtonClicked(); });
    // The command captures this object, so it is registered under it as owner and OnDestroy takes
    // it back. When the game is not initialized yet, the request is only noted and Update opens
    // the pop-up later.
    engine::DebugConsole::Main().Register("ShowDailyRewards", this, [this] {
        if (GameManagerBase::IsGameInitialized()) Show();
        else showWhenReady_ = true;
    });
}

void DailyRewardPopup::OnDestroy() { engine::DebugConsole::Main().UnregisterOwner(this); }

// Reads the flags left by each tile's last Refresh and works nothing out itself, so the answer is
// only as fresh as that refresh.
RewardTile* DailyRewardPopup::FirstClaimable() const {
    for (RewardTile* tile : Tiles())
        if (tile && tile->Claimable) return tile;
    return nullptr;
}

void DailyRewardPopup::Show() {
    if (UIController* ui = UIController::Instance()) {
        ui->DailyRewardPopUpShown = true;
        ui->DailyButtonOpened = false;
    }
    UIUtility::OnPopupShow();
    engine::GameObject* root = Root.Get();
    DailyPanels::Enter(root);
    // Shown again while open (the console, a second call) keeps one entry in the backdrop's stack.
    if (DarkBG* bg = DarkBG::Instance(); bg && root && bg->Count(root) == 0) bg->Subscribe(root);
    SetShown(CrossButton.Get() ? CrossButton->gameObject() : nullptr, false);
    SetShown(TitleText.Get(), false);
    SetShown(NextRewardButton.Get(), false);
    _updateTimer = true;
    // Forgets an earlier countdown: a wait that ran out while the pop-up was closed is covered by
    // the refresh below, and UpdateTimer must not take it for one that has just ended.
    counting_ = false;
    DailyPanels::LeaveStartScreen();

    // Day 3's skin: its rarity badge and the colour of its frame.
    GameController* game = GameController::Instance();
    const std::vector<DailyReward> rewards = game ? game->GetDailyRewards() : std::vector<DailyReward>();
    std::shared_ptr<SkinObject> skin =
        rewards.size() == 3 && rewards[2].SkinGift ? ShopManager::GetSkinWithName(*rewards[2].SkinGift) : nullptr;
    const SkinRarity* row = skin ? DailyPanels::RarityRow(skin->Rarity) : nullptr;
    if (row) {
        DailyPanels::ShowRarity(RarityBox.Get(), *row);
        if (RewardTile* third = ThirdReward.Get())
            if (engine::ui::Image* outline = third->RewardOutline.Get()) outline->SetColor(row->TextColor);
    } else if (Nivra::RarityBox* box = RarityBox.Get()) {
        box->gameObject()->SetActive(false);
    }

    DailyPanels::PopInLater(TitleText.Get(), {1, 0.1f, 1}, 0.2f, Life());
    // Comes after the root has been entered, because a tile shows its skin only while IsShown is
    // true. It also sets the flags that decide about the cross just below.
    RefreshRewards(true);
    // With a reward waiting the player claims first (the back button still closes).
    if (!FirstClaimable())
        DailyPanels::PopInLater(CrossButton.Get() ? CrossButton->gameObject() : nullptr, {0.1f, 0.1f, 0.1f}, 0.2f,
                                Life());
    // The call runs 0.2 seconds from now, so it keeps a handle and looks the object up again
    // instead of holding a raw pointer.
    engine::Handle<engine::GameObject> button = NextRewardButton;
    engine::DelayedCalls::Main().Call(
        0.2f,
        [button] {
            engine::GameObject* go = button.Get();
            engine::ui::RectTransform* rect = go ? engine::ui::RectOf(go) : nullptr;
            if (!rect) return;
            go->SetActive(true);
            // Lands a slide still running from an earlier Show before the position is read;
            // otherwise a height in mid-slide would be taken for the resting place. With a rest of
            // 40 the button jumps to 140 and slides back to 40.
            engine::DOComplete(rect);
            const engine::Vector2 rest = rect->anchoredPosition();
            rect->SetAnchoredPosition({rest.x, rest.y + kButtonDrop});
            engine::DOAnchorPosY(rect, rest.y, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        },
        true, Life());
    UpdateTimer();
    engine::Log::Info("Daily> rewards shown");
}

void DailyRewardPopup::ShowCrossButton() {
    DailyPanels::PopInLater(CrossButton.Get() ? CrossButton->gameObject() : nullptr, {0.1f, 0.1f, 0.1f}, 0, Life());
}

void DailyRewardPopup::Hide() {
    _updateTimer = false;
    if (EarningCoins) return;
    UIUtility::OnButtonClicked(CrossButton.Get() ? CrossButton->transform() : nullptr);
    // Lands the slide and any press animation before the root goes inactive, so the button is left
    // at its resting place.
    if (engine::GameObject* button = NextRewardButton.Get()) {
        engine::DOComplete(engine::ui::RectOf(button));
        engine::DOComplete(button->transform());
    }
    engine::GameObject* root = Root.Get();
    SetShown(root, false);
    if (DarkBG* bg = DarkBG::Instance(); bg && root) bg->Unsubscribe(root);
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) booth->Close3DSkin();
    DailyPanels::BackToStartScreen();
}

void DailyRewardPopup::RefreshRewards(bool refreshButton) {
    if (!GameManagerBase::IsGameInitialized()) return;
    for (RewardTile* tile : Tiles())
        if (tile) tile->Refresh();
    // Last, since the button's look depends on the flags the tiles have just set.
    if (refreshButton) RefreshButton();
}

// Can be asked while the pop-up is hidden: the tiles then update their flags but leave the photo
// booth alone.
bool DailyRewardPopup::IsRewardToClaim(bool refreshRewards) {
    if (refreshRewards) RefreshRewards(false);
    return FirstClaimable() != nullptr;
}

void DailyRewardPopup::RefreshButton() {
    const bool waiting = FirstClaimable() != nullptr;
    // With no day waiting the label is left to UpdateTimer, which writes the countdown there.
    if (waiting)
        if (engine::ui::Text* label = NextRewardButtonTimer.Get()) label->SetText(LocalizationManager::Text("Claim"));
    engine::ui::Image* bg = ClaimRewardButtonBG.Get();
    if (!bg) return;
    const engine::Color face = waiting ? ActiveButtonColor : DefaultButtonColor;
    bg->SetColor(face);
    // The bevel follows the face, a shade darker.
    if (auto* bevel = bg->GetComponent<engine::ui::Shadow>())
        bevel->SetColor(engine::Color(face.r * 0.72f, face.g * 0.72f, face.b * 0.8f, face.a));
}

void DailyRewardPopup::OnClaimRewardButtonClicked() {
    // The flags may be out of date by the time of the press, so they are worked out again before a
    // tile is chosen. The button is repainted at the end, after the claim has changed them.
    RefreshRewards(false);
    RewardTile* tile = FirstClaimable();
    if (!tile) return;
    if (CustomButton* button = ClaimRewardButtonRoot.Get()) {
        engine::DOComplete(engine::ui::RectOf(button));
        engine::DOComplete(button->transform());
    }
    UIUtility::OnButtonClicked(ClaimRewardButtonRoot.Get() ? ClaimRewardButtonRoot->transform() : nullptr);
    tile->OnButtonClicked();
    RefreshButton();
}

void DailyRewardPopup::FlyCoins(engine::ui::RectTransform* from) {
    // Set before the launch, so that the landing callback has the last word on the flag however
    // soon it runs.
    EarningCoins = true;
    DailyCoinFlight::Launch(from, Life(), coinsLanding_, [this] { EarningCoins = false; });
}

void DailyRewardPopup::Update() {
    if (!GameManagerBase::IsGameInitialized()) return;
    // Cleared before Show, so a command given before the game was ready opens the pop-up once.
    if (showWhenReady_) {
        showWhenReady_ = false;
        Show();
    }
    if (IsShown()) UpdateTimer();
}

void DailyRewardPopup::UpdateTimer() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    const engine::TimeSpan interval = engine::TimeSpan::FromHours(game->DailyRewardsIntervalHours);
    const engine::TimeSpan elapsed = engine::DateTime::Now() - save->lastRewardObtained;
    engine::ui::Text* timer = NextRewardTimer.Get();
    // With an interval of 24 hours and a last reward 10 hours ago, 14 hours remain and are shown.
    if (_updateTimer && elapsed < interval) {
        const engine::TimeSpan remaining = interval - elapsed;
        const std::string text = LocalizationManager::FormatText("NextRewardInX", {FormatCountdown(remaining)});
        if (timer) timer->SetText(text);
        // A waiting day's button says "Claim".
        if (engine::ui::Text* label = NextRewardButtonTimer.Get(); label && !FirstClaimable()) label->SetText(text);
        // At the turn of each hour, and at the end of the wait, the days are looked at again.
        const bool dayThreeWaits = save->DailyRewards && save->DailyRewards->size() == 3 && !(*save->DailyRewards)[2].Claimed;
        // Whole seconds left: at 7200.4 the value is 7200, a multiple of 3600, so a refresh is
        // due. That holds for every frame within the second, and the handle check keeps a second
        // call from being queued while one is pending. It also holds at 0, in the last second of
        // the wait.
        const int64_t seconds = remaining.Ticks() / engine::TimeSpan::TicksPerSecond;
        if (dayThreeWaits && seconds % 3600 == 0 && !engine::DelayedCalls::Main().IsActive(hourRefresh_))
            hourRefresh_ = engine::DelayedCalls::Main().Call(0.5f, [this] { RefreshRewards(true); }, true, Life());
        counting_ = true;
    } else {
        // No wait is running, so the timer shows the full interval: 24 hours read as 24:00:00.
        if (timer)
            timer->SetText(LocalizationManager::FormatText(
                "NextRewardInX", {engine::NumberText::Format(game->DailyRewardsIntervalHours) + ":00:00"}));
        // The wait just ended under the player's eyes: the day opens now,
        // whichever frame the last second of the countdown fell on.
        if (counting_ && _updateTimer) RefreshRewards(true);
        // Cleared so that the refresh above happens once at the end of a wait and not again on the
        // frames after it.
        counting_ = false;
    }
}

}  // namespace Nivra
