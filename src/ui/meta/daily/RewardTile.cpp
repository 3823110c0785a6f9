/*
 * Draws one day of the reward cycle, decides whether it can be claimed now and carries out the
 * claim. Refresh rebuilds the look from the game controller's rewards and the save, and leaves the
 * result in Claimable, which the pop-up, the turning rays and the press handler all read. A press
 * checks the day again against current data before ClaimReward has the controller pay; the pop-up
 * is then told to fly the coins and update its buttons.
 */
#include "ui/meta/daily/RewardTile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/DailyRewardRules.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Paint(engine::ui::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}
}  // namespace

void RewardTile::Refresh() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    const std::vector<DailyReward> rewards = game ? game->GetDailyRewards() : std::vector<DailyReward>();
    // Written before the range check, so a tile without a reward still gets its caption. Id counts
    // from 0, so Id 0 reads as day 1. It also replaces the caption of a day that was claimable at
    // the last refresh.
    if (engine::ui::Text* day = DayText.Get()) day->SetText(LocalizationManager::FormatText("DayX", {std::to_string(Id + 1)}));
    if (Id < 0 || Id >= static_cast<int>(rewards.size()) || !save) {
        CurrentDailyReward.reset();
        return;
    }
    CurrentDailyReward = rewards[static_cast<size_t>(Id)];
    const DailyReward& reward = *CurrentDailyReward;

    CoinAmount = reward.CoinReward > 0 ? reward.CoinReward : 0;
    SetShown(CoinReward.Get(), CoinAmount > 0);
    if (engine::ui::Text* t = CoinRewardText.Get(); t && CoinAmount > 0) t->SetText(std::to_string(CoinAmount));

    std::shared_ptr<SkinObject> skin = reward.SkinGift ? ShopManager::GetSkinWithName(*reward.SkinGift) : nullptr;
    DailyRewardPopup* popup = Popup.Get();
    // The skin is shown only while the pop-up is visible, so the first Refresh after opening is
    // what brings it up.
    const bool showSkin = skin && popup && popup->IsShown();
    // Hidden (a badge check), the booth stays with whoever films now.
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance(); booth && popup && popup->IsShown()) {
        // A day without a skin closes the booth. The pop-up refreshes its tiles from first to
        // third, so a skin on the third day is displayed last and stays.
        if (showSkin)
            booth->Display3DSkin(skin, RewardBG.Get() ? RewardBG->color() : engine::Color::white(),
                                 Skin3DDiplayMode::Classic);
        else
            booth->Close3DSkin();
    }
    SetShown(SkinReward.Get(), showSkin);

    // All marks go off first and the branches below turn on their own, so a day that was claimed
    // in the last cycle loses its check when a new one starts.
    SetShown(Check.Get(), false);
    SetShown(CoinImageRoot.Get() ? CoinImageRoot->gameObject() : nullptr, false);
    SetShown(CoinRewardText.Get() ? CoinRewardText->gameObject() : nullptr, false);
    SetShown(Sun.Get(), false);
    if (reward.Claimed) {
        Paint(BG.Get(), ClaimedColor);
        SetShown(Check.Get(), true);
    } else {
        Paint(BG.Get(), UnClaimedColor);
        SetShown(CoinImageRoot.Get() ? CoinImageRoot->gameObject() : nullptr, true);
        SetShown(CoinRewardText.Get() ? CoinRewardText->gameObject() : nullptr, true);
    }

    // Only the first unclaimed day can open: days are claimed in order. The
    // state follows the cycle as it is now: after a renewal or a clock set
    // back a day that waited earlier no longer does.
    Claimable = DailyRewardRules::IsClaimable(rewards, Id, save->dailyRewardStart, save->lastRewardObtained,
                                              engine::DateTime::Now());
    // Runs after the unclaimed colour has been set and paints over it.
    if (Claimable) {
        Paint(BG.Get(), ClaimableColor);
        if (engine::ui::Text* day = DayText.Get()) day->SetText(LocalizationManager::Text("Today"));
        SetShown(Sun.Get(), true);
        // Refresh runs often, and starting again each time would stack endless pulses on the same
        // transform.
        if (!_bumping) StartPulse();
    } else {
        StopPulse();
    }
}

