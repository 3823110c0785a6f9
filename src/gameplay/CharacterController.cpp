/*
 * Moves a character through a level by setting its position directly: each step takes a speed from
 * the current state, advances along the floor, looks for blocking ramps, then applies gravity and
 * puts the feet back on the ground. These steps run in a fixed order and share fields: the wall
 * flag from the sideways move sizes the ramp probe, while the floor normal and ceiling flag found
 * by grounding steer the next frame's move. State changes go through SetState, which also switches
 * the sounds, animations, wings and ice stack parent that belong to each state. Death raises a
 * flag that stops the step, and Init for a playing character clears it.
 */
#include "gameplay/CharacterController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioTweens.h"
#include "engine/core/Random.h"
#include "engine/core/TuningRange.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/CharacterTuning.h"
#include "gameplay/Chunk.h"
#include "gameplay/Collectible.h"
#include "gameplay/Key.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/Ramp.h"
#include "services/SimpleSoundManager.h"
#include "services/SoundManager.h"

namespace Nivra {

using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// A time long before any run started: nothing has happened yet.
constexpr float kNever = -1e9f;
// Upper bound on the colliders one dig query returns; ramps beyond it stay until a later frame's
// query.
constexpr int kDigBufferSize = 8;
constexpr float kWallProbeDistance = 0.5f;
constexpr float kRampProbeDistance = 1;
// The cast is centred one unit above the position, so for an upright character it covers heights
// 0.75 to 1.25, and anything lower passes under it. Half the width plus the cast distance reaches
// 1 unit ahead.
constexpr Vector2 kWallProbeSize{1, 0.5f};
constexpr float kRampProbeWidth = 1;
constexpr float kRampProbeHeight = 1.5f;
// Around the same centre, 1.5 covers heights 0.25 to 1.75 and 2.5 covers -0.25 to 2.25, so a
// blocked character also finds ramps at its feet and above its head.
constexpr float kRampProbeHeightBlocked = 2.5f;
constexpr float kSlideFadeOutSeconds = 0.2f;
constexpr float kSlideFadeInSeconds = 1.5f;
constexpr float kSlideVolume = 0.1f;
constexpr float kSlideMixerFadeSeconds = 0.25f;
constexpr float kSlideSlowDb = -10;
constexpr const char* kSlideVolumeParameter = "SlideFXVolume";
constexpr float kWalkVolume = 0.25f;
constexpr float kWalkPitchFactor = 0.6f;
constexpr float kRunCrossFade = 0.2f;
constexpr float kFallCrossFade = 0.35f;
constexpr float kRollStart = 0.3f;
constexpr float kWingAngle = 25;
constexpr float kBeltStartScale = 0.1f;
constexpr float kBeltGrowSeconds = 0.2f;

GameController* Game() { return GameController::Instance(); }

// Without a game controller the character plays as in a running level.
bool LevelPlaying() {
    GameController* g = Game();
    return !g || g->IsLevelPlaying;
}
bool EndReached() {
    GameController* g = Game();
    return g && g->EndReached;
}
bool InTutoZone() {
    GameController* g = Game();
    return g && g->Drawing().CurrentTutoZone.has_value();
}
float PlayerScale() {
    GameController* g = Game();
    return g ? g->PlayerScale : 1.0f;
}
engine::AudioSource* SlideSound() {
    GameController* g = Game();
    return g ? g->SlideSound.Get() : nullptr;
}
engine::AudioSource* WalkSound() {
    GameController* g = Game();
    return g ? g->WalkSound.Get() : nullptr;
}

void PlaySound(const std::string& name, float volume, float pitch = 1) {
    if (SimpleSoundManager* s = SimpleSoundManager::Instance()) s->Play(name, false, volume, pitch);
}

// The game's layers, named on first use when start-up has not named them.
int LayerOf(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : engine::LayerMask::Define(name);
}
int MaskOf(const char* name) {
    const int layer = LayerOf(name);
    // Shifting by a negative layer would be undefined, so a failed definition gives an empty mask
    // instead.
    return layer >= 0 ? 1 << layer : 0;
}
int FloorMask() { return MaskOf("Floor"); }
int RampMask() { return MaskOf("Ramp"); }

// Probes ignore triggers: hazards and pickups are not ground.
engine::ContactFilter2D Filter(int mask, bool depth, float minDepth, float maxDepth) {
    engine::ContactFilter2D f;
    f.SetLayerMask(mask);
    if (depth) f.SetDepth(minDepth, maxDepth);
    f.useTriggers = false;
    return f;
}

engine::RaycastHit2D FirstBox(Vector2 origin, Vector2 size, Vector2 dir, float distance,
                              const engine::ContactFilter2D& f) {
    std::array<engine::RaycastHit2D, 1> hit{};
    // A miss returns a default hit, and the callers rely on it testing false in their `if`.
    return Physics2D::BoxCast(origin, size, 0, dir, f, hit, distance) > 0 ? hit[0] : engine::RaycastHit2D{};
}

engine::RaycastHit2D FirstCircle(Vector2 origin, float radius, Vector2 dir, float distance,
                                 const engine::ContactFilter2D& f) {
    std::array<engine::RaycastHit2D, 1> hit{};
    return Physics2D::CircleCast(origin, radius, dir, f, hit, distance) > 0 ? hit[0] : engine::RaycastHit2D{};
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

CharacterController::CharacterController() {
    const CharacterTuning& t = CharacterTuning::Get();
    RunningSpeed = t.RunningSpeed;
    DiggingSpeed = t.DiggingSpeed;
    SlidingSpeed = t.SlidingSpeed;
    Mass = t.Mass;
    DiggingPlatformDuration = t.DiggingPlatformDuration;
    FlapSpeed = t.FlapSpeed;
    RecoverSeconds = t.RecoverSeconds;
    // Zero would not do here: with a clock starting at 0 and a digging time of 0.5, Step would put
    // a new character in Digging for its first half second, and Vault would refuse hops for the
    // first second.
    _lastPlateformDestroyedTime = kNever;
    _lastVaultTime = kNever;
    _lastSteepinessUpdate = kNever;
}

void CharacterController::Awake() {
    EnsureBody();
    // Effect objects a template names instead of referencing.
    if (!Line)
        if (engine::Transform* t = transform()->Find("Laser")) Line = t->gameObject()->GetComponent<engine::LineRenderer>();
    if (!JumpTrail)
        if (engine::Transform* t = transform()->Find("JumpTrail"))
            JumpTrail = t->gameObject()->GetComponent<engine::TrailRenderer>();
}

void CharacterController::EnsureBody() {
    // Pickups and hazards find the character through a trigger pair, which
    // needs a body and a collider of its own (not on a probed layer).
    if (!GetComponent<engine::Rigidbody2D>()) {
        // Added only when the object has none, so a body set up on a template is kept. Kinematic
        // leaves the position to the code below.
        auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
        body->SetIsKinematic(true);
    }
    if (!GetComponent<engine::Collider2D>()) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize({kBodyWidth, kBodyHeight});
        // The position is at the feet, so the box is raised by half its height: 1.8 tall with an
        // offset of 0.9 covers 0 to 1.8.
        box->SetOffset({0, kBodyHeight * 0.5f});
    }
}

// --- lifecycle ---------------------------------------------------------------

void CharacterController::Init(bool isSkin) {
    // The state already starts as Idle, so without force this call would return early and the idle
    // animation would not be played.
    SetState(CharacterState::Idle, true);
    ToggleBoostVisuals(false);
    _isSkin = isSkin;
    // A skin preview keeps only the idle pose and basic look; the flags of a playing life and the
    // level's scale are not applied to it.
    if (!isSkin) {
        ShowLaser(false);
        laserOn_ = false;
        _isDead = false;
        InAnim = false;
        SetScale();
    }
}

void CharacterController::Reset() {
    // Init is virtual, so the forced Idle after it fixes the final state whatever an override
    // leaves behind.
    Init(false);
    SetState(CharacterState::Idle, true);
}

void CharacterController::SetScale() {
    const float s = PlayerScale();
    transform()->SetLocalScale(Vector3(s, s, s));
}

void CharacterController::OnEnteredChunk(Chunk* chunk) {
    // Counts entries, not distinct cells: entering the same one twice adds two, and also two items
    // to the list.
    ChunkIndex += 1;
    LastChunks.emplace_back(chunk);
}

// --- frame -------------------------------------------------------------------

void CharacterController::Update() { Step(); }

void CharacterController::Step() {
    if (_isSkin) return;
    // Kept for SetState, which hangs the ice stack under the character during a roll and needs
    // this parent to put it back.
    if (!IceBucketRoot)
        if (IceCube* ice = IceBucket.Get()) IceBucketRoot = ice->transform()->parent();
    if (_isDead) return;
    UpdateSpeedFX();
    if (InAnim) RefreshFinishSprinkles();
    // Past the end line the finish run moves the character, not its own steps.
    if (!LevelPlaying() || EndReached() || _passedTheEnd) return;
    const float now = engine::Time::time();
    // Each broken ramp restarts this window: one broken at 10.0 with a duration of 0.5 keeps the
    // character digging until 10.5. Sliding takes precedence and is not interrupted here.
    if (now < _lastPlateformDestroyedTime + DiggingPlatformDuration) {
        if (_currentState != CharacterState::Sliding) SetState(CharacterState::Digging);
    } else if (_currentState == CharacterState::Digging) {
        SetState(CharacterState::Walking);
    }
    // The roll's end (an animation event of the character's looks) walks on.
    if (_currentState == CharacterState::Recovering && _grounded && now >= _recoverStartTime + RecoverSeconds)
        SetState(CharacterState::Walking);
    UpdateLocomotion();
    UpdateBlockingRamps();
    UpdateGrounding();
}

void CharacterController::UpdateLocomotion() {
    // A tutorial zone holds only the sideways move. Step still runs the ramp and grounding steps,
    // so a character in the air can land.
    if (!LevelPlaying() || InTutoZone()) return;
    engine::Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 up = t->up();
    const float dt = engine::Time::deltaTime();

    _blocCastCenter = pos + up;
    _blocCastSize = Vector3(kWallProbeSize.x, kWallProbeSize.y, 0);
    if (FirstBox(XY(_blocCastCenter), kWallProbeSize, Vector2(1, 0), kWallProbeDistance,
                 Filter(FloorMask(), false, 0, 0))) {
        // A wall cancels the move for this frame but leaves the stored speed alone, so a slide
        // resumes with the speed it had.
        _stuckInFront = true;
        // One unit above the feet exceeds the 0.8 minimum ledge, so at a wall only the time since
        // the last hop can make Vault refuse.
        if (_currentState == CharacterState::Sliding || _currentState == CharacterState::Walking) Vault(pos.y + 1);
        return;
    }
    _stuckInFront = false;

    // Patches set the speeds directly: a huge one would cross the level in one step.
    using engine::TuningRange;
    constexpr float kMax = CharacterTuning::kMaxSpeed;
    // Falling does not change this value, so a fall carries on at the speed of the state before
    // it.
    float speed = _previousHorizontalSpeed;
    switch (_currentState) {
        case CharacterState::Idle: speed = 0; break;
        case CharacterState::Walking:
        case CharacterState::Recovering: speed = TuningRange::Clamp("Character.RunningSpeed", RunningSpeed, 0.0f, kMax); break;
        case CharacterState::Digging: speed = TuningRange::Clamp("Character.DiggingSpeed", DiggingSpeed, 0.0f, kMax); break;
        case CharacterState::Sliding:
            // Sliding builds on the previous frame's speed. With a clamped SlidingSpeed of 7 the
            // cap is 35, and going from 7 to 35 at 3 per second takes about 9.3 seconds.
            speed = std::min(speed + kSlideAcceleration * dt,
                             kSlideSpeedCapFactor * TuningRange::Clamp("Character.SlidingSpeed", SlidingSpeed, 0.0f, kMax));
            break;
        case CharacterState::Falling: break;
    }
    _previousHorizontalSpeed = speed;

    Vector3 dir = Vector3::right();
    if (!_stuckToCeilling) {
        // The normal turned a quarter clockwise gives the surface direction toward +x. On a
        // descent with normal (0.6, 0.8) the tangent is (0.8, -0.6); halfway to straight right is
        // (0.9, -0.3), about (0.95, -0.32) once normalized. Under a ceiling the move stays purely
        // horizontal.
        const Vector3 tangent(_floorNormal.y, -_floorNormal.x, 0);
        dir = Vector3::LerpUnclamped(Vector3::right(), tangent, 0.5f).Normalized();
    }
    // The factor lengthens the step on slopes: for the direction in the example above, dir.y
    // squared is 0.1, so the step is 1.1 times speed × dt. Flat ground gives exactly speed × dt.
    t->SetPosition(pos + dir * ((1 + dir.y * dir.y) * speed * dt));
}

void CharacterController::UpdateBlockingRamps() {
    engine::Transform* t = transform();
    const Vector3 pos = t->position();
    const bool blocked = _stuckInFront || _stuckToCeilling;
    const float dt = engine::Time::deltaTime();

    _vaultCenter = pos + t->up();
    _vaultSize = Vector3(kRampProbeWidth, blocked ? kRampProbeHeightBlocked : kRampProbeHeight, 0);
    const engine::ContactFilter2D rampFilter = Filter(RampMask(), false, 0, 0);
    if (engine::RaycastHit2D hit =
            FirstBox(XY(_vaultCenter), Vector2(_vaultSize.x, _vaultSize.y), Vector2(1, 0), kRampProbeDistance, rampFilter)) {
        if (const Ramp* ramp = hit.collider->GetComponent<Ramp>()) {
            // Only the end of a chain that has no neighbour before it in its own direction counts,
            // so the joints between linked ramps do not set off hops.
            const bool startsChain = ramp->IsGoingBackward() ? !ramp->NextRamp : !ramp->PreviousRamp;
            if (std::fabs(ramp->Angle()) < kVaultRampMaxAngle && startsChain) Vault(hit.point.y);
        }
    }

    // Despite its name this is the side of a square. It grows by 2 per second while a wall or
    // ceiling blocks the way, reaching 0.5 after a quarter second, and drops to 0 in the first
    // free frame, so a brief touch breaks little.
    _destructionRadius = blocked ? _destructionRadius + kDigGrowth * dt : 0;
    if (_destructionRadius <= 0) return;
    std::array<engine::Collider2D*, kDigBufferSize> found{};
    const int count = Physics2D::OverlapBox(XY(_vaultCenter), Vector2(_destructionRadius, _destructionRadius), 0,
                                            rampFilter, found);
    if (count <= 0) return;
    if (SimpleSoundManager* s = SimpleSoundManager::Instance())
        s->PlayOnce("IceBreak", false, 0.2f, engine::Random::Range(0.7f, 0.9f), 0.5f);
    for (int i = 0; i < count; ++i) {
        if (Ramp* ramp = found[static_cast<size_t>(i)] ? found[static_cast<size_t>(i)]->GetComponent<Ramp>() : nullptr)
            ramp->ChainExplode();
        // Any collider found on the ramp layer restarts Step's digging window, whether or not it
        // carries a Ramp. The state call acts on the first pass and returns early on the later
        // ones.
        _lastPlateformDestroyedTime = engine::Time::time();
        SetState(CharacterState::Digging);
    }
}

void CharacterController::UpdateGrounding() {
    engine::Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 worldUp = Vector3::up();
    const float dt = engine::Time::deltaTime();
    // Taken before gravity moves the character, so a drop that ends below the floor is still
    // measured from the old height and can be pulled back up.
    const Vector3 centre = t->position() + up * kProbeHeight;
    _posSphereCastCenter = centre;
    _posSphereCastRadius = kProbeRadius;

    // Hop and launch impulses are added to this velocity elsewhere without a limit; the clamp here
    // bounds them as well as the fall.
    _velocity.y = engine::Mathf::Clamp(_velocity.y + Physics2D::gravity().y * Mass * dt, -kMaxVerticalSpeed,
                                       kMaxVerticalSpeed);
    Vector3 pos = t->position();
    pos.y += _velocity.y * dt;
    t->SetPosition(pos);
    const bool wasGrounded = _grounded;
    _grounded = false;

    // Ceiling.
    const engine::ContactFilter2D floorBand = Filter(FloorMask(), true, _minDepth, _maxDepth);
    const Vector3 ceilingDir = (up + worldUp).Normalized();
    if (engine::RaycastHit2D hit = FirstCircle(XY(centre), kProbeRadius, XY(ceilingDir), kCeilingProbeDistance, floorBand)) {
        // Height of the ceiling, treating the cast as vertical. With the centre at 1.2 and a
        // travel of 0.4, c is 1.85; at scale 1 the headroom h is 1.5, so the feet may be no higher
        // than 0.35.
        const float c = hit.fraction * kCeilingProbeDistance + centre.y + kProbeRadius;
        const float h = PlayerScale() + kHeadroomMargin;
        if (pos.y + h > c) {
            pos.y = c - h;
            t->SetPosition(pos);
            _stuckToCeilling = true;
        } else if (pos.y < c - 1.5f * h) {
            // Between h and 1.5 h below the ceiling the flag keeps its old value, so a character
            // close to the limit does not switch back and forth each frame.
            _stuckToCeilling = false;
        }
    } else {
        _stuckToCeilling = false;
    }

    // Ground.
    float distance = kGroundProbeDistance;
    // With no hit these defaults stand: level normal, no tilt, no ramp, and a ground point about
    // 100 units down, which reads as open air.
    _floorNormal = worldUp;
    _targetTilt = 0;
    _onRamp = false;
    const engine::ContactFilter2D groundBand = Filter(FloorMask() | RampMask(), true, _minDepth, _maxDepth);
    if (engine::RaycastHit2D hit = FirstCircle(XY(centre), kProbeRadius, XY(up * -1.0f), kGroundProbeDistance, groundBand)) {
        distance = hit.fraction * kGroundProbeDistance;
        _floorNormal = Vector3(hit.normal.x, hit.normal.y, 0);
        // Both the component and the layer must match; a Ramp on the floor layer is walked on as
        // plain floor.
        if (Ramp* ramp = hit.collider->GetComponent<Ramp>(); ramp && hit.collider->gameObject()->layer() == LayerOf("Ramp")) {
            _targetTilt = ramp->Angle();
            ramp->RefreshSprinkles(1);
            if (Ramp* prev = ramp->PreviousRamp.Get()) prev->RefreshSprinkles(1);
            IsOnBoostRamp = ramp->IsBoostRamp;
            _onRamp = true;
        }
    }
    if (!_onRamp) IsOnBoostRamp = false;

    // Where the feet belong on the surface. Standing on flat ground at height 0, the centre is at
    // 0.7 and the circle travels 0.45 before touching, so 0.7 - (0.45 - 0.25) - 0.5 gives 0.
    const Vector3 g = centre - up * (distance - kProbeRadius) - up * kFeetBelowProbe;
    pos = t->position();
    if (Vector3::Dot(pos - g, up) < 0) {
        // Under a ceiling the character is not lifted, since that would push it back into the
        // ceiling, but it still counts as grounded and stops falling.
        if (!_stuckToCeilling) {
            t->SetPosition(g);
            pos = g;
        }
        _velocity.y = 0;
        _grounded = true;
    }
    if (_grounded) {
        // Only walking turns into sliding, so a character landing on a ramp finishes its roll
        // first.
        if (_currentState == CharacterState::Walking && _onRamp) {
            SetState(CharacterState::Sliding);
            SetSlideEffect(true);
        } else if (_currentState == CharacterState::Sliding && !_onRamp) {
            SetState(CharacterState::Walking);
        }
    }
    if (_currentState != CharacterState::Sliding) SetSlideEffect(false);

    // Both limits must be met, so the larger one decides: with 0.5 and the default 0.1, a fall
    // starts half a unit above the ground. Smaller gaps, such as those between ramps, leave the
    // state as it is.
    const float above = Vector3::Dot(pos - g, up);
    if (above >= kFallHeight && above > _DistanceToBeginFalling) {
        SetState(CharacterState::Falling);
    } else if (_grounded && _currentState == CharacterState::Falling) {
        SetState(CharacterState::Recovering);
    }

    // The flag from before this frame's probe is passed on so that the launch happens only in the
    // frame the ground is lost.
    UpdateSlope(wasGrounded);
    UpdateTilt();
}

void CharacterController::UpdateSlope(bool wasGrounded) {
    const float now = engine::Time::time();
    if (_grounded) {
        if (now > _lastSteepinessUpdate + kSteepnessInterval) {
            // Moves 30% of the way to the current normal x at each interval. On a climb with
            // normal x -0.5 it goes from 0 to -0.15, then -0.255. Negative means uphill for a
            // character moving toward +x.
            GroundSteepiness = engine::Mathf::Lerp(GroundSteepiness, _floorNormal.x, kSteepnessSmoothing);
            _lastSteepinessUpdate = now;
            const float scale = engine::Time::timeScale();
            const bool slow = scale < 0.5f;
            // Starts a fade only when time crosses half speed, not each interval, and ends the
            // previous fade first so that two do not drive the same mixer value.
            if (slow != _slideSlowDown) {
                _slideSlowDown = slow;
                _slideVolumeFade.Kill();
                if (SoundManager* sound = SoundManager::Instance(); sound && sound->mixer)
                    _slideVolumeFade =
                        engine::DOSetFloat(sound->mixer, kSlideVolumeParameter, slow ? kSlideSlowDb : 0.0f,
                                           kSlideMixerFadeSeconds)
                            .SetUpdate(true);
            }
            // Steeper ground sounds higher: at time scale 1, level ground gives 0.8 and a
            // steepness of 0.5 either way gives 1.05. Slow motion lowers the pitch in proportion.
            if (engine::AudioSource* slide = SlideSound())
                slide->SetPitch((0.8f + std::fabs(GroundSteepiness) * 0.5f) * scale);
        }
    } else if (wasGrounded) {
        // Leaving an uphill slope throws the character upward: a steepness of -0.255 adds 6.375. A
        // downhill slope has a positive value and adds nothing.
        _velocity.y += std::max(0.0f, -kLaunchFactor * GroundSteepiness);
        const float volume = engine::Mathf::Clamp01(-GroundSteepiness) * 0.2f;
        if (volume > 0) PlaySound("Jump", volume);
    } else {
        // Cleared from the second airborne frame on, so the launch above has already used the
        // value and the next landing starts smoothing from level.
        GroundSteepiness = 0;
    }
}

void CharacterController::UpdateTilt() {
    if (EndReached()) return;
    engine::Transform* t = transform();
    Vector3 angles = t->eulerAngles();
    const float step = kTiltSpeed * engine::Time::deltaTime();
    // The shortest signed turn, so going from 350 to 10 degrees is +20 and not -340. The clamp
    // then allows 100 degrees per second, or 2 degrees in a frame of 0.02 seconds.
    const float delta = engine::Mathf::DeltaAngle(angles.z, _targetTilt);
    angles.z += engine::Mathf::Clamp(delta, -step, step);
    t->SetEulerAngles(Vector3(0, 0, angles.z));
}

void CharacterController::Vault(float ledgeY) {
    const float now = engine::Time::time();
    // Both tests are written as negated comparisons, so a NaN ledge height also means no hop.
    if (!(now > _lastVaultTime + kVaultSpacing) || !(ledgeY - transform()->position().y > kVaultMinLedge)) return;
    // Only the velocity changes here; the grounding step later in the same frame turns it into
    // height.
    _velocity.y += kVaultImpulse;
    _lastVaultTime = now;
    SetState(CharacterState::Recovering);
}

// --- states ------------------------------------------------------------------

void CharacterController::SetState(CharacterState newState, bool force, bool isFinal) {
    // The work of leaving the old state comes before _currentState is replaced, and the work of
    // entering the new one after it, so the order of the two halves matters.
    if (newState == _currentState && !force) return;
    const CharacterState old = _currentState;
    // A roll cut short by a fall leaves the ice stack under the character: landing starts another
    // roll, and the end of that one puts the stack back.
    fallAfterRecover = old == CharacterState::Recovering && newState == CharacterState::Falling;
    if (old == CharacterState::Sliding && newState != CharacterState::Sliding)
        FadeSlideSound(0, kSlideFadeOutSeconds);
    else if (newState == CharacterState::Sliding && old != CharacterState::Sliding)
        FadeSlideSound(kSlideVolume, kSlideFadeInSeconds);
    if (old == CharacterState::Recovering && !fallAfterRecover) {
        // A stack on the character's own object has no parent to move between.
        if (IceCube* ice = IceBucket.Get(); ice && ice->gameObject() != gameObject()) {
            if (engine::Transform* root = IceBucketRoot.Get()) ice->transform()->SetParent(root, true);
            ice->ResetPos();
        }
    } else if (old == CharacterState::Walking) {
        if (engine::AudioSource* walk = WalkSound()) walk->Stop();
    }
    _currentState = newState;
    switch (newState) {
        case CharacterState::Idle:
            PlayAnimation("Idle", 1);
            _previousHorizontalSpeed = 0;
            break;
        case CharacterState::Walking:
            CrossFade("Running", kRunCrossFade, 1);
            if (!EndReached())
                if (engine::AudioSource* walk = WalkSound()) {
                    walk->SetTime(0);
                    walk->SetVolume(kWalkVolume);
                    walk->Play();
                }
            if (isFinal) {
                if (engine::Animator* a = Animator.Get()) a->SetFloat("FinalRunSpeed", 2);
                CrossFade("FinalRun", kRunCrossFade);
            }
            // Stored unclamped; the next sideways move replaces it with the clamped running speed.
            _previousHorizontalSpeed = RunningSpeed;
            break;
        case CharacterState::Digging:
            _previousHorizontalSpeed = DiggingSpeed;
            SetDiggingAnimation(true);
            break;
        case CharacterState::Falling:
            CrossFade("Falling", kFallCrossFade);
            Flap(true);
            break;
        case CharacterState::Sliding:
            PlayAnimation("Sliding", 1);
            // Entering a slide raises a slower speed to SlidingSpeed but keeps a faster one, so
            // momentum is not lost.
            _previousHorizontalSpeed = std::max(SlidingSpeed, _previousHorizontalSpeed);
            break;
        case CharacterState::Recovering:
            PlaySound("Fall", 0.25f);
            if (IceCube* ice = IceBucket.Get(); ice && ice->gameObject() != gameObject())
                ice->transform()->SetParent(transform(), true);
            PlayAnimation("Roll", 1, kRollStart);
            // Step leaves the roll only when RecoverSeconds have passed and the character is on
            // the ground, so a long hop stays in this state until it lands.
            _recoverStartTime = engine::Time::time();
            break;
    }
    if (newState != CharacterState::Digging) {
        SetDiggingAnimation(false);
        // Played on each change to a state other than digging, because SetDiggingAnimation returns
        // early when the digging animation was already off.
        PlayAnimation("Idle", 2);
    }
    if (newState != CharacterState::Falling) Flap(false);
}

void CharacterController::SetDiggingAnimation(bool on) {
    // Starting an animation again would restart it, so a repeated request is ignored.
    if (on == _diggingAnimation) return;
    _diggingAnimation = on;
    if (on) {
        PlayAnimation("Dig", 2);
        PlayAnimation("Walking", 1);
    } else {
        PlayAnimation("Idle", 2);
    }
}

void CharacterController::Flap(bool on) {
    if (!UseWings) return;
    engine::Transform* left = WingL.Get();
    engine::Transform* right = WingR.Get();
    // The swing loops without end, so old tweens are removed whether the wings start or stop;
    // otherwise they would keep turning the wings after the reset below.
    for (engine::Transform* w : {left, right})
        if (w) engine::TweenManager::Main().KillAll(w);
    if (!on) {
        if (left) left->SetLocalEulerAngles(Vector3());
        if (right) right->SetLocalEulerAngles(Vector3());
        return;
    }
    // Seconds for one sweep from side to side: FlapSpeed 5 gives 0.2. Zero or a negative value
    // falls back to 1 and avoids the division.
    const float swing = FlapSpeed > 0 ? 1 / FlapSpeed : 1;
    // The swing runs on its own signed angle: read back from the rotation,
    // -25 would be 335 and the wing would turn the long way round.
    auto start = [&](engine::Transform* w, float from) {
        if (!w) return;
        w->SetLocalEulerAngles(Vector3(0, from, 0));
        engine::TweenManager::Main()
            .Value(from, -from, swing, [w](float y) { w->SetLocalEulerAngles(Vector3(0, y, 0)); }, w, Life())
            .SetLoops(-1, engine::LoopType::Yoyo);
    };
    // Opposite starting angles make the two wings beat as mirror images.
    start(left, -kWingAngle);
    start(right, kWingAngle);
}

void CharacterController::PlayAnimation(const char* state, int layer, float normalizedTime) {
    if (engine::Animator* a = Animator.Get()) a->Play(state, layer, normalizedTime);
}

void CharacterController::CrossFade(const char* state, float seconds, int layer) {
    if (engine::Animator* a = Animator.Get()) a->CrossFade(state, seconds, layer);
}

void CharacterController::FadeSlideSound(float volume, float seconds) {
    engine::AudioSource* slide = SlideSound();
    if (!slide) return;
    // A fade still running would compete with the new one for the same volume.
    engine::TweenManager::Main().KillAll(slide);
    engine::DOFade(slide, volume, seconds).SetUpdate(true);
}

void CharacterController::SetSlideEffect(bool on) {
    if (on == _slideEffectOn) return;
    _slideEffectOn = on;
    engine::ParticleSystem* fx = (isOnBoost ? FXSlideBoost : FXSlideBasic).Get();
    if (!fx) return;
    if (on)
        fx->Play();
    else
        fx->Stop();
}

void CharacterController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || _isSkin) return;
    engine::GameObject* go = other->gameObject();
    // Hazards are looked up first and end the call, so an object that is also a pickup is not
    // collected. The search through parents lets a collider on a child stand for the whole object.
    if (LethalObstacle* lethal = go->GetComponentInParent<LethalObstacle>()) {
        lethal->OnCharacterContact(this);
        return;
    }
    if (Collectible* cube = go->GetComponentInParent<Collectible>()) cube->OnTouched(this);
    if (Key* key = go->GetComponentInParent<Key>()) key->OnTouched(this);
}

