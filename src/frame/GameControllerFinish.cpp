// The finish run: past the end line a straight ramp grows at 45° out of the
// ice the character still carries, the character runs up it, a long run slows
// the game and shows the timing widget, whose ratio sets the final jump (or,
// at its best grade, a looping first); the jump throws the character onto the
// score panels.
#include <cmath>
#include <numbers>

#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/IceCube.h"
#include "gameplay/WorldBuilder.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"
#include "ui/widgets/EndWidget.h"

namespace Nivra {

using engine::Vector3;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kBaseTweenSeconds = 0.05f;
constexpr float kFinishTiltSeconds = 0.2f;
constexpr float kFinishTilt = 45;
constexpr float kTipMargin = 3;           // ramp units left when the last segment is laid
constexpr float kRampCloseSeconds = 0.2f;  // real time
constexpr float kRiseVolume = 0.3f;
constexpr float kRiseMinPitch = 0.25f;
constexpr float kRiseFadeSeconds = 0.2f;
constexpr float kSlowDownSeconds = 0.5f;
constexpr float kRestoreSeconds = 0.3f;
constexpr float kTeeterTime = 8.0f / 11.0f;
constexpr float kTeeterTilt = -25;
constexpr float kTeeterSeconds = 1.5f;
constexpr float kVerticalFXDelay = 0.2f;
constexpr float kVerticalFXPoll = 0.1f;
constexpr float kJumpBaseForceMin = 30, kJumpBaseForceMax = 300;
constexpr float kJumpReach = 25, kJumpDrop = 30;
constexpr float kDonutOffset = 2, kDonutAlpha = 0.5f, kDonutScale = 10, kDonutSeconds = 0.5f;

// Not of unit length: multiplied by h it moves h along x and h along y, about 1.41 h along the
// slope. The finish lengths below are therefore distances per axis.
const Vector3 kDiagonal{1, 1, 0};

}  // namespace

// The force grows from 30 to 300 with the elevation ratio. Once the widget has been shown, its
// ratio scales that between half and full: an elevation of 0.5 gives 165, and a widget ratio of
// 0.4 turns it into 165 * 0.7 = 115.5. Without the widget the base force counts in full.
float GameController::EndingJumpForce() const {
    const float base = engine::Mathf::Lerp(kJumpBaseForceMin, kJumpBaseForceMax, EndingElevationRatio());
    if (UseIntercativeEnding && _showEndWidget) return base * (0.5f + 0.5f * JumpForceAdderRatio);
    return base;
}

// --- the line ------------------------------------------------------------------

void GameController::OnPlayerCrossTheLine() {
    PlayerController* player = playerReference.Get();
    if (player) {
        const Vector3 pos = player->transform()->position();
        TrackingManager::LogAppEvent("PlayerCrossTheLine", std::nullopt,
                                     TrackingManager::Dimensions{{"Capacity", std::to_string(_drawing->IceCount())},
                                                                 {"Height", std::to_string(pos.y)}});
        SpawnBlurryDonut(pos.y + 1);
    }
    OnCrossTheLine.Raise(std::nullopt);
    // Completing the tween runs it to its end value, so BoostRatio is zeroed only at the end of
    // the method, where nothing overwrites it. The pending delayed call is killed so that it can't
    // fire after the line.
    if (_boostRatioTween.IsActive()) _boostRatioTween.Complete();
    if (engine::DelayedCalls::Main().IsActive(_boostDelayCallTween)) engine::DelayedCalls::Main().Kill(_boostDelayCallTween);
    if (player) player->IsInvicible = false;
    BoostRatio = 0;
}

