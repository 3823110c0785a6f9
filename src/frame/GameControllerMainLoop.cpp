// The per-frame loop, the time scale, sessions and the level timer.
#include <cmath>

#include "engine/app/Input.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "frame/GameController.h"
#include "engine/math/SaturatingInt.h"
#include "gameplay/CameraRig.h"
#include "gameplay/WorldBuilder.h"
#include "ui/tutorial/MiniMap.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"

namespace Nivra {

// Picks the scale from its inputs alone; nullopt tells ApplyTimeScale to leave the engine's scale
// as it is, as during an ad or without an ad service. Otherwise a held pointer comes first, then
// the tutorial zone, then currentTimeScale. With drawTimeScale at 0.5, drawing in an ordinary
// level gives 0.5, while holding in a tutorial level outside a zone gives currentTimeScale.
std::optional<float> GameController::ComputeTimeScale(const TimeScaleInputs& in) {
    if (!in.adServiceExists || in.inAd) return std::nullopt;
    const bool outsideZones = in.tutoLevel && !in.inTutoZone;
    if (in.pointerHeld && !outsideZones && !in.endReached && in.reduceTimeWhenDrawing && !in.tutoVideoShowing)
        return in.inBoost ? in.drawTimeScaleInBoost : in.drawTimeScale;
    return in.inTutoZone ? in.tutoTimeScale : in.currentTimeScale;
}

void GameController::Update() {
    // Runs before the check for a playing level, so that the drawing sound still gets its fade-out
    // when a level ends in mid-stroke.
    UpdateDrawingSound();
    if (!IsGameInitialized() || !IsLevelPlaying) return;
    // Has to come before the return below: the clip's own time scale is applied while the rest of
    // the frame's work is held back.
    ApplyTimeScale();
    if (IsTutoVideoShowing) return;
    HandleFingerLifted();
    UpdateBoost();
    UpdateMinimap();
    UpdateCharacters();
    if (!EndReached || EndStopped)
        UpdateRamps();
    else
        DrawFinishRamps();
    WatchEndLine();
}

// Culling and the draw loudness run every physics step, in menus too: a
// still pointer settles the loudness at its resting level.
void GameController::FixedUpdate() {
    float rigX = 0;
    if (CameraRig* rig = CameraRig::Instance()) rigX = rig->transform()->position().x;
    _drawing->PhysicsStep(rigX);
}

void GameController::UpdateDrawingSound() {
    const bool drawing = CurrentRamp() != nullptr && IsLevelPlaying;
    // Fades start when drawing begins or stops; starting them again on each frame would keep them
    // from finishing.
    if (drawing == _prevIsDrawing) return;
    if (engine::AudioSource* sound = DrawSound.Get()) {
        // A fade-out still running would stop the sound at its end, even after a new stroke has
        // started playing it, so the old tweens are killed first.
        engine::TweenManager::Main().KillAll(sound);
        if (drawing) {
            engine::DOFade(sound, kDrawSoundVolume, kDrawSoundFadeIn).SetUpdate(true);
            sound->Play();
        } else {
            engine::Handle<engine::AudioSource> handle = sound;
            engine::DOFade(sound, 0, kDrawSoundFadeOut).SetUpdate(true).OnComplete([handle] {
                if (engine::AudioSource* s = handle.Get()) s->Stop();
            });
        }
    }
    _prevIsDrawing = drawing;
}

void GameController::ApplyTimeScale() {
    AdsManager* ads = AdsManager::Instance();
    TimeScaleInputs in;
    in.adServiceExists = ads != nullptr;
    in.inAd = ads && ads->IsInAd();
    in.pointerHeld = engine::Input::GetMouseButton(0);
    in.tutoLevel = IsTutoLevel();
    in.inTutoZone = _drawing->CurrentTutoZone.has_value();
    in.endReached = EndReached;
    in.reduceTimeWhenDrawing = ReduceTimeWhenDrawing;
    in.tutoVideoShowing = IsTutoVideoShowing;
    in.inBoost = _inBoost;
    in.drawTimeScale = DrawTimeScale;
    in.drawTimeScaleInBoost = DrawTimeScaleInBoost;
    in.tutoTimeScale = TutoTimeScale;
    in.currentTimeScale = CurrentTimeScale;
    if (std::optional<float> scale = ComputeTimeScale(in)) engine::Time::SetTimeScale(*scale);
}

void GameController::HandleFingerLifted() {
    _drawing->EndReached = EndReached;
    // The drawing finishes the stroke (without spending inside a tutorial
    // zone); the zone's line check follows with the tutorial widgets.
    _drawing->HandleRelease();
}

// UpdateCharacters: GameControllerCells.cpp.

void GameController::WatchEndLine() {
    PlayerController* player = playerReference.Get();
    WorldBuilder* builder = WorldBuilder::Instance();
    if (!player || !builder) return;
    const float x = player->transform()->position().x;
    const float endLine = builder->EndLinePosX();
    // The run has two marks: kCrossTheLineDistance before the end line, then the line itself. With
    // the line at 100 and a distance of 10, they fire past 90 and past 100. The flags let each
    // fire once per level, and a long frame that passes both runs them in this order.
    if (x > endLine - kCrossTheLineDistance && !_playerCrossTheLine) {
        OnPlayerCrossTheLine();
        _playerCrossTheLine = true;
        _drawing->_playerCrossTheLine = true;
    }
    if (x > endLine && !EndReached) {
        // From the next frame on, Update calls DrawFinishRamps in place of UpdateRamps for as long
        // as EndStopped is false.
        EndReached = true;
        _drawing->EndReached = true;
        player->CrossedTheLine();
        StartFinishAnim();
    }
}

// OnPlayerCrossTheLine, StartFinishAnim, DrawFinishRamps: GameControllerFinish.cpp.

void GameController::UpdateMinimap() {
    Nivra::MiniMap* map = MiniMap.Get();
    const WorldBuilder* builder = WorldBuilder::Instance();
    const PlayerController* player = playerReference.Get();
    if (map && builder && player) map->Refresh(builder->GetCharacterLevelProgressionRatio(player));
}

// --- sessions and the level timer -------------------------------------------

float GameController::SessionLength() const {
    const NivraSave* save = GameSave();
    if (!save) return 0;
    return static_cast<float>((engine::DateTime::Now() - save->CurrentSessionStart).TotalMinutes());
}

float GameController::LevelLength() const {
    const NivraSave* save = GameSave();
    if (!save) return 0;
    return static_cast<float>((engine::DateTime::Now() - save->CurrentLevelStart).TotalMinutes());
}

void GameController::StartLevelTimerSegment() { _startCurrentChunk = engine::DateTime::Now(); }

engine::TimeSpan GameController::StopLevelTimer() const {
    // MinValue means that no segment is running, so zero is returned and not a span of centuries.
    // The start is not cleared, so a later call gives a longer time.
    if (_startCurrentChunk == engine::DateTime::MinValue()) return engine::TimeSpan();
    return engine::DateTime::Now() - _startCurrentChunk;
}

void GameController::StartSession() {
    NivraSave* save = GameSave();
    if (!save) return;
    engine::DateTime now = engine::DateTime::Now();
    GameAnalytics::NewDesignEvent("Session:" + std::to_string(save->SessionNumber) + ":Started",
                                  static_cast<float>((now - save->LastSessionEnd).TotalMinutes()));
    save->CurrentSessionStart = now;
    _sessionEnded = false;
}

void GameController::EndSession() {
    NivraSave* save = GameSave();
    // The flag makes a second call do nothing until StartSession clears it, so one session is not
    // counted twice. The event goes out before the number rises, so it carries the number of the
    // session that is ending.
    if (!save || !IsInitialized || _sessionEnded) return;
    _sessionEnded = true;
    GameAnalytics::NewDesignEvent("Session:" + std::to_string(save->SessionNumber) + ":Played", SessionLength());
    save->SessionNumber = engine::SaturatingAdd(save->SessionNumber, 1);
    save->LastSessionEnd = engine::DateTime::Now();
    SaveGame();
}

void GameController::OnApplicationPause(bool paused) {
    GameManagerBase::OnApplicationPause(paused);
    // Dropped on pause and on resume alike, so time spent in the background does not enter a
    // segment; StopLevelTimer gives zero until StartLevelTimerSegment runs again.
    _startCurrentChunk = engine::DateTime::MinValue();
}

void GameController::OnApplicationQuit() { EndSession(); }

}  // namespace Nivra
