#include "gameplay/CameraRig.h"

#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"

namespace Nivra {

namespace {
// The rig's place on the start screen, whatever the target.
const engine::Vector3 kStartPosition{0, 19, -2.5f};
}  // namespace

CameraRig* CameraRig::Instance() { return engine::SingleInstance<CameraRig>::Get(); }

void CameraRig::Awake() { engine::SingleInstance<CameraRig>::Set(this); }

void CameraRig::OnDestroy() { engine::SingleInstance<CameraRig>::Clear(this); }

void CameraRig::GoToState(CamState state, float duration) {
    _state = state;
    if (duration <= 0) {
        if (engine::Transform* target = Target.Get())
            transform()->SetPosition(target->position() + FollowOffset);
        else
            transform()->SetPosition({0, 15, 0});
    }
}

void CameraRig::GoToStartMode(float duration) {
    if (duration <= 0) SpeedLimit = 999;
    GoToState(CamState::Start, duration);
    transform()->SetPosition(kStartPosition);
}

void CameraRig::GoToGameMode(float duration) {
    SpeedLimit = 100;
    GoToState(CamState::Game, duration);
}

void CameraRig::LateUpdate() {
    engine::Transform* target = Target.Get();
    if (!target || _state == CamState::Start) return;
    engine::Vector3 goal = target->position() + FollowOffset;
    engine::Vector3 delta = goal - transform()->position();
    float maxStep = engine::Time::unscaledDeltaTime() * SpeedLimit;
    float length = delta.Magnitude();
    if (length > maxStep && length > 0) delta = delta * (maxStep / length);
    transform()->SetPosition(transform()->position() + delta);
}

}  // namespace Nivra
