#pragma once
// A riding character. Not driven by the physics engine: each frame it moves
// itself along the floor or ramp under it (2D casts on "Floor" and "Ramp"
// within its depth band), falls under its own clamped gravity, snaps onto the
// surface it reaches, tilts toward the slope, slides on ramps, hops over low
// steps and ramp ends, and breaks ramps that pin it against a wall or a
// ceiling. It also dies and revives.
//
// The level it plays in is the game controller's (playing, end reached,
// tutorial zone, sounds, scale); without a game controller (tools, tests) it
// plays as if a level were running, with no sounds. Design values (mass,
// speeds, digging time) come from "gameplay/Character.json" through
// CharacterTuning when the component is made; tuning set afterwards on a
// template is copied with it.
//
// The game controller makes a new character for every level and every
// respawn, so the run-time fields start afresh with each life. Visual and
// effects (speed streaks, laser, boost look, key flash, final jump and the
// score-panel check) are in CharacterControllerEffects.cpp; every effect
// object is optional and a missing one is skipped. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "gameplay/CharacterState.h"
#include "gameplay/IceCube.h"
#include "gameplay/LevelGrid.h"

namespace Nivra {

class Chunk;
class Ramp;

class CharacterController : public engine::Component, public engine::ITriggerListener2D {
public:
    // --- fixed rules of the movement ---
    static constexpr float kMaxVerticalSpeed = 10;
    static constexpr float kSlideAcceleration = 3;       // per second
    static constexpr float kSlideSpeedCapFactor = 5;     // × SlidingSpeed
    static constexpr float kVaultImpulse = 10;
    static constexpr float kVaultMinLedge = 0.8f;        // above the feet
    static constexpr float kVaultSpacing = 1;            // seconds between hops
    static constexpr float kProbeHeight = 0.7f;          // ground probe above the feet
    static constexpr float kProbeRadius = 0.25f;
    static constexpr float kGroundProbeDistance = 100;
    static constexpr float kCeilingProbeDistance = 10;
    static constexpr float kFeetBelowProbe = 0.5f;
    static constexpr float kHeadroomMargin = 0.5f;       // above PlayerScale
    static constexpr float kFallHeight = 0.5f;
    static constexpr float kLaunchFactor = 25;           // × smoothed normal x
    static constexpr float kSteepnessSmoothing = 0.3f;
    static constexpr float kSteepnessInterval = 0.05f;   // game seconds
    static constexpr float kTiltSpeed = 100;             // degrees per second
    static constexpr float kVaultRampMaxAngle = 20;
    static constexpr float kDigGrowth = 2;               // box side per second
    static constexpr float kPlayerDepthMin = -2.5f, kPlayerDepthMax = 2.5f;
    // The character's own trigger body (collectibles, keys and hazards see it).
    static constexpr float kBodyWidth = 0.8f, kBodyHeight = 1.8f;

    // --- design-time fields ---
    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::Transform> Hand;
    engine::Handle<engine::Transform> Root;
    engine::Handle<engine::ParticleSystem> FXSlideBasic, FXSlideBoost;
    engine::Handle<engine::ParticleSystem> FX_CatchKey;
    engine::Handle<engine::ParticleSystem> FXLaserBasic, FXLaserBoost;
    engine::Handle<engine::ParticleSystem> FX_Fever;
    engine::Handle<engine::GameObject> FX_Fire;
    engine::Handle<engine::LineRenderer> Line;
    std::shared_ptr<engine::Material> BasicLineMat, BoostLineMat;
    engine::Handle<engine::TrailRenderer> JumpTrail;
    // The character's looks point the drawing arm (none: no arm to point).
    std::function<void(bool)> TogglePointing;
    engine::Handle<engine::GameObject> IceCubeBelt;
    engine::Handle<engine::GameObject> VisualRoot;
    engine::Vector3 CursorPos;
    bool UseWings = false;
    float FlapSpeed = 5;
    engine::Handle<engine::Transform> WingL, WingR;
    float RunningSpeed = 5;
    float DiggingSpeed = 2;
    float SlidingSpeed = 7;
    engine::Handle<IceCube> IceBucket;
    int ChunkIndex = 0;
    float Mass = 1;
    float DiggingPlatformDuration = 0.5f;
    // Game seconds a landing roll lasts before the character walks on (the
    // roll animation's end event).
    float RecoverSeconds = 0.4f;
    bool IsDrawingPlatform = false;
    bool IsInvicible = false;
    bool InAnim = false;
    bool isFemale = false;
    float _DistanceToBeginFalling = 0.1f;
    // Cells entered in this life, oldest first (the revive looks for a safe one).
    std::vector<engine::Handle<Chunk>> LastChunks;
    bool LaserFXEnabled = true;
    bool IsOnBoostRamp = false;
    float GroundSteepiness = 0;

