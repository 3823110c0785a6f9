/*
 * Fills one mission row from the game controller's list and carries out its claim or its skip.
 * Refresh keeps a copy of the mission, and the ready check and the click handler work from that
 * copy, so a row does nothing on a press until it has been refreshed with a valid index. A
 * successful press is recorded by the game controller first; then the row changes its look, the
 * pop-up updates its progress and the coins fly.
 */
#include "ui/meta/daily/MissionTile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyPanels.h"
#include "ui/widgets/AdButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
engine::Transform* TransformOf(engine::Component* c) { return c ? c->transform() : nullptr; }
}  // namespace

void MissionTile::BindButtons() {
    // Keeps a repeated call from subscribing twice, which would send one press through the claim
    // twice.
    if (bound_) return;
    bound_ = true;
    if (CustomButton* claim = ClaimButton.Get()) Subscribe(claim->OnButtonClicked, [this] { OnClaimButtonClicked(false); });
    if (AdButton* skip = SkipButton.Get()) {
        // The press answers at once; the skip itself waits for the video.
        Subscribe(skip->OnAdTriggered, [this] { UIUtility::OnButtonClicked(TransformOf(SkipButton.Get())); });
        Subscribe(skip->OnButtonClicked, [this] { OnClaimButtonClicked(true); });
    }
}

void MissionTile::Refresh() {
    GameController* game = GameController::Instance();
    const std::vector<DailyMissionProgression> missions =
        game ? game->GetDailyMissions() : std::vector<DailyMissionProgression>();
    // An index outside the list, or no controller at all, drops the copy, so IsReadyToClaim is
    // false and a press is ignored. The row's visuals stay as they were.
    if (MissionId < 0 || MissionId >= static_cast<int>(missions.size())) {
        _currentMission.reset();
        return;
    }
    _currentMission = missions[static_cast<size_t>(MissionId)];
    const DailyMissionProgression& p = *_currentMission;
    // An entry without a mission counts as objective 0, which gives a full bar and avoids dividing
    // by zero. With progress 3 of 5 the fill is 0.6 and the text reads 3/5.
    const int objective = p.Mission ? p.Mission->Objective : 0;
    DailyPanels::ShowFill(ProgressionImage.Get(),
                          objective > 0 ? static_cast<float>(p.progress) / static_cast<float>(objective) : 1.0f);
    // Progress is not capped: the text may read 7/5 under a full bar.
    if (engine::ui::Text* t = ProgressionText.Get())
        t->SetText(std::to_string(p.progress) + "/" + std::to_string(objective));
    if (engine::ui::Text* t = MissionText.Get())
        t->SetText(LocalizationManager::FormatText(p.Mission ? p.Mission->Caption() : std::string("DoSomething"),
                                                   {std::to_string(objective)}));
    if (engine::ui::Text* t = CoinAmountText.Get())
        t->SetText("+" + std::to_string(p.Mission ? p.Mission->CoinReward : 0));
    // At most one button shows: claim when complete, skip when not, neither once claimed. A
    // claimed row also swaps its bar for the claimed background and the check.
    const bool complete = p.Complete();
    SetShown(ObjectOf(ClaimButton.Get()), complete && !p.claimed);
    SetShown(ObjectOf(SkipButton.Get()), !complete && !p.claimed);
    SetShown(ClaimedBG.Get(), p.claimed);
    SetShown(CheckPicto.Get(), p.claimed);
    SetShown(ProgressionBarRoot.Get(), !p.claimed);
    if (AdButton* skip = SkipButton.Get()) skip->RefreshAdAvailable();
}

bool MissionTile::IsReadyToClaim() const { return _currentMission && _currentMission->Complete() && !_currentMission->claimed; }

// Pops the check in by shrinking it from 1.5 to normal size over 0.3 seconds. When asked, the
// pop-up's progress is refreshed as the check lands, or at once if the row has no check to
// animate.
void MissionTile::ShowCheck(bool refreshGiftAfter) {
    engine::GameObject* check = CheckPicto.Get();
    DailyMissionPopup* popup = Popup.Get();
    if (!check) {
        if (refreshGiftAfter && popup) popup->RefreshProgression(true);
        return;
    }
    check->SetActive(true);
    engine::Transform* t = check->transform();
    // An earlier animation on the check must end first, or it would go on writing the scale set
    // below.
    engine::DOKill(t);
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::Tween grow = engine::DOScale(t, engine::Vector3(1, 1, 1), 0.3f).SetUpdate(true);
    if (refreshGiftAfter) {
        // The pop-up may be gone when the animation ends, so the callback holds a handle and tests
        // it.
        engine::Handle<DailyMissionPopup> handle = Popup;
        grow.OnComplete([handle] {
            if (DailyMissionPopup* p = handle.Get()) p->RefreshProgression(true);
        });
    }
}

void MissionTile::OnClaimButtonClicked(bool skiped) {
    // No copy means that Refresh has not run yet or found no mission at this index.
    if (!_currentMission) return;
    GameController* game = GameController::Instance();
    // The claim and its coins are in the save before anything moves; a
    // second press (or a press on a stale row) finds nothing to claim.
    if (!game || !game->ClaimDailyMission(MissionId, skiped)) {
        // The id counts from 0 and the log from 1. The refresh then brings the row back in line
        // with the controller's data.
        engine::Log::Info("Daily> mission " + std::to_string(MissionId + 1) + " has nothing to claim");
        Refresh();
        return;
    }
    // The copy does not follow the controller's data, so it is marked here too and IsReadyToClaim
    // turns false without another Refresh.
    _currentMission->claimed = true;
    UIUtility::OnButtonClicked();

    engine::GameObject* claim = ObjectOf(ClaimButton.Get());
    // A skip refreshes the pop-up's progress right away, while a claim leaves that to the end of
    // the check's animation.
    if (skiped) {
        SetShown(claim, false);
        ShowCheck(false);
        if (DailyMissionPopup* popup = Popup.Get()) popup->RefreshProgression(true);
    } else {
        if (claim) {
            engine::Transform* t = claim->transform();
            engine::Handle<engine::GameObject> handle(claim);
            engine::DOScale(t, engine::Vector3(0.8f, 0.8f, 0.8f), 0.1f).SetUpdate(true).OnComplete([handle] {
                if (engine::GameObject* go = handle.Get())
                    engine::DOScale(go->transform(), engine::Vector3(1, 1, 1), 0.1f).SetUpdate(true);
            });
        }
        SetShown(ProgressionBarRoot.Get(), false);
        SetShown(claim, false);
        SetShown(ClaimedBG.Get(), true);
        ShowCheck(true);
    }
    SetShown(ObjectOf(SkipButton.Get()), false);
    if (!skiped) UIUtility::OnButtonClicked(TransformOf(SkipButton.Get()));

    // Claim and skip both end here, and only after the controller has accepted them, so a refused
    // press flies no coins.
    if (DailyMissionPopup* popup = Popup.Get()) popup->FlyCoins(CoinRoot.Get());
}

}  // namespace Nivra
