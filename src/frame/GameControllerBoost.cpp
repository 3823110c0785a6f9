// The boost gauge: it fills while the player slides on ordinary ice and, when
// full, gives BoostTime seconds of free boost segments and invincibility.
#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "frame/GameController.h"
#include "gameplay/WorldBuilder.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {
// BoostRatio is clamped to 1, so the trigger sits just below it and does not depend on a float sum
// landing exactly on 1.
constexpr float kTriggerRatio = 0.99f;
// Levels above this share one "lvl" value; the event's own number still carries the real level.
constexpr int kLevelDimensionCap = 100;
}  // namespace

float GameController::GetBoostIncreaseSpeed() const {
    const NivraSave* save = GameSave();
    const int level = save ? save->LevelIdx : 0;
    // A level cap of zero or less means the top rate from the start.
    const float t = BoostIncreaseSpeedLevelMax > 0
                        ? engine::Mathf::Clamp01(static_cast<float>(level) / static_cast<float>(BoostIncreaseSpeedLevelMax))
                        : 1.0f;
    return engine::Mathf::Lerp(BoostIncreaseSpeedMin, BoostIncreaseSpeedMax, t);
}

// Scales its steps by deltaTime, so it must run once per frame.
void GameController::UpdateBoost() {
    // Copied ahead of the early returns, so the drawing gets both flags even with boost off or no
    // player.
    _drawing->UseBoost = UseBoost;
    _drawing->_inBoost = _inBoost;
    if (!UseBoost) return;
    PlayerController* player = playerReference.Get();
    if (!player) return;
    // Past the cross-the-line point the gauge freezes: it neither fills, drains nor triggers. A
    // boost already running still ends through its delayed call.
    if (const WorldBuilder* builder = WorldBuilder::Instance();
        builder && player->transform()->position().x > builder->EndLinePosX() - kCrossTheLineDistance)
        return;
    if (IceCube* ice = player->IceBucket.Get()) ice->RefreshVisual(_inBoost, false);
    // During a boost the tween started by TriggerBoost drives BoostRatio, so the gauge must not be
    // changed here too.
    if (_inBoost || EndReached || IsTutoLevel()) return;
    const float now = engine::Time::time();
    if (player->GetState() == CharacterState::Sliding && !player->IsOnBoostRamp) {
        BoostRatio += GetBoostIncreaseSpeed() * engine::Time::deltaTime();
        // Starts the grace period: for BoostStopDelay seconds after the last fill the ratio holds,
        // then it drains.
        _lastIncreaseTime = now;
    } else if (now > _lastIncreaseTime + BoostStopDelay) {
        BoostRatio -= BoostDecreaseSpeed * engine::Time::deltaTime();
    }
    BoostRatio = engine::Mathf::Clamp01(BoostRatio);
    if (BoostRatio > kTriggerRatio) TriggerBoost();
}

void GameController::TriggerBoost() {
    NivraSave* save = GameSave();
    const int level = save ? save->LevelIdx : 0;
    const TrackingManager::Dimensions dims{{"lvl", std::to_string(std::min(kLevelDimensionCap, level))}};
    // The flag is saved with the game, so FirstBoost is logged once per save, in addition to
    // UseBoost.
    if (save && !save->UsedBoost) {
        save->UsedBoost = true;
        SaveGame();
        TrackingManager::LogAppEvent("FirstBoost", static_cast<float>(level), dims);
    }
    TrackingManager::LogAppEvent("UseBoost", static_cast<float>(level), dims);
    IncrementDailyMissions(DailyMissionGoal::EnterXFury, 1);
    _inBoost = true;
    _drawing->_inBoost = true;
    PlayerController* player = playerReference.Get();
    if (player) player->IsInvicible = true;
    // An earlier tween left running would keep writing to BoostRatio alongside the new one.
    _boostRatioTween.Kill();
    BoostRatio = 1;
    _boostRatioTween = engine::TweenManager::Main().To<float>([this] { return BoostRatio; },
                                                              [this](float v) { BoostRatio = v; }, 0.0f, BoostTime,
                                                              &BoostRatio, Life());
    if (UIController* ui = UIController::Instance()) ui->ToggleBoostVisual(true, false);
    if (player) player->ToggleBoostVisuals(true);
    // A pending end from an earlier boost would cut this one short.
    engine::DelayedCalls::Main().Kill(_boostDelayCallTween);
    // Tied to the controller, not to one life of the player: a respawn
    // during the boost must still end it.
    _boostDelayCallTween = engine::DelayedCalls::Main().Call(
        BoostTime,
        [this] {
            _inBoost = false;
            _drawing->_inBoost = false;
            if (UIController* ui = UIController::Instance()) ui->ToggleBoostVisual(false, false);
            // Looked up again when the boost ends, because the player may have been replaced since
            // it began.
            if (PlayerController* p = playerReference.Get()) {
                p->IsInvicible = false;
                p->ToggleBoostVisuals(false);
            }
        },
        true, Life());
}

}  // namespace Nivra