    // --- state ---
    CharacterState GetState() const { return _currentState; }
    CharacterState currentState() const { return _currentState; }
    // Changes the state; the same state again is ignored unless `force`.
    // `isFinal` is the finish run's walk.
    void SetState(CharacterState state, bool force = false, bool isFinal = false);
    bool IsDead() const { return _isDead; }
    bool IsGrounded() const { return _grounded; }
    bool StuckInFront() const { return _stuckInFront; }
    bool StuckToCeilling() const { return _stuckToCeilling; }
    float VerticalSpeed() const { return _velocity.y; }
    void SetVerticalSpeed(float v) { _velocity.y = v; }
    float HorizontalSpeed() const { return _previousHorizontalSpeed; }
    void SetHorizontalSpeed(float v) { _previousHorizontalSpeed = v; }
    float DestructionRadius() const { return _destructionRadius; }
    float LastVaultTime() const { return _lastVaultTime; }
    bool FallAfterRecover() const { return fallAfterRecover; }
    float StartAnimYPos() const { return _startAnimYpos; }
    float MinDepth() const { return _minDepth; }
    float MaxDepth() const { return _maxDepth; }

    // Prepares a character; a skin preview (`isSkin`) never plays.
    virtual void Init(bool isSkin);
    virtual void Reset();
    void Run() { SetState(CharacterState::Walking); }
    void SetScale();
    virtual void OnEnteredChunk(Chunk* chunk);
    // Kills the character (the value is not used).
    void Die(float value = 0);
    virtual void OnRevive();
    void Vault(float ledgeY);
    // The end line was crossed: remember the height for the finish, put the
    // ice stack back on the back, the line sound, the boost music out.
    virtual void CrossedTheLine();

    // --- effects and the final jump (CharacterControllerEffects.cpp) ---
    static constexpr float kLaserBoostSeconds = 10;   // boost music, real time
    static constexpr float kSpeedFXBoostRate = 25;
    static constexpr float kSpeedFXRateFactor = 0.08f;  // × speed²
    static constexpr float kJumpTrailDelay = 0.25f;     // real time
    static constexpr float kJumpTrailRatio = 0.8f;      // ratios above it show the trail
    static constexpr float kJumpSpin = -200;            // degrees over the jump
    // Step between score panels along x (the staircase rises at 45°).
    static constexpr float kPanelOffsetX = 10.6065f;
    void ToggleBoostVisuals(bool on);
    void SetBoostVisuals(bool on) { ToggleBoostVisuals(on); }
    bool BoostVisualsOn() const { return isOnBoost; }
    void StopBoostMusic();
    bool BoostMusicPlaying() const;
    void SpawnKeyFX();
    void SetLaser(bool on) { laserOn_ = on; }
    bool LaserOn() const { return laserOn_; }
    // The current look's laser and slide effects (may be none).
    engine::ParticleSystem* FXLaser() const { return _currentFXLaser.Get(); }
    engine::ParticleSystem* FXSlide() const { return _currentFXSlide.Get(); }
    // Shows or hides the current laser effect and the line.
    void ShowLaser(bool on);
    // The arm points at the drawing cursor (the laser step's result).
    bool IsPointing() const { return _pointing; }
    void Jump(float duration, engine::Vector3 endPos, float jumpForce);
    void FrontFlip(float duration, engine::Vector3 endPos, float jumpForce);
    bool IsJumping() const { return _jumping; }
    void ActiveJumpTrail();
    void UnactiveJumpTrail();
    bool JumpTrailOn() const { return _jumpTrailOn; }
    bool PassedTheEnd() const { return _passedTheEnd; }
    std::optional<engine::AnimationClipInfo> GetAnimationClipByName(const std::string& name) const;
    // The laser pointer and the score-panel check (after each frame).
    void UpdateLaserPointer();
    void CheckScorePanel();
    // Lands on a score panel: hands over to the game controller once.
    void EnterScorePanel(int index);

