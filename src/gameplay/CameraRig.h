#pragma once
// The single camera rig: follows its target at a limited speed (world units
// per real second) and switches between modes.
//
// Temporary: until the rig's per-mode framing exists, every mode frames the
// target the same way (the rig's offset); the modes, SpeedLimit values and
// the start-mode placement already follow the level flow's calls.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/CamState.h"

namespace Nivra {

class CameraRig : public engine::Component {
public:
    static CameraRig* Instance();

    engine::Handle<engine::Transform> Target;
    float SpeedLimit = 2;
    // Where the rig sits relative to its target.
    engine::Vector3 FollowOffset{0, 15, 0};

    CamState state() const { return _state; }
    void GoToState(CamState state, float duration);
    void GoToStartMode(float duration);
    void GoToGameMode(float duration);
    void ResetSpeedFXs() {}

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    CamState _state = CamState::Start;
};

}  // namespace Nivra
