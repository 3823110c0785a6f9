#pragma once
// The ramp drawing of the game controller: a pointer stroke (press, hold,
// release) projected onto the plane z = 0 becomes a chain of segments of at
// most PlateformLength, each costing one unit of ice; also the stroke's trail,
// the draw sound's loudness, the haptic every tenth segment, culling of old
// segments and clearing between levels.
//
// The game controller owns one RampDrawing and forwards to it: every member
// keeps the name the controller exposes (UpdateRamps, CreateRamp, CurrentRamp,
// PlateformLength...). It calls UpdateRamps each frame while a level plays,
// ForceCompleteRamp on the release frame (see HandleRelease), and
// PhysicsStep each fixed step. What belongs to other parts of the game comes
// in through the fields below (the tutorial zone, the boost, the end line,
// the player's ice stack) and goes out through the hook functions (haptics,
// texts, the end-line flash), which log until their owners set them.
//
// Construction registers the instance as RampDrawing::Main() and its
// dimensions as the ones every segment reads; destruction undoes both.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/HapticTypes.h"
#include "gameplay/Ramp.h"
#include "gameplay/RampDimensions.h"
#include "gameplay/RampSkin.h"
#include "gameplay/TutoRampValidation.h"

namespace Nivra {

class CharacterController;
class IceCube;

class RampDrawing : public RampDimensions {
public:
    // A stroke starting this close to a tutorial line's first point (but not
    // closer than the snap distance) is pulled onto it.
    static constexpr float kTutoSnapDistance = 0.8f;
    static constexpr float kTutoSnapMaxDistance = 3;
    static constexpr float kTrailPlaneZ = -8;
    // Segments wholly this far behind the camera rig are culled.
    static constexpr float kCullDistance = 100;
    static constexpr float kZOffsetStep = 0.001f;
    static constexpr float kZOffsetWrap = 0.01f;
    // Releases never walk more passes than this (an end pinned far away).
    static constexpr int kMaxReleasePasses = 10;
    // Squared lengths at or below this count as nothing left to draw.
    static constexpr float kDoneSqrLength = 0.0001f;
    static constexpr int kHapticEvery = 10;
    static constexpr float kTrailFadeSeconds = 0.6f;
    // Draw loudness: dB per (screen widths per step) per step second, the
    // level of a still pointer, and the largest fall and rise per second.
    static constexpr float kDrawVolumeGain = 5000;
    static constexpr float kDrawVolumeRest = -17;
    static constexpr float kDrawVolumeFallPerSecond = 30;
    static constexpr float kDrawVolumeRisePerSecond = 150;
    static constexpr float kStopDrawSoundSeconds = 0.2f;
    static constexpr const char* kDrawVolumeParameter = "DrawFXVolume";
    // Colour fade of a fresh segment (real time).
    static constexpr float kColorFadeSeconds = 1;
    static constexpr float kFlashFadeSeconds = 0.7f;

    RampDrawing();
    ~RampDrawing();
    RampDrawing(const RampDrawing&) = delete;
    RampDrawing& operator=(const RampDrawing&) = delete;

    // The drawing the game runs (the last one made), or null.
    static RampDrawing* Main();

    // --- drawing state and tuning ---
    engine::Handle<engine::Camera> cam;
    engine::Plane _drawingPlane{engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 0)};
    engine::Vector3 _drawStartPos;
    engine::Vector3 _drawEndPos;
    engine::Handle<Ramp> CurrentRamp;
    std::vector<engine::Handle<Ramp>> _ramps;
    static inline std::vector<int> s_RampCounters{0, 0};
    float PlateformCost = 0.05f;
    float PlateformDestructionAngleThreshold = 0;
    float XBuildLimit = 0;
    std::shared_ptr<const RampSkin> Skin = RampSkin::MakeDefault();
    bool UseBoost = false;
    bool _inBoost = false;
    engine::Handle<engine::TrailRenderer> TrailPrefab;
    engine::Handle<engine::TrailRenderer> _currentTrail;
    engine::Handle<engine::AudioSource> DrawSound;
    engine::Vector2 _prevPos;
    float _drawVolume = 0;
    int _rampHapticsCpt = 0;
    bool _spawnedRampDonut = false;
    // The zone whose line is awaited, none outside the tutorial zones.
    std::optional<TutoRampLine> CurrentTutoZone;
    bool EndReached = false;
    bool _playerCrossTheLine = false;

    // --- what other parts of the game supply ---
    bool IsTutorialLevel = false;     // the level flow
    bool TutoFinished = false;        // the tutorial manager
    float EndLinePosX = 1e9f;         // the level builder
    engine::Handle<IceCube> IceBucket;          // the player's ice stack
    engine::Handle<engine::Transform> TargetPos;  // where the drawing hand aims
    engine::Handle<engine::Transform> TrailParent; // the game controller's object
    std::shared_ptr<engine::AudioMixer> Mixer;  // the sound manager's mixer

    // The drawing's state, also written on the player (its laser and
    // pointing read them there).
    bool IsDrawingPlatform = false;
    engine::Vector3 CursorPos;
    engine::Handle<CharacterController> Player;

    // --- hooks out (the game controller and interface set these) ---
    std::function<void(HapticTypes)> TriggerHaptics;
    std::function<void()> ShowNoMoreIceText;
    std::function<void()> HideNoMoreIceText;
    std::function<void(float y)> SpawnBlurryDonut;
    // A stroke passed the zone's line check, before the zone is cleared: the
    // controller puts game speed back to normal and validates the zone.
    std::function<void()> OnTutoRampValidated;

    // --- operations ---
    void UpdateRamps();
    Ramp* CreateRamp(bool isBoost, int rampLineIndex);
    void CompleteRamp(bool chain);
    void ForceCompleteRamp(bool useCapacity);
    void StartTrail(engine::Vector3 pos);
    void StopDrawSound();
    void ClearRamps();
    float GetRampLineZPosition(int rampLineIndex) const { return static_cast<float>(rampLineIndex) * 0; }
    // Removes a stroke ending at endRamp, and the trail (a failed tutorial check).
    void DestroyChainRamp(Ramp* endRamp);
    // The zone's line check of the stroke ending at CurrentRamp: a stroke
    // that traces the line calls OnTutoRampValidated and clears
    // CurrentTutoZone; any other is removed with its trail and the zone stays.
    // Returns whether it passed; false without a zone or a stroke.
    bool CheckRamp();
    // The release frame as the main loop handles it, before UpdateRamps:
    // inside a tutorial zone finish the stroke without spending, then
    // CheckRamp (and return true: a check ran); else, before the end line,
    // finish it.
    bool HandleRelease();
    // Each fixed step: culling behind `cameraRigX`, then the draw loudness.
    void PhysicsStep(float cameraRigX);
    void CullRamps(float cameraRigX);
    void UpdateDrawVolume();

    // Level start: counters, list and the end-line flash flag.
    void ResetForLevel();
    int IceCount() const;

private:
    std::optional<engine::Vector3> Project(engine::Plane plane) const;
    void ClampToSegment();
    void RebuildCurrent();
    void PlayColorFade(Ramp& ramp, bool isBoost);
    void SpendIce();
    void StopTrailEmission();
    void Haptic(HapticTypes type);
    void NoMoreIce(bool show);
    void SetDrawingPlatform(bool drawing);
    void SetCursorPos(engine::Vector3 pos);
};

}  // namespace Nivra