    // --- steps of a frame, public for tests and tools ---
    virtual void UpdateLocomotion();
    void UpdateBlockingRamps();
    void UpdateGrounding();
    // The whole per-frame step (Update).
    void Step();
    // A trigger touched by the character's body: pickups, keys and hazards
    // under it are told (each finds its own part of the touched object).
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    CharacterController();
    CharacterController(const CharacterController&) = default;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    virtual void AfterFrame();
    void SetDepthBand(float minDepth, float maxDepth) {
        _minDepth = minDepth;
        _maxDepth = maxDepth;
    }
    bool grounded() const { return _grounded; }

private:
    void EnsureBody();
    void SetDiggingAnimation(bool on);
    void Flap(bool on);
    void PlayAnimation(const char* state, int layer, float normalizedTime = engine::Animator::kNoTime);
    void CrossFade(const char* state, float seconds, int layer = -1);
    void FadeSlideSound(float volume, float seconds);
    void SetSlideEffect(bool on);
    void UpdateSlope(bool wasGrounded);
    void UpdateTilt();
    void UpdateSpeedFX();
    void RefreshFinishSprinkles();

    engine::Vector2 _velocity;
    float _minDepth = kPlayerDepthMin, _maxDepth = kPlayerDepthMax;
    CharacterState _currentState = CharacterState::Idle;
    engine::Handle<engine::Transform> IceBucketRoot;
    float _lastPlateformDestroyedTime = 0;
    bool _stuckToCeilling = false;
    bool _stuckInFront = false;
    bool _isDead = false;
    float _startAnimYpos = 0;
    bool _isSkin = false;
    bool _grounded = true;
    bool _diggingAnimation = false;
    bool fallAfterRecover = false;
    bool isOnBoost = false;
    float _destructionRadius = 0;
    engine::Vector3 _posSphereCastCenter;
    float _posSphereCastRadius = kProbeRadius;
    engine::Vector3 _blocCastCenter, _blocCastSize;
    engine::Vector3 _vaultCenter, _vaultSize;
    float _lastVaultTime = 0;
    float _lastSteepinessUpdate = 0;
    engine::Vector3 _floorNormal{0, 1, 0};
    float _targetTilt = 0;
    bool _onRamp = false;
    bool _slideSlowDown = false;
    engine::Tween _slideVolumeFade;
    bool _slideEffectOn = false;
    bool laserOn_ = false;
    float _previousHorizontalSpeed = 0;
    float _recoverStartTime = 0;
    bool _passedTheEnd = false;
    bool _pointing = false;
    bool _jumping = false;
    bool _jumpTrailOn = false;
    engine::Handle<engine::ParticleSystem> _currentFXLaser, _currentFXSlide;
    engine::Handle<engine::AudioSource> _musicSource;
    engine::Handle<engine::AudioSource> _jumpSound;
    engine::Tween _jumpTween;
    engine::Vector3 _lastSafeSpot;
    friend class PlayerController;
};

}  // namespace Nivra