// Shows a ring just before the end line that grows to full size while it fades out, both in half a
// second. It hangs under CleanRoot and is only switched off at the end, not destroyed.
void GameController::SpawnBlurryDonut(float y) {
    const engine::GameObject* prefab = BlurryDonutPrefab.Get();
    WorldBuilder* builder = WorldBuilder::Instance();
    if (!prefab || !builder) return;
    engine::GameObject* donut = engine::GameObject::Instantiate(prefab, CleanRoot.Get(), false);
    if (!donut) return;
    donut->SetActive(true);
    engine::Transform* t = donut->transform();
    t->SetPosition(Vector3(builder->EndLinePosX() - kDonutOffset, y, 0));
    t->SetLocalScale(Vector3());
    if (auto* sprite = donut->GetComponent<engine::SpriteRenderer>()) {
        // The callbacks hold handles and not pointers, since the ring can be removed while its
        // tweens are still running.
        engine::Handle<engine::SpriteRenderer> handle(sprite);
        engine::TweenManager::Main()
            .Value(kDonutAlpha, 0, kDonutSeconds, [handle](float a) {
                if (engine::SpriteRenderer* s = handle.Get()) s->color.a = a;
            }, donut, donut->transform()->Life())
            .SetEase(engine::Ease::InQuad);
    }
    engine::Handle<engine::GameObject> handle(donut);
    engine::DOScale(t, Vector3(kDonutScale, kDonutScale, kDonutScale), kDonutSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([handle] {
            if (engine::GameObject* d = handle.Get()) d->SetActive(false);
        });
}

// --- the run -------------------------------------------------------------------

void GameController::StartFinishAnim() {
    PlayerController* player = playerReference.Get();
    if (!player) return;
    if (engine::AudioSource* walk = WalkSound.Get()) walk->Stop();
    EndStopped = false;
    player->InAnim = true;
    player->ShowLaser(true);
    // Tilts the character to the slope of the ramp, the same 45° from which the looping later
    // starts.
    engine::DORotate(player->transform(), Vector3(0, 0, kFinishTilt), kFinishTiltSeconds);
    if (UIController* ui = UIController::Instance()) ui->ToggleBoostVisual(false, false);
    player->ToggleBoostVisuals(false);

    const int ice = _drawing->IceCount();
    // The boost adds ramp units on top of the carried ice. They lengthen the run but do not count
    // towards the capacity that opens the interactive ending.
    const float n = static_cast<float>(ice) + (_inBoost ? BoostFinalRampBonus : 0);
    FinishRun& run = _finishRun;
    // Resets the whole run first, so the slow-motion and last-ramp flags of an earlier finish
    // can't block this one.
    run = FinishRun{};
    // With 20 units of length 2 this is 20, so the ramp climbs 20 in x and 20 in y.
    run.halfLength = n * _drawing->PlateformLength * 0.5f;
    const Vector3 pos = player->transform()->position();
    run.finalPos = pos + kDiagonal * run.halfLength + kDiagonal * FinishRampOffset;
    startAnimPos = pos;
    // The time follows the ramp length up to a cap. With 10 units at 0.1 s each the run takes 1 s;
    // enough ice with the interactive ending on lifts even a short run to the full interactive
    // time below.
    run.finishAnimDuration = std::min(n * SecondPerRamp, kInteractiveRunSeconds);
    const bool enough = ice >= MinCapacityToTriggerInteractiveEnd;
    TrackingManager::LogAppEvent("StartFinishRamp", std::nullopt,
                                 TrackingManager::Dimensions{{"EnoughCapacity", enough ? "True" : "False"}});
    if (UseIntercativeEnding && enough) run.finishAnimDuration = kInteractiveRunSeconds;

    // The fixed foot of the ramp. DrawFinishRamps measures the tip from here, not from the moving
    // character.
    _drawPosFinish = pos;
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToFinishMode();
    if (IceCube* bucket = player->IceBucket.Get()) bucket->EmptyBarAnim(run.finishAnimDuration);
    player->IsDrawingPlatform = true;

    _finishRampOffsetMult = 0;
    // Two tweens in a row: the first pushes the ramp's foot out by the offset in 0.05 s, and only
    // its completion starts the growth that feeds FinishGrowthUpdate. Growing earlier would move
    // foot and tip at once.
    _rampMultTween = engine::TweenManager::Main()
                         .Value(0, FinishRampOffset, kBaseTweenSeconds, [this](float v) { _finishRampOffsetMult = v; },
                                this, Life())
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([this] {
                             engine::TweenManager::Main()
                                 .Value(0, _finishRun.halfLength, _finishRun.finishAnimDuration,
                                        [this](float m) { FinishGrowthUpdate(m); }, this, Life())
                                 .OnComplete([this] { FinishGrowthEnd(); });
                         });

    player->SetState(CharacterState::Walking, true, true);
    // The origin for the progress measured in FinishSlowMotionCheck, paired with finalPos.
    run.startPlayerPos = player->transform()->position();
    // A longer run gets a higher pitch: 3.2 s in total gives 0.8. A total of 1 s gives exactly
    // 0.25, which is not above the minimum, so such a short run stays without the sound.
    const float pitch = (run.finishAnimDuration + kRunTrail) * 0.8f / 3.2f;
    if (pitch > kRiseMinPitch)
        if (SimpleSoundManager* s = SimpleSoundManager::Instance()) run.endRampSnd = s->Play("Rise", false, kRiseVolume, pitch);

    // The character's own move, separate from the ramp's growth and kRunTrail longer. Being
    // linear, it makes the share of distance covered equal to the share of time. The tween is kept
    // in a member because a validated ending cuts it short.
    EndRunAnimTween = engine::DOMove(player->transform(), run.finalPos, run.finishAnimDuration + kRunTrail)
                          .SetEase(engine::Ease::Linear)
                          .OnUpdate([this] { FinishSlowMotionCheck(); })
                          .OnComplete([this] { FinishRunEnd(); });
}

void GameController::FinishGrowthUpdate(float m) {
    FinishRun& run = _finishRun;
    // The tip follows the growth until slow motion begins, then stands still although the tween
    // runs on. Laying the last segment sets it to the full length.
    if (!run.inSlowMotion && !run.lastRampCreated) _finishRampPosMultiplicator = m;
    // Only for long runs: with a half length of 20 this fires once, when m passes 17. The laser
    // goes out, the tip jumps to the end, and the open segment is closed a moment later so that
    // DrawFinishRamps can reach the new tip first.
    if (run.finishAnimDuration >= kSlowRunSeconds && run.halfLength - m < kTipMargin && !run.lastRampCreated) {
        run.lastRampCreated = true;
        if (PlayerController* player = playerReference.Get()) {
            player->LaserFXEnabled = false;
            player->ShowLaser(false);
        }
        _finishRampPosMultiplicator = run.halfLength;
        engine::DelayedCalls::Main().Call(kRampCloseSeconds, [this] { _drawing->ForceCompleteRamp(false); }, true,
                                          Life());
    }
}

// Ends short runs, which get no slow motion and no widget. Long ones are left to the widget or to
// FinishRunEnd.
void GameController::FinishGrowthEnd() {
    if (_finishRun.finishAnimDuration >= kSlowRunSeconds || _validateEndScore) return;
    JumpForceAdderRatio = kNoWidgetRatio;
    _validateEndScore = true;
    OnEndRampComplete(true);
}

// Called on each update of the run; the inSlowMotion flag makes the part below the checks happen
// once per run.
void GameController::FinishSlowMotionCheck() {
    FinishRun& run = _finishRun;
    PlayerController* player = playerReference.Get();
    if (run.finishAnimDuration < kSlowRunSeconds || run.inSlowMotion || !player) return;
    const float whole = (run.finalPos - run.startPlayerPos).Magnitude();
    // A run of zero length counts as complete, which also avoids dividing by zero.
    const float progress = whole > 0 ? (player->transform()->position() - run.startPlayerPos).Magnitude() / whole : 1;
    if (progress <= _endRunSlowMotion) return;
    // Real time: a time-scale tween in game time would slow itself down.
    engine::TweenManager::Main()
        .Value(1, kSlowMotionScale, kSlowDownSeconds, [this](float v) {
            // Stops writing once the ending is validated, so this tween can't pull the time scale
            // down again while another one restores it.
            if (!_validateEndScore) CurrentTimeScale = v;
        }, this, Life())
        .SetUpdate(true);
    run.inSlowMotion = true;
    if (UseIntercativeEnding) {
        _showEndWidget = true;
        if (EndWidget* widget = EndWidget::Instance()) widget->StartEndCursor(run.finishAnimDuration);
        if (engine::GameObject* fire = player->FX_Fire.Get()) fire->SetActive(true);
    }
    if (engine::AudioSource* rise = run.endRampSnd.Get(); rise && rise->isPlaying())
        engine::DOFade(rise, 0, kRiseFadeSeconds).SetUpdate(true);
}

// Reached when the character gets to the end of the run. If the ending is already validated it
// simply goes on; otherwise the time to stop the widget has run out, which counts as a failure.
void GameController::FinishRunEnd() {
    if (_validateEndScore) {
        OnPlayerAtTheEnd();
        return;
    }
    EndWidget* widget = EndWidget::Instance();
    if (_showEndWidget && widget) {
        // Set before the widget is checked, so the failure is already known if that check
        // validates the ending and the jump is prepared.
        _failedQTE = true;
        widget->CheckEndValue(true);
    }
    if (_validateEndScore) return;
    // No widget ran (interactive ending off, or no widget in the scene): the
    // run still ends in a jump, at the ratio of a run without widget, and the
    // slow motion ends as the widget would end it.
    engine::TweenManager::Main()
        .Value(CurrentTimeScale, 1, kRestoreSeconds, [this](float v) { CurrentTimeScale = v; }, this, Life())
        .SetUpdate(true);
    // Having no widget is not a failure, so the character jumps without teetering.
    _failedQTE = false;
    ValidateEndScore(kNoWidgetRatio);
}

// The first ratio wins; later calls are ignored. It is stored before OnEndRampComplete, which
// reads it to decide between looping and jump.
void GameController::ValidateEndScore(float ratio) {
    if (_validateEndScore) return;
    JumpForceAdderRatio = ratio;
    _validateEndScore = true;
    OnEndRampComplete(true);
}

void GameController::OnEndRampComplete(bool abortable) {
    PlayerController* player = playerReference.Get();
    // At the best grade the run is not cut: the character keeps running to the end of the slope
    // while the looping is drawn ahead.
    if (IsPerfectJump(JumpForceAdderRatio)) {
        _rampMultTween.Kill();
        CreateRampLooping();
        return;
    }
    if (abortable && player) {
        EndRunAnimTween.Kill();
        const Vector3 target = _drawing->_drawEndPos;
        // Keeps the pace of the ramp: 6 units to go with segments of 2 at 0.1 s each take 0.3 s.
        const float seconds =
            (player->transform()->position() - target).Magnitude() / _drawing->PlateformLength * SecondPerRamp;
        // Replaces the run with a move to the tip as it stands now. Its completion goes straight
        // to OnPlayerAtTheEnd, so FinishRunEnd is not called for the run that was cut.
        EndRunAnimTween = engine::DOMove(player->transform(), target, seconds)
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([this] { OnPlayerAtTheEnd(); });
    }
    StopEndRampBuilding();
}

// Clears both flags that DrawFinishRamps tests, so no further segment is laid, then closes the
// open one and stops the sound.
void GameController::StopEndRampBuilding() {
    _isDrawingLooping = false;
    if (PlayerController* player = playerReference.Get()) {
        player->ShowLaser(false);
        player->IsDrawingPlatform = false;
    }
    _drawing->CompleteRamp(false);
    _drawing->StopDrawSound();
}

// --- laying the ramp ------------------------------------------------------------

void GameController::DrawFinishRamps() {
    PlayerController* player = playerReference.Get();
    if (!player || (!player->IsDrawingPlatform && !_isDrawingLooping)) return;
    RampDrawing& d = *_drawing;
    // Without an open segment a new one begins: at the last end point while looping, so the curve
    // joins the slope, or else at the foot of the ramp.
    if (!d.CurrentRamp) {
        if (_isDrawingLooping)
            d._drawStartPos = d._drawEndPos;
        else
            d._drawStartPos = d._drawEndPos = _drawPosFinish + kDiagonal * _finishRampOffsetMult;
        d.CurrentRamp = d.CreateRamp(d.UseBoost && _inBoost, 0);
    }
    const float step = _drawing->PlateformLength;
    const Vector3 target = _isDrawingLooping
                               ? LoopingPoint(_loopingAngle)
                               : _drawPosFinish + kDiagonal * (_finishRampPosMultiplicator + _finishRampOffsetMult);
    d._drawEndPos = target;
    // Lays as many whole segments as the tip has moved in this update. With a length of 2 and a
    // target 5 away it lays two and leaves 1 for a later call. It relies on CompleteRamp(true) to
    // move the start point on and open the next segment, and it ends if none is open.
    while ((target - d._drawStartPos).Magnitude() > step && d.CurrentRamp) {
        d._drawEndPos = d._drawStartPos + (target - d._drawStartPos).Normalized() * step;
        Ramp* ramp = d.CurrentRamp.Get();
        ramp->StartPos = d._drawStartPos;
        ramp->EndPos = d._drawEndPos;
        ramp->Refresh();
        // The previous segment is refreshed as well, since the one it joins has just changed.
        if (Ramp* prev = ramp->PreviousRamp.Get()) prev->Refresh();
        d.CompleteRamp(true);
    }
    if (engine::Transform* aim = d.TargetPos.Get()) aim->SetPosition(d._drawEndPos);
    player->CursorPos = d._drawEndPos;
    d.CursorPos = d._drawEndPos;
}

// --- the looping ----------------------------------------------------------------

float GameController::GetLoopingRadius() const {
    return _inBoost ? LoopingRadiusBase * LoopingBoostRadiusMutliplier : LoopingRadiusBase;
}

// A point of the looping for an angle in radians. Angle 0 lies at -45° from the centre, at the
// lower right, where the circle touches the 45° slope. Over a full turn z shifts by 1.2 ramp
// widths, so the way out passes beside the way in.
Vector3 GameController::LoopingPoint(float a) const {
    const float quarter = std::numbers::pi_v<float> / 4;
    return _loopingCenter + Vector3(std::cos(a - quarter), std::sin(a - quarter), 0) * GetLoopingRadius() -
           Vector3(0, 0, 1) * (a / kTwoPi * _drawing->PlateformWidth * 1.2f);
}

void GameController::CreateRampLooping() {
    if (_isDrawingLooping) return;
    PlayerController* player = playerReference.Get();
    if (player) {
        player->LaserFXEnabled = true;
        player->IsDrawingPlatform = true;
        player->SetState(CharacterState::Sliding);
    }
    _isDrawingLooping = true;
    // The centre lies one radius from the tip, at a right angle to the slope, so LoopingPoint(0)
    // is exactly the tip and the curve starts without a gap.
    _loopingCenter = _drawing->_drawEndPos + Vector3(-1, 1, 0).Normalized() * GetLoopingRadius();
    _loopingAngle = 0;
    // Draws faster at first than the character runs: halfway through its time OutQuad has covered
    // 75% of the circle, while the linear move in MovePlayerInLooping has covered 50%.
    engine::TweenManager::Main()
        .Value(0, kTwoPi, LoopingDuration, [this](float a) { _loopingAngle = a; }, this, Life())
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] {
            StopEndRampBuilding();
            _drawing->ForceCompleteRamp(false);
            if (PlayerController* p = playerReference.Get()) p->SetState(CharacterState::Walking);
        });
}