// Loops without end: 0.22 seconds growing to 1.05, 0.22 holding, 0.3 shrinking back, 0.74 in all.
// It is tied to the root's transform, which is how StopPulse and a press find it to kill it.
void RewardTile::StartPulse() {
    engine::GameObject* root = Root.Get();
    if (!root) return;
    _bumping = true;
    engine::Transform* t = root->transform();
    engine::Sequence pulse = engine::TweenManager::Main().NewSequence(t, t->Life());
    pulse.Append(engine::DOScale(t, engine::Vector3(1.05f, 1.05f, 1.05f), 0.22f).SetEase(engine::Ease::InQuad))
        .AppendInterval(0.22f)
        .Append(engine::DOScale(t, engine::Vector3(1, 1, 1), 0.3f));
    pulse.SetLoops(-1).SetUpdate(true);
}

// A day that stops waiting without being tapped (a renewed cycle) stops pulsing.
void RewardTile::StopPulse() {
    if (_bumping)
        if (engine::GameObject* root = Root.Get()) {
            // Killing leaves the scale wherever the pulse had it, so the normal size is put back
            // by hand.
            engine::DOKill(root->transform());
            root->transform()->SetLocalScale({1, 1, 1});
        }
    _bumping = false;
}

void RewardTile::Update() {
    if (!Claimable) return;
    if (engine::GameObject* sun = Sun.Get()) {
        engine::Transform* t = sun->transform();
        // Adds a small turn each frame, scaled by the frame's time so that the speed does not
        // depend on the frame rate: at 5 degrees per second a 0.02 second frame turns the rays by
        // 0.1 degrees.
        t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, RotSpeed * engine::Time::deltaTime()));
    }
}

void RewardTile::OnButtonClicked() {
    if (!Claimable) return;
    if (engine::GameObject* root = Root.Get()) {
        // The pulse has to be gone before the press is answered on the same transform, or both
        // would drive its scale.
        engine::DOComplete(root->transform());
        engine::DOKill(root->transform());
        root->transform()->SetLocalScale({1, 1, 1});
    }
    _bumping = false;
    UIUtility::OnButtonClicked(Root.Get() ? Root->transform() : nullptr);
    GameController* game = GameController::Instance();
    if (!game) return;
    const std::vector<DailyReward> rewards = game->GetDailyRewards();
    // Days are claimed in order: Id 2 goes on only if days 0 and 1 are claimed. The list is
    // fetched anew, since the tile's own copy dates from its last Refresh.
    for (int earlier = 0; earlier < Id && earlier < static_cast<int>(rewards.size()); ++earlier)
        if (!rewards[static_cast<size_t>(earlier)].Claimed) return;
    // Still open now, and this very day (the cycle may have been renewed since).
    if (game->FirstClaimableDailyReward() == Id) ClaimReward();
}

void RewardTile::ClaimReward() {
    if (!CurrentDailyReward) return;
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    // Read before the claim, because the claim itself credits the coins and the difference decides
    // whether any fly.
    const int coinsBefore = save->CurrencyAmount;
    // Marked claimed, dated, paid and saved before the coins fly.
    const int day = game->ClaimDailyReward();
    // The controller chooses the day and returns it; any other value than this tile's Id leaves
    // the tile's state untouched.
    if (day != Id) {
        engine::Log::Warning("Daily> day " + std::to_string(Id + 1) + " could not be claimed");
        return;
    }
    // Keeps the tile's copy in step with the save without a full Refresh.
    CurrentDailyReward->Claimed = true;
    DailyRewardPopup* popup = Popup.Get();
    if (save->CurrencyAmount > coinsBefore && popup) popup->FlyCoins(CoinImageRoot.Get());
    // Has to come before RefreshButton, which looks for a claimable tile and would otherwise still
    // find this one.
    Claimable = false;
    if (popup) {
        popup->RefreshButton();
        popup->ShowCrossButton();
    }
}

}  // namespace Nivra
