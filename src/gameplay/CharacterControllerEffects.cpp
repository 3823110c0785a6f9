// The riding character's looks and its level end: speed streaks, the laser
// pointer, the boost look and music, the key flash, the end line, the final
// jump (or front flip) with its trail and the score-panel check.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/CharacterController.h"
#include "gameplay/Ending.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

using engine::Vector3;

namespace {

constexpr float kBoostSoundVolume = 0.25f;
constexpr float kBoostMusicVolume = 0.3f;
constexpr float kMusicFadeSeconds = 1;
constexpr float kBeltSeconds = 0.2f;
constexpr float kBeltHiddenScale = 0.1f;
constexpr float kFinishSprinkleRadius = 3;
constexpr float kJumpCrossFade = 0.2f;
constexpr float kJumpTrailGrowSeconds = 0.5f;
constexpr float kJumpTrailWidthFactor = 1.5f;
// Share of the Backflip clip that FrontFlip fits into the flight: a 2 s clip counts as 1.4 s.
constexpr float kBackflipClipShare = 0.7f;
constexpr float kBackflipRestoreSeconds = 0.2f;
constexpr float kFlipStraightenShare = 0.33f;

// Returns null without a sound manager, so a caller that keeps the source has to check it before
// use.
engine::AudioSource* Play(const std::string& name, float volume, float pitch = 1) {
    SimpleSoundManager* s = SimpleSoundManager::Instance();
    return s ? s->Play(name, false, volume, pitch) : nullptr;
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// An unknown layer name gives 0, which adds no bits when masks are ORed together; shifting by a
// negative index would be undefined.
int LayerMaskOf(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer >= 0 ? 1 << layer : 0;
}

// The origin of the score-panel staircase: the ending's "RampOrigin"; none
// without one (no staircase: the landing is the arc's end).
engine::Transform* StaircaseOrigin() {
    WorldBuilder* builder = WorldBuilder::Instance();
    engine::GameObject* ending = builder ? builder->Ending.Get() : nullptr;
    return ending ? ending->transform()->Find("RampOrigin") : nullptr;
}

}  // namespace

// --- speed streaks and the finish-run sprinkles ----------------------------

void CharacterController::UpdateSpeedFX() {
    // Without a GameController the level counts as playing and the end as not reached. Play and
    // Stop are called only when the effect's state has to change, while the emission rate is
    // rewritten on each call that finds an effect.
    CameraRig* rig = CameraRig::Instance();
    engine::ParticleSystem* fx = rig ? rig->SpeedFX.Get() : nullptr;
    if (!fx) return;
    GameController* g = GameController::Instance();
    const bool playing = !g || g->IsLevelPlaying;
    const bool ended = g && g->EndReached;
    if (playing && _previousHorizontalSpeed > 0 && !ended) {
        if (!fx->isPlaying()) fx->Play();
    } else if (fx->isPlaying()) {
        fx->Stop();
    }
    const float speed = _previousHorizontalSpeed;
    // On boost the rate is fixed. Otherwise it follows the square of the speed, so twice the speed
    // gives four times the particles.
    fx->emission.rateOverTime = engine::MinMaxCurve(isOnBoost ? kSpeedFXBoostRate : speed * speed * kSpeedFXRateFactor);
}

// Probes from a point above the position back down along the character's own up axis, so the cast
// tilts with the rider instead of going straight down the world. A probe that meets a ramp
// refreshes the sprinkles there and on the ramp before it.
void CharacterController::RefreshFinishSprinkles() {
    engine::Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 centre = t->position() + up * kProbeHeight;
    engine::ContactFilter2D filter;
    filter.SetLayerMask(LayerMaskOf("Floor") | LayerMaskOf("Ramp"));
    filter.SetDepth(_minDepth, _maxDepth);
    filter.useTriggers = false;
    // There is one slot, so a single hit decides. Floor is in the mask as well as Ramp, and a hit
    // on Floor ends the method without refreshing anything.
    std::array<engine::RaycastHit2D, 1> hit{};
    if (engine::Physics2D::CircleCast({centre.x, centre.y}, kProbeRadius, {-up.x, -up.y}, filter, hit,
                                      kGroundProbeDistance) <= 0)
        return;
    if (!hit[0].collider || hit[0].collider->gameObject()->layer() != engine::LayerMask::NameToLayer("Ramp")) return;
    if (Ramp* ramp = hit[0].collider->GetComponent<Ramp>()) {
        ramp->RefreshSprinkles(kFinishSprinkleRadius);
        if (Ramp* prev = ramp->PreviousRamp.Get()) prev->RefreshSprinkles(kFinishSprinkleRadius);
    }
}

// --- laser pointer ---------------------------------------------------------

void CharacterController::ShowLaser(bool on) {
    // Reaches only the laser effect that is current now. ToggleBoostVisuals therefore switches the
    // outgoing one off itself when it swaps them.
    SetActive(_currentFXLaser.Get(), on);
    SetActive(Line.Get(), on);
}

// Pointing needs a platform being drawn and one of three states: walking, falling or sliding.
// LaserFXEnabled hides the beam alone; the TogglePointing callback and _pointing still follow the
// real pointing state.
void CharacterController::UpdateLaserPointer() {
    const bool pointing = IsDrawingPlatform && (_currentState == CharacterState::Walking ||
                                                _currentState == CharacterState::Falling ||
                                                _currentState == CharacterState::Sliding);
    // Compared with the value of the last call, so listeners hear of changes only. _pointing has
    // to be updated after this test.
    if (pointing != _pointing && TogglePointing) TogglePointing(pointing);
    _pointing = pointing;
    if (pointing && LaserFXEnabled) {
        ShowLaser(true);
        if (engine::LineRenderer* line = Line.Get()) {
            // The beam starts at the hand, or one up-vector above the position when no hand is
            // set.
            const Vector3 from = Hand ? Hand->position() : transform()->position() + transform()->up();
            line->SetPositions({from, CursorPos});
        }
    } else {
        ShowLaser(false);
    }
    // Runs whether or not the laser shows, because this call is what tests the final jump against
    // the staircase while it is in the air.
    CheckScorePanel();
}

// --- boost look and music --------------------------------------------------

void CharacterController::ToggleBoostVisuals(bool boost) {
    // The running slide effect is the old look's: stop it before the swap.
    const bool wasSliding = _slideEffectOn;
    // SetSlideEffect(true) at the end starts the effect again on the new look, once isOnBoost and
    // _currentFXSlide have changed.
    if (wasSliding) SetSlideEffect(false);
    isOnBoost = boost;
    GameController* g = GameController::Instance();
    if (boost) {
        Play("Boost", kBoostSoundVolume);
        if (g && g->EnableBoostMusic) {
            // The handle marks the boost music as current: BoostMusicPlaying and StopBoostMusic
            // look only at this source.
            _musicSource = Play("FuryMusic", kBoostMusicVolume);
            if (engine::AudioSource* ambience = g->AmbienceSound.Get()) ambience->Pause();
            engine::Handle<CharacterController> self(this);
            // Ends the music's hold on the ambience after kLaserBoostSeconds. The callback keeps a
            // Handle instead of a bare pointer and does nothing once the character is gone.
            engine::DelayedCalls::Main().Call(
                kLaserBoostSeconds,
                [self] {
                    CharacterController* c = self.Get();
                    if (!c) return;
                    c->_musicSource.Reset();
                    GameController* gc = GameController::Instance();
                    // The ambience stays paused if the level stopped playing in the meantime.
                    if (gc && gc->IsLevelPlaying)
                        if (engine::AudioSource* ambience = gc->AmbienceSound.Get()) ambience->UnPause();
                },
                true, Life());
        }
        SetActive(FXLaserBasic.Get(), false);
        _currentFXLaser = FXLaserBoost;
        _currentFXSlide = FXSlideBoost;
        if (engine::LineRenderer* line = Line.Get(); line && BoostLineMat) line->SetSharedMaterial(BoostLineMat);
        if (engine::ParticleSystem* fever = FX_Fever.Get()) fever->Play();
        if (engine::GameObject* belt = IceCubeBelt.Get()) {
            engine::Transform* bt = belt->transform();
            // A shrink tween from a boost that has just ended may still be running on the belt.
            // Its completion would deactivate the belt again, so it is killed before the belt is
            // shown.
            engine::TweenManager::Main().KillAll(bt);
            belt->SetActive(true);
            engine::DOScale(bt, Vector3(1, 1, 1), kBeltSeconds);
        }
        if (CameraRig* rig = CameraRig::Instance())
            if (engine::ParticleSystem* fx = rig->BoostFX.Get()) fx->Play();
    } else {
        SetActive(FXLaserBoost.Get(), false);
        _currentFXLaser = FXLaserBasic;
        _currentFXSlide = FXSlideBasic;
        if (engine::LineRenderer* line = Line.Get(); line && BasicLineMat) line->SetSharedMaterial(BasicLineMat);
        if (engine::ParticleSystem* fever = FX_Fever.Get()) fever->Stop();
        if (engine::GameObject* belt = IceCubeBelt.Get()) {
            engine::Transform* bt = belt->transform();
            // Kills a grow tween that is still running, so that two tweens don't write the same
            // scale.
            engine::TweenManager::Main().KillAll(bt);
            engine::Handle<engine::GameObject> handle(belt);
            // The belt must stay active while it shrinks, so it is deactivated on completion. The
            // handle covers a belt destroyed before then.
            engine::DOScale(bt, Vector3(kBeltHiddenScale, kBeltHiddenScale, kBeltHiddenScale), kBeltSeconds)
                .OnComplete([handle] {
                    if (engine::GameObject* b = handle.Get()) b->SetActive(false);
                });
        }
        if (CameraRig* rig = CameraRig::Instance())
            if (engine::ParticleSystem* fx = rig->BoostFX.Get()) fx->Stop();
    }
    if (wasSliding) SetSlideEffect(true);
}

// False as soon as StopBoostMusic has let go of the source, even while that source is still fading
// out.
bool CharacterController::BoostMusicPlaying() const {
    const engine::AudioSource* music = _musicSource.Get();
    return music && music->isPlaying();
}

// Does nothing unless the boost music is really playing, so repeated calls neither start a second
// fade nor touch the ambience.
void CharacterController::StopBoostMusic() {
    engine::AudioSource* music = _musicSource.Get();
    if (!music || !music->isPlaying()) return;
    // SetUpdate(true) makes the fade independent of the time scale, so it also finishes while the
    // game is slowed or paused.
    engine::DOFade(music, 0, kMusicFadeSeconds).SetUpdate(true);
    _musicSource.Reset();
    GameController* g = GameController::Instance();
    // Past the end, or with no level playing, the ambience is left as it is.
    if (_passedTheEnd || !g || !g->IsLevelPlaying) return;
    if (engine::AudioSource* ambience = g->AmbienceSound.Get()) ambience->UnPause();
}

void CharacterController::SpawnKeyFX() {
    if (engine::ParticleSystem* fx = FX_CatchKey.Get()) fx->Play();
}

// --- end line and final jump -----------------------------------------------

void CharacterController::CrossedTheLine() {
    // Keeps the height at which the line was crossed, before the final jump moves the character.
    _startAnimYpos = transform()->position().y;
    // The ice cube is moved only when it sits on an object of its own; if it were on this object,
    // reparenting it would move the whole character.
    if (IceCube* ice = IceBucket.Get(); ice && ice->gameObject() != gameObject()) {
        // The world position is kept through the change of parent, and ResetPos follows once the
        // new parent is in place.
        if (engine::Transform* root = IceBucketRoot.Get()) ice->transform()->SetParent(root, true);
        ice->ResetPos();
    }
    Play("EndCrossed", 0.15f, 1.2f);
    StopBoostMusic();
}

void CharacterController::ActiveJumpTrail() {
    engine::TrailRenderer* trail = JumpTrail.Get();
    // Set even when there is no trail object, so the flag tells that the trail was asked for, not
    // that one is visible.
    _jumpTrailOn = true;
    if (!trail) return;
    trail->gameObject()->SetActive(true);
    trail->emitting = true;
    GameController* g = GameController::Instance();
    // At a PlayerScale of 2 the trail grows to a width multiplier of 3; without a GameController
    // the scale counts as 1, giving 1.5.
    const float width = (g ? g->PlayerScale : 1.0f) * kJumpTrailWidthFactor;
    engine::Handle<engine::TrailRenderer> handle(trail);
    // The tween is registered with the trail as its target, which is how UnactiveJumpTrail finds
    // and kills it.
    engine::TweenManager::Main().Value(0, width, kJumpTrailGrowSeconds, [handle](float w) {
        if (engine::TrailRenderer* tr = handle.Get()) tr->widthMultiplier = w;
    }, trail, trail->Life());
}

void CharacterController::UnactiveJumpTrail() {
    _jumpTrailOn = false;
    engine::TrailRenderer* trail = JumpTrail.Get();
    if (!trail) return;
    // Without this a growth tween cut short would go on writing the width of a trail that is
    // already off.
    engine::TweenManager::Main().KillAll(trail);
    trail->emitting = false;
    trail->gameObject()->SetActive(false);
}

// Flies the character along an arc to endPos while it spins, with a flute note that follows the
// height. The jump ends in EnterScorePanel, called either by CheckScorePanel during the flight or
// by the arc's completion.
void CharacterController::Jump(float duration, Vector3 endPos, float jumpForce) {
    CrossFade("FinalJump", kJumpCrossFade);
    Play("Jump", 0.7f);
    engine::AudioSource* flute = Play("FluteLoop", 1);
    if (flute) flute->SetPitch(0.3f);
    // Kept so that the arc's update can bend pitch and volume. It may be null, which the update
    // checks.
    _jumpSound = flute;
    _jumping = true;

    engine::Handle<CharacterController> self(this);
    // The trail comes late and on conditions read when the delay is over: the jump must still be
    // running and JumpForceAdderRatio must exceed kJumpTrailRatio by then.
    engine::DelayedCalls::Main().Call(
        kJumpTrailDelay,
        [self] {
            CharacterController* c = self.Get();
            GameController* g = GameController::Instance();
            if (c && c->_jumping && g && g->JumpForceAdderRatio > kJumpTrailRatio) c->ActiveJumpTrail();
        },
        true, Life());
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;

    // The slide effect is switched off and its particles stopped, so none are emitted in the air.
    SetSlideEffect(false);
    if (engine::ParticleSystem* slide = FXSlide()) slide->Stop();
    engine::Transform* t = transform();
    const float startZ = t->eulerAngles().z;
    // The spin is added to the angle held at take-off, so the character doesn't snap upright
    // first. OutCubic turns it fast at the start and slows it towards the landing.
    engine::TweenManager::Main()
        .Value(0, kJumpSpin, duration, [t, startZ](float a) { t->SetEulerAngles(Vector3(0, 0, startZ + a)); }, t,
               Life())
        .SetEase(engine::Ease::OutCubic);

    // These two heights scale the flute. With a start at y 10, a jumpForce of 20 and an end at y
    // 0, bottom is 0 and top is 30.
    const float bottom = endPos.y;
    const float top = t->position().y + jumpForce;
    _jumpTween = engine::DOJump(t, endPos, jumpForce, 1, duration)
                     .OnUpdate([self, bottom, top] {
                         CharacterController* c = self.Get();
                         if (!c) return;
                         engine::AudioSource* sound = c->_jumpSound.Get();
                         // Equal heights would divide by zero below, so the sound is then left as
                         // it was.
                         if (!sound || top == bottom) return;
                         // Share of the height range: at y 15 between 0 and 30, h is 0.5, which
                         // gives a pitch of about 1.5 and a volume of 0.45. The note gets higher
                         // and quieter going up, deeper and louder coming down.
                         const float h = (c->transform()->position().y - bottom) / (top - bottom);
                         sound->SetPitch(engine::Mathf::Lerp(0.01f, 3, h));
                         // The clamp keeps the volume between 0.2 and 0.7 even when the character
                         // leaves the range.
                         sound->SetVolume(0.2f + (1 - engine::Mathf::Clamp01(h)) * 0.5f);
                     })
                     .OnComplete([self] {
                         CharacterController* c = self.Get();
                         if (!c) return;
                         c->UnactiveJumpTrail();
                         if (auto* body = c->GetComponent<engine::Rigidbody2D>())
                             body->collisionDetectionMode = engine::CollisionDetectionMode2D::Discrete;
                         c->_jumping = false;
                         // Without a staircase in reach the landing is the arc's end.
                         if (!c->_passedTheEnd) {
                             engine::Transform* origin = StaircaseOrigin();
                             // The distance past the origin in panel widths, rounded down, is the
                             // index: 2.5 widths give panel 2. A landing short of the origin, say
                             // -0.4 widths, rounds to -1 and is raised to 0. No origin also gives
                             // 0.
                             const float dx = origin ? c->transform()->position().x - origin->position().x : 0;
                             c->EnterScorePanel(std::max(0, static_cast<int>(std::floor(dx / kPanelOffsetX))));
                         }
                     });
}

// Flies an arc like Jump, but with the Backflip clip in place of the spin and without choosing a
// panel on landing. While _jumping is set, CheckScorePanel still applies to it.
void CharacterController::FrontFlip(float duration, Vector3 endPos, float jumpForce) {
    SetSlideEffect(false);
    if (engine::ParticleSystem* slide = FXSlide()) slide->Stop();
    engine::Transform* t = transform();
    engine::DORotate(t, Vector3(0, 0, 0), kFlipStraightenShare * duration);  // no parent: local is world
    // A missing animator or clip gives no value; the length then counts as 1 s.
    std::optional<engine::AnimationClipInfo> clip = GetAnimationClipByName("Backflip");
    const float c = kBackflipClipShare * (clip ? clip->length : 1.0f);
    // Clip seconds to cover per second of flight: 0.7 s of clip over a 1.4 s flight gives 0.5. A
    // duration of zero or less would break the division and gives 1.
    const float mult = duration > 0 ? c / duration : 1;
    PlayAnimation("Backflip", -1);
    if (engine::Animator* a = Animator.Get()) a->SetFloat("BackflipMult", mult);
    engine::Handle<CharacterController> self(this);
    // When the flight time is over, BackflipMult eases back to 1 in a fifth of a second, so the
    // value fitted to this flight doesn't stay in the animator.
    engine::DelayedCalls::Main().Call(
        duration,
        [self, mult] {
            CharacterController* ch = self.Get();
            engine::Animator* a = ch ? ch->Animator.Get() : nullptr;
            if (!a) return;
            engine::Handle<engine::Animator> anim(a);
            engine::TweenManager::Main().Value(mult, 1, kBackflipRestoreSeconds, [anim](float v) {
                if (engine::Animator* an = anim.Get()) an->SetFloat("BackflipMult", v);
            }, a, a->Life());
        },
        false, Life());
    _jumping = true;
    // Linear easing keeps the progress along the arc even, in step with a multiplier that is
    // constant for the whole flight.
    _jumpTween = engine::DOJump(t, endPos, jumpForce, 1, duration)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([self] {
                         CharacterController* ch = self.Get();
                         if (!ch) return;
                         ch->_jumping = false;
                         if (CameraRig* rig = CameraRig::Instance()) {
                             // The tween is killed before the effect it belongs to is stopped, so
                             // it can't go on driving the speed effect after landing.
                             rig->EndSpeedFXTween.Kill();
                             if (engine::ParticleSystem* fx = rig->VerticalSpeedFX.Get()) fx->Stop();
                         }
                         if (GameController* g = GameController::Instance()) g->TriggerHaptics(HapticTypes::ImpactHeavy);
                         ch->SetSlideEffect(false);
                         if (engine::ParticleSystem* slide = ch->FXSlide()) slide->Stop();
                     });
}

std::optional<engine::AnimationClipInfo> CharacterController::GetAnimationClipByName(const std::string& name) const {
    const engine::Animator* a = Animator.Get();
    if (!a) return std::nullopt;
    return a->GetAnimationClip(name);
}

// --- landing -----------------------------------------------------------------

void CharacterController::CheckScorePanel() {
    // Only the final jump can reach the staircase: the run itself climbs on
    // the 45° line through the origin when the line is crossed at its height.
    if (_passedTheEnd || !_jumping) return;
    engine::Transform* origin = StaircaseOrigin();
    if (!origin) return;
    const Vector3 d = transform()->position() - origin->position();
    // Negative once the character is below the 45° line through the origin. An offset of (5, 6)
    // gives 1 and is still above it; (5, 4.8) gives -0.2 and has reached the stairs.
    if (-d.x + d.y >= 0) return;
    // Each panel spans kPanelOffsetX in x, so the horizontal offset alone gives the index.
    EnterScorePanel(static_cast<int>(std::floor(d.x / kPanelOffsetX)));
}

void CharacterController::EnterScorePanel(int index) {
    // Lets the level end once: the arc may still complete after CheckScorePanel has already found
    // a panel in flight.
    if (_passedTheEnd) return;
    InAnim = false;
    _passedTheEnd = true;
    GameController* g = GameController::Instance();
    if (g) g->TriggerHaptics(HapticTypes::ImpactHeavy);
    // With its target cleared, the camera no longer has the character to follow.
    if (CameraRig* rig = CameraRig::Instance()) rig->Target.Reset();
    UnactiveJumpTrail();
    // Stops the flute by name, so it ends even if _jumpSound no longer points to it.
    if (SimpleSoundManager* s = SimpleSoundManager::Instance()) s->Stop("FluteLoop");
    if (engine::GameObject* visual = VisualRoot.Get()) visual->SetActive(false);
    // Stays null when any link from the builder to the stairs is missing. The landing is then
    // logged as worth 0 and the null is what the GameController receives.
    EndingPanel* panel = nullptr;
    if (WorldBuilder* builder = WorldBuilder::Instance())
        if (engine::GameObject* ending = builder->Ending.Get())
            if (Ending* e = ending->GetComponent<Ending>())
                if (EndingPanelsManager* stairs = e->EndingPanelsManager.Get()) panel = stairs->GetPanel(index);
    engine::Log::Info("Finish> landed on panel " + std::to_string(index) + " worth " +
                      std::to_string(panel ? panel->Value() : 0));
    // The character's own end state is complete by now; only the score and the wave need the
    // GameController.
    if (!g) return;
    g->OnPlayerEnteredScorePanel(panel);
    g->StartWave(transform()->position());
}

}  // namespace Nivra