void GameController::MovePlayerInLooping() {
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToLoopingMode();
    engine::TweenManager::Main()
        .Value(0, kTwoPi, LoopingDuration, [this](float v) {
            PlayerController* p = playerReference.Get();
            if (!p) return;
            p->transform()->SetPosition(LoopingPoint(v));
            // Turns with the curve: 45° at the start, 225° halfway, and 405° at the end, which is
            // the slope's angle again.
            p->transform()->SetEulerAngles(Vector3(0, 0, kFinishTilt + v * engine::Mathf::Rad2Deg));
        }, this, Life())
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // Cleared before the call, since OnPlayerAtTheEnd would otherwise start the looping
            // again instead of the jump.
            _isDrawingLooping = false;
            OnPlayerAtTheEnd();
        });
}

// --- the jump -------------------------------------------------------------------

void GameController::OnPlayerAtTheEnd() {
    if (CameraRig* rig = CameraRig::Instance())
        if (engine::ParticleSystem* fx = rig->EndSpeedFX.Get()) fx->Stop();
    if (_isDrawingLooping)
        MovePlayerInLooping();
    else
        PrepareJump();
}

// Works out the landing point. From (100, 40) with a force of 165, a start height of 10, a divider
// of 50 and a multiplier of 1, x is 100 + 165 + 25 + 0.2 * 165 = 323 and y is 40 - 30 - 10 = 0. A
// divider of zero drops the height bonus.
Vector3 GameController::GetJumpPosition(Vector3 startPos, float jumpForce) const {
    const PlayerController* player = playerReference.Get();
    const float startY = player ? player->StartAnimYPos() : 0;
    const float ratio = _endingElevationDivider != 0 ? startY / _endingElevationDivider : 0;
    const float k = JumpForceHeightMultiplier + (_inBoost ? JumpInBoostMultiplier : 0);
    return Vector3(startPos.x + jumpForce + kJumpReach + k * ratio * jumpForce, startPos.y - kJumpDrop - startY,
                   startPos.z);
}