// --- after the frame ---------------------------------------------------------

void CharacterController::LateUpdate() { AfterFrame(); }

void CharacterController::AfterFrame() {
    // Footsteps slow down with game time: at time scale 0.5 the pitch is 0.3.
    if (engine::AudioSource* walk = WalkSound()) walk->SetPitch(kWalkPitchFactor * engine::Time::timeScale());
    if (!_isSkin && LevelPlaying()) UpdateLaserPointer();
}

// --- death and revive --------------------------------------------------------

void CharacterController::Die(float value) {
    (void)value;
    GameController* g = Game();
    if (g) g->TriggerHaptics(HapticTypes::ImpactMedium);
    if (engine::AudioSource* walk = WalkSound()) walk->Stop();
    if (engine::AudioSource* slide = SlideSound()) {
        // The running fade must go before the volume is set, or it would bring the slide sound
        // back.
        engine::TweenManager::Main().KillAll(slide);
        slide->SetVolume(0);
    }
    const std::string voice = std::string(isFemale ? "DieWoman" : "DieMan") + std::to_string(engine::Random::Range(1, 3));
    PlaySound(voice, 0.5f, engine::Random::Range(0.9f, 1.1f));
    PlaySound("Crash", 0.1f, engine::Random::Range(0.8f, 1.0f));
    // From here on Step returns before any movement or state timing.
    _isDead = true;
    if (CameraRig* rig = CameraRig::Instance()) {
        rig->Target = Root ? Root : engine::Handle<engine::Transform>(transform());
        rig->GoToState(CamState::Death, 1);
    }
    laserOn_ = false;
    SetSlideEffect(false);
    if (IceCube* ice = IceBucket.Get()) ice->ShatterAll(false);
    ToggleBoostVisuals(false);
    StopBoostMusic();
}

