// The lost level's end screen: the revive offer once per run (a ring that
// empties in 7 s, a revive by rewarded video, a refusal from half-way), else
// a tap to continue; after a revive the character blinks and "3, 2, 1, Go!"
// restarts the level from the safe spot.
//
// A run lasts until the player leaves an end screen, so a revived level that
// fails again offers nothing. The video's answer is taken once: a second
// answer, or one after the screen was left, revives nobody.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "frame/NivraSave.h"
#include "gameplay/CameraRig.h"
#include "gameplay/PlayerController.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {

// The ring's value starts at 7 and is divided by kRingFrom to give the fill, so it goes from 1
// down to about 0.0001.
constexpr float kRingFrom = 7, kRingTo = 0.001f, kRingSeconds = 7;
// kNoThanksFrom is compared with the ring's value, not with the time passed. The OutSine ease
// drops fast at first, so 3.5 is reached after about 2.3 of the 7 seconds.
constexpr float kNoThanksFrom = 3.5f, kNoThanksAlpha = 0.8f, kNoThanksFadeSeconds = 0.2f;
constexpr float kTapAfterRing = 1, kTapWithoutOffer = 1.6f;
constexpr float kBlinkStep = 0.25f;
// Eight switches of 0.25 s make a blink of 2 s. The number is even, so the last switch puts the
// character back to the state it began in.
constexpr int kBlinkSwitches = 8;
// Rounded down, 3.99 shows "3" at once; starting from 4 would flash a "4". Falling 3.99 in 3 s
// gives each of "3", "2", "1" and "Go!" about 0.75 s.
constexpr float kCountFrom = 3.99f, kCountSeconds = 3;
constexpr float kCountPunchScale = 1.25f, kCountPunchSeconds = 0.3f;
constexpr float kHideCountAfter = 0.5f;
constexpr float kResumeSpeedLimit = 100;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void LogRevivePrompt(bool accepted) {
    TrackingManager::LogAppEvent("Revive_Prompt", std::nullopt,
                                 TrackingManager::Dimensions{{"Accepted", accepted ? "True" : "False"}});
}

}  // namespace

// _reviveShown is set as soon as an offer is shown, so one that was refused or ran out counts as
// used too.
bool UIController::ShouldShowReviveButton() const {
    const AdsManager* ads = AdsManager::Instance();
    return !_reviveShown && ads && ads->IsRewardedAdAvailable();
}