void GameController::PrepareJump() {
    PlayerController* player = playerReference.Get();
    if (!player) return;
    if (EndRunAnimTween.IsActive() && EndRunAnimTween.IsPlaying()) EndRunAnimTween.Kill();
    const Vector3 pos = player->transform()->position();
    // z is set to 0, which brings the character back from the sideways shift of the looping.
    jumpPos = GetJumpPosition(Vector3(pos.x, pos.y, 0), EndingJumpForce()) - Vector3(FinishRampOffset, FinishRampOffset, 0);
    player->ShowLaser(false);
    if (!_failedQTE) {
        Jump(jumpPos);
        return;
    }
    // After a failed widget the character teeters at the edge for 1.5 s first. The landing point
    // is kept in a member, and the delayed call reads it from there.
    if (engine::Animator* a = player->Animator.Get()) a->Play("Teeter", 1, kTeeterTime);
    engine::DORotate(player->transform(), Vector3(0, 0, kTeeterTilt), 1).SetEase(engine::Ease::OutBack);
    engine::DelayedCalls::Main().Call(kTeeterSeconds, [this] { Jump(jumpPos); }, true, Life());
}

void GameController::Jump(Vector3 position) {
    PlayerController* player = playerReference.Get();
    if (!player) return;
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToJumpMode();
    ActiveVerticalFX();
    player->Jump(EndingDuration(), position, EndingJumpForce());
}

// Checks every 0.1 s whether the character has begun to fall, by comparing its height with the
// previous sample. An equal height counts as still rising. The first lower one starts the falling
// effect 0.2 s later and ends the checks; Life() ties both delayed calls to this controller.
void GameController::ActiveVerticalFX() {
    PlayerController* player = playerReference.Get();
    if (!player) return;
    const float y = player->transform()->position().y;
    if (lastPlayerY > y) {
        engine::DelayedCalls::Main().Call(kVerticalFXDelay, [] {
            if (CameraRig* rig = CameraRig::Instance())
                if (engine::ParticleSystem* fx = rig->VerticalSpeedFX.Get()) fx->Play();
        }, true, Life());
        return;
    }
    lastPlayerY = y;
    engine::DelayedCalls::Main().Call(kVerticalFXPoll, [this] { ActiveVerticalFX(); }, true, Life());
}

}  // namespace Nivra