void CharacterController::OnRevive() {
    SetState(CharacterState::Idle);
    GameController* g = Game();
    if (IceCube* ice = IceBucket.Get(); ice && g) {
        const int start = IceCube::StartCapacity(g->PlateformStartCapacity);
        // Capacity is only ever raised here: a start value of 5 with 3 left adds 2, while 5 with 8
        // left changes nothing. The subtraction is done in 64 bits so that it cannot overflow an
        // int.
        if (start > ice->PlateformCapacity())
            ice->IncreaseCapacity(static_cast<float>(static_cast<int64_t>(start) - ice->PlateformCapacity()));
    }
    auto startCounter = [] {
        // The controller is looked up when the callback runs, which may be after the belt has
        // grown, and not captured beforehand.
        if (GameController* gc = GameController::Instance()) gc->StartInvincibilityCounter(gc->ReviveInvincibleTime);
    };
    engine::GameObject* belt = IceCubeBelt.Get();
    // Without a belt there is no growth to wait for, so invincibility starts at once.
    if (!belt) {
        startCounter();
        return;
    }
    engine::Transform* bt = belt->transform();
    // Ends a growth left from an earlier revive before the scale is reset.
    engine::TweenManager::Main().KillAll(bt);
    bt->SetLocalScale(Vector3(kBeltStartScale, kBeltStartScale, kBeltStartScale));
    belt->SetActive(true);
    if (bt->childCount() > 0) bt->GetChild(0)->gameObject()->SetActive(true);
    // Invincibility time begins when the belt reaches full size, 0.2 seconds into the growth, so
    // the growth does not use any of it up.
    engine::DOScale(bt, Vector3(1, 1, 1), kBeltGrowSeconds).OnComplete(startCounter);
}

}  // namespace Nivra
