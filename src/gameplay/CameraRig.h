#pragma once
// The single follow camera. It trails Target at most SpeedLimit world units
// per real second and frames it through three nested pivots: the rig's own
// object → R_Y_Rot (yaw) → R_X_Rot (pitch) → T_Z_CamDist (local z = distance)
// → the camera. Each CamState has its yaw, pitch, distance and focus offset
// (design-time values from "gameplay/CameraRig.json"); GoToState jumps to them
// or tweens there in game time, starting from the values reached so far.
//
// Pivots missing at creation are made, and the camera under the rig (there at
// creation or added before the first frame) is moved under the distance node. The speed effects are optional; a missing
// one is skipped. Main thread only.
#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "gameplay/CamState.h"
#include "gameplay/CameraValue.h"
#include "gameplay/CameraVector.h"

namespace Nivra {

class CameraRig : public engine::Component {
public:
    static constexpr const char* kContentFile = "gameplay/CameraRig.json";
    // Where the rig waits on the start screen, whatever the target.
    static constexpr engine::Vector3 kStartPosition{0, 19, -2.5f};
    // Focus without a target.
    static constexpr engine::Vector3 kNoTargetFocus{0, 15, 0};

    CameraRig() = default;
    static constexpr bool kNoCopyClone = true;

    static CameraRig* Instance();

    engine::Handle<engine::Transform> Target;
    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::ParticleSystem> SpeedFX;
    engine::Handle<engine::ParticleSystem> EndSpeedFX;
    engine::Handle<engine::ParticleSystem> VerticalSpeedFX;
    engine::Handle<engine::ParticleSystem> BoostFX;
    engine::Handle<engine::Transform> R_Y_Rot;
    engine::Handle<engine::Transform> R_X_Rot;
    engine::Handle<engine::Transform> T_Z_CamDist;
    CameraVector V_Offset;
    CameraValue V_Y_Rot;
    CameraValue V_X_Rot;
    CameraValue V_Z_CamDist;
    engine::Sequence EndSpeedFXTween;
    float _yRot = 0;
    float _xRot = 0;
    float _cameraDistance = 0;
    engine::Vector3 _targetoffset;
    float SpeedLimit = 2;
    engine::Tween _tween_XOffest, _tween_YOffest, _tween_ZOffest, _tween_YRot, _tween_XRot, _tween_ZCam;
    // Offset of every state when the content file gives none.
    engine::Vector3 FollowOffset{0, 0, 0};
    // On-screen height of the shop's panel, in pixels (0: no panel); the shop
    // screen sets it before switching to the Shop state.
    float ShopPanelScreenHeight = 0;

    // The last state asked for (the rig itself only keeps values and tweens).
    CamState state() const { return _state; }
    engine::Vector3 CurrentFocusPosition() const;

    // Fails (logged) for a state outside CamState, changing nothing.
    void GoToState(CamState state, float duration);
    void GoToStartMode(float duration);
    void GoToGameMode(float duration);
    void GoToDeathMode();
    void GoToFinishMode();
    void GoToLoopingMode();
    void GoToJumpMode();
    void GoToCollectChestMode();
    void GoToShopMode(float duration);
    void ResetSpeedFXs();

    // Loads the per-state values of a content file; false (logged) when the
    // file is missing or malformed, leaving the values as they were.
    bool LoadValues(const std::string& relativePath = kContentFile);

    // Moves the rig's camera (Camera, else the first camera under the rig)
    // under the distance node; false when there is none. Start calls it, so a
    // camera created after the rig is framed too.
    bool AttachCamera();

    // The follow step (LateUpdate), callable by tests.
    void Follow();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void EnsurePivots();
    void ApplyPivots();
    void KillStateTweens();

    CamState _state = CamState::Start;
    bool _valuesLoaded = false;
};

}  // namespace Nivra