void UIController::Instance_OnLevelFailed(std::optional<float>) {
    // Asked once and kept: the event, the end screen's setup and the branch below must agree, and
    // a second call could answer differently once an ad comes or goes.
    const bool showRevive = ShouldShowReviveButton();
    if (showRevive)
        if (const NivraSave* save = GameController::GameSave())
            GameAnalytics::NewDesignEvent("Rewarded:revive:Suggested:" + std::to_string(save->LevelIdx));
    // A level can fail while the character still blinks from a revive; this leaves it visible
    // before the end screen comes up.
    StopBlink();
    ShowScreen(ScreenType::EndScreen, true, false);
    InitEndScreen(false, showRevive, false);
    if (!showRevive) {
        SetShown(ReviveWidget.Get(), false);
        EndScreenAfter(kTapWithoutOffer, [this] { SetShown(TapToPlay.Get(), true); });
        return;
    }
    _reviveShown = true;
    // The question is the headline while the offer runs; the feedback line comes back after it.
    if (engine::ui::Text* feedback = FeedbackText.Get()) feedback->gameObject()->SetActive(false);
    if (engine::ui::Text* text = ReviveText.Get()) {
        text->SetText("Revive?");
        // The countdown scales this same text up and back, so a leftover scale is cleared before
        // it serves as the question.
        text->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        text->gameObject()->SetActive(true);
    }
    SetShown(ReviveWidget.Get(), true);
    if (engine::ui::Image* ring = ReviveFillCircle.Get()) ring->SetFillAmount(1);
    // Game time: the failed level has put the time scale back to 1, and a video stops it.
    _reviveTween = engine::TweenManager::Main()
                       .Value(kRingFrom, kRingTo, kRingSeconds, [this](float v) {
                           if (engine::ui::Image* ring = ReviveFillCircle.Get()) ring->SetFillAmount(v / kRingFrom);
                           // The step runs at every update of the ring, so the flag lets the
                           // refusal appear once; without it the alpha would go back to 0 and the
                           // fade would start anew each time.
                           if (v >= kNoThanksFrom || _reviveNoThanksShown) return;
                           _reviveNoThanksShown = true;
                           if (engine::ui::Text* noThanks = NoThanksObject.Get()) {
                               // Made transparent before it is switched on, so it does not show at
                               // full strength ahead of the fade.
                               noThanks->SetColor(noThanks->color().WithAlpha(0));
                               noThanks->gameObject()->SetActive(true);
                               engine::DOFade(noThanks, kNoThanksAlpha, kNoThanksFadeSeconds).SetUpdate(true);
                           }
                       }, ReviveFillCircle.Get(), Life())
                       .SetEase(engine::Ease::OutSine)
                       .OnComplete([this] {
                           // The offer ran out unanswered: the question gives its place back to
                           // the feedback line, and the tap to continue follows 1 s later.
                           SetShown(ReviveWidget.Get(), false);
                           if (engine::ui::Text* text = ReviveText.Get()) text->gameObject()->SetActive(false);
                           if (engine::ui::Text* feedback = FeedbackText.Get()) ShowBlock(feedback->gameObject());
                           EndScreenAfter(kTapAfterRing, [this] { SetShown(TapToPlay.Get(), true); });
                       });
}

void UIController::OnReviveButtonClicked() {
    const engine::GameObject* widget = ReviveWidget.Get();
    // A tap is dropped when the offer is already hidden or when an earlier tap is still waiting
    // for its video.
    if (!widget || !widget->activeSelf() || _reviveVideoPending) return;
    // Killed and not completed: completing would run the ring's end step, which hides the offer
    // and brings the tap to continue while the video is on.
    _reviveTween.Kill();
    LogRevivePrompt(true);
    // Must be set before the video is asked for. The answer ignores itself when the flag is down,
    // and it may come at once, as it does below when there is no ads manager.
    _reviveVideoPending = true;
    auto answer = [this, life = Life()](bool success) {
        // The life is tested first because the controller may be gone by the time the video ends,
        // and reading the flag would then touch a dead object.
        if (life.Expired() || !_reviveVideoPending) return;
        _reviveVideoPending = false;
        GameController* game = GameController::Instance();
        // A success counts only while the end screen is still current. Any other outcome goes the
        // way of a refusal, which does nothing itself once the screen has changed.
        if (success && game && _currentScreen == ScreenType::EndScreen)
            game->Revive();
        else
            OnNoThanksButtonClicked(true);
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewarded("revive", answer);
    else
        answer(false);
}

void UIController::OnNoThanksButtonClicked(bool fromRevive) {
    // Leaving twice is prevented here: a late tap or video answer after the screen changed neither
    // logs nor moves on.
    if (_currentScreen != ScreenType::EndScreen) return;
    if (fromRevive) LogRevivePrompt(false);
    // A ring still running is brought to its end before the screen is left. After an accepted
    // offer it was killed already, so this is skipped.
    if (_reviveTween.IsActive()) _reviveTween.Complete();
    GoToStartScreenFromEnd();
}

void UIController::StartReviveSequence() {
    KillEndScreenSteps();
    SetShown(ReviveWidget.Get(), false);
    SetShown(TapToPlay.Get(), false);
    // The count plays over the level; the end screen's empty root stays to take
    // the taps meanwhile (no tap may leave the screen during the count).
    if (engine::ui::Text* feedback = FeedbackText.Get()) feedback->gameObject()->SetActive(false);

    StopBlink();
    GameController* game = GameController::Instance();
    PlayerController* player = game ? game->playerReference.Get() : nullptr;
    if (player) {
        // The callbacks hold a handle and look the object up each time, so a character destroyed
        // in mid-blink is simply passed over.
        engine::Handle<engine::GameObject> body = player->gameObject();
        engine::Sequence blink = engine::TweenManager::Main().NewSequence(player->gameObject(), player->Life());
        for (int i = 0; i < kBlinkSwitches; ++i) {
            blink.AppendInterval(kBlinkStep);
            blink.AppendCallback([body] {
                if (engine::GameObject* g = body.Get()) g->SetActive(!g->activeSelf());
            });
        }
        // Stopped after an odd number of switches the character would stay hidden, so the end step
        // shows it wherever the blink is cut off.
        blink.SetUpdate(true).OnKill([body] {
            if (engine::GameObject* g = body.Get()) g->SetActive(true);
        });
        blinkTween = blink;
    }

    engine::ui::Text* text = ReviveText.Get();
    if (text) {
        // Emptied before it is shown, or the old "Revive?" could be seen until the count's first
        // update.
        text->SetText("");
        text->gameObject()->SetActive(true);
    }
    // The last number shown is shared by the copies of the callback. It starts at -1, which no
    // step can equal, so the first update always writes its text.
    auto shown = std::make_shared<int>(-1);
    _reviveCountTween = engine::TweenManager::Main()
                            .Value(kCountFrom, 0, kCountSeconds, [this, shown](float v) {
                                const int step = std::max(0, static_cast<int>(std::floor(v)));
                                // Many updates fall within one number; going on only when it
                                // changes keeps the punch from restarting. For example, 2.9 and
                                // 2.1 both give 2, and 1.9 gives the next step.
                                if (step == *shown) return;
                                *shown = step;
                                engine::ui::Text* t = ReviveText.Get();
                                if (!t) return;
                                t->SetText(step > 0 ? "<size=220>" + std::to_string(step) + "</size>"
                                                    : "<size=200>Go!</size>");
                                engine::Transform* tt = t->transform();
                                // The scale tween of the previous number must not pull against the
                                // new one.
                                engine::DOKill(tt);
                                tt->SetLocalScale(engine::Vector3(kCountPunchScale, kCountPunchScale, kCountPunchScale));
                                engine::DOScale(tt, 1.0f, kCountPunchSeconds).SetEase(engine::Ease::OutQuad);
                            }, text, Life())
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([this] {
                                // The end screen's root took the taps during the count, so it goes
                                // away just before play resumes.
                                SetShown(EndScreen.Get(), false);
                                OnStartScreenClicked(true);
                                // "Go!" stays for half a second over the resumed level. The handle
                                // covers a text destroyed within that time.
                                engine::Handle<engine::ui::Text> h = ReviveText.Get();
                                engine::DelayedCalls::Main().Call(
                                    kHideCountAfter,
                                    [h] {
                                        if (engine::ui::Text* t = h.Get()) t->gameObject()->SetActive(false);
                                    },
                                    true, Life());
                            });
}

void UIController::StopBlink() {
    // Killing runs its end step: the character is left visible.
    if (blinkTween.IsActive()) blinkTween.Kill();
    // Cleared so that a finished or killed blink is not taken for a running one later.
    blinkTween = {};
}

void UIController::OnReviveScreenClicked() {
    SetShown(ReviveScreen.Get(), false);
    OnStartScreenClicked(true);
    SetShown(ReviveButton.Get(), true);
    // The limit is set last, after play has resumed, so it replaces whatever value the camera had
    // until then.
    if (CameraRig* rig = CameraRig::Instance()) rig->SpeedLimit = kResumeSpeedLimit;
}

}  // namespace Nivra
