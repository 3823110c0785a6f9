/*
 * Keeps the current framing in plain fields (_yRot, _xRot, _cameraDistance, _targetoffset) that
 * mode changes write and the follow step reads. A mode method adjusts the speed limit or effects
 * where needed and calls GoToState, which sets the fields at once or starts six tweens on them.
 * Follow then moves the rig toward its focus and copies the fields to the pivots. Values are
 * loaded before the pivots are made, because attaching a camera depends on whether loading
 * succeeded.
 */
#include "gameplay/CameraRig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"

namespace Nivra {

namespace {

// Indexed by the numeric value of CamState: LoadValues casts the index back to the enum, so both
// orders must match or values land under the wrong state.
constexpr const char* kStateNames[] = {"Start", "Game", "Death", "Finish", "Jump", "Looping", "CollectingChest", "Shop"};
constexpr float kStateSwitchSeconds = 1;
// Speed limits the modes set, world units per real second.
constexpr float kInstantStartSpeed = 999;
constexpr float kGameSpeed = 100;
constexpr float kFinishSpeed = 100000;

// Throws with the full key path, such as "States.Shop.Yaw is not a number"; LoadValues catches it
// and logs it with the file name.
float Number(const nlohmann::json& o, const char* key, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) throw std::invalid_argument(where + "." + key + " is not a number");
    return it->get<float>();
}

engine::Vector3 Vector(const nlohmann::json& o, const char* key, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        throw std::invalid_argument(where + "." + key + " is not three numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

CameraRig* CameraRig::Instance() { return engine::SingleInstance<CameraRig>::Get(); }

void CameraRig::Awake() {
    engine::SingleInstance<CameraRig>::Set(this);
    LoadValues();
    EnsurePivots();
    // Without loaded values, all states share FollowOffset and the distance node's z. This must
    // come after EnsurePivots, which may have taken that z from the camera.
    if (!_valuesLoaded) {
        V_Offset = CameraVector::All(FollowOffset);
        if (engine::Transform* dist = T_Z_CamDist.Get()) V_Z_CamDist = CameraValue::All(dist->localPosition().z);
    }
}

void CameraRig::Start() {
    // A camera made after the rig (or handed over later) is taken in now.
    if (!AttachCamera()) engine::Log::Warning("CameraRig> no camera to move: the rig frames nothing");
    // A sequence that is already active is kept, not replaced.
    if (!EndSpeedFXTween.IsActive()) EndSpeedFXTween = engine::TweenManager::Main().NewSequence(this, Life());
}

void CameraRig::OnDestroy() {
    // The tweens write through pointers into this object, so they are stopped before it goes away.
    KillStateTweens();
    engine::SingleInstance<CameraRig>::Clear(this);
}

bool CameraRig::LoadValues(const std::string& relativePath) {
    std::optional<std::string> path = engine::Application::ContentFile(relativePath);
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("CameraRig> no camera values in " + relativePath + ": every state keeps the rig's framing");
        return false;
    }
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::invalid_argument("the root is not an object");
        auto states = doc.find("States");
        if (states == doc.end() || !states->is_object()) throw std::invalid_argument("States is not an object");
        // Everything is parsed into locals first and copied to the members only after the last
        // check. An error in the eighth state therefore cannot leave the first seven changed.
        CameraVector offset;
        CameraValue yaw, pitch, distance;
        for (int i = 0; i < 8; ++i) {
            const std::string where = std::string("States.") + kStateNames[i];
            auto s = states->find(kStateNames[i]);
            if (s == states->end() || !s->is_object()) throw std::invalid_argument(where + " is missing");
            const auto state = static_cast<CamState>(i);
            offset[state] = Vector(*s, "Offset", where);
            yaw[state] = Number(*s, "Yaw", where);
            pitch[state] = Number(*s, "Pitch", where);
            distance[state] = Number(*s, "Distance", where);
        }
        // The file may omit SpeedLimit, which then keeps its present value; if it is there but not
        // a number, the whole load fails.
        float speed = SpeedLimit;
        if (doc.contains("SpeedLimit")) speed = Number(doc, "SpeedLimit", "(root)");
        V_Offset = offset;
        V_Y_Rot = yaw;
        V_X_Rot = pitch;
        V_Z_CamDist = distance;
        SpeedLimit = speed;
        // From here on AttachCamera no longer takes the distance from the camera's own position.
        _valuesLoaded = true;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("CameraRig> " + relativePath + ": " + e.what());
        return false;
    }
}

// Each pivot is created under the one before, so the order matters: yaw carries pitch, and pitch
// carries distance. Pivots already assigned are left as they are.
void CameraRig::EnsurePivots() {
    engine::Transform* root = transform();
    if (!R_Y_Rot) R_Y_Rot = engine::GameObject::Create("R_Y_Rot", root)->transform();
    if (!R_X_Rot) R_X_Rot = engine::GameObject::Create("R_X_Rot", R_Y_Rot.Get())->transform();
    if (!T_Z_CamDist) {
        T_Z_CamDist = engine::GameObject::Create("T_Z_CamDist", R_X_Rot.Get())->transform();
        T_Z_CamDist->SetLocalPosition(engine::Vector3(0, 0, _cameraDistance));
    }
    AttachCamera();
}

// Can be called repeatedly: a camera that is the distance node itself, or its direct child, is
// accepted without touching its pose.
bool CameraRig::AttachCamera() {
    engine::Camera* cam = Camera.Get();
    if (!cam) cam = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!cam || !T_Z_CamDist) return false;
    Camera = cam;
    engine::Transform* dist = T_Z_CamDist.Get();
    engine::Transform* camTransform = cam->transform();
    if (camTransform == dist || camTransform->parent() == dist) return true;
    // A camera placed anywhere else would never see the pivots turn: it moves
    // under the distance node, and its own distance becomes the node's unless
    // the state values already say where it sits.
    if (!_valuesLoaded) {
        _cameraDistance = camTransform->localPosition().z;
        dist->SetLocalPosition(engine::Vector3(0, 0, _cameraDistance));
    }
    camTransform->SetParent(dist, false);
    // The camera's own offset and rotation are cleared so that the pivots alone decide the view.
    camTransform->SetLocalPosition(engine::Vector3());
    camTransform->SetLocalRotation(engine::Quaternion::identity());
    return true;
}

// The target's z is dropped, so depth comes from the state offset alone: a target at (3, 20, 5)
// with offset (0, 2, -1) gives (3, 22, -1). Without a target the offset is not applied.
engine::Vector3 CameraRig::CurrentFocusPosition() const {
    if (const engine::Transform* target = Target.Get()) {
        engine::Vector3 p = target->position();
        return engine::Vector3(p.x, p.y, 0) + _targetoffset;
    }
    return kNoTargetFocus;
}

void CameraRig::KillStateTweens() {
    for (engine::Tween* t : {&_tween_XOffest, &_tween_YOffest, &_tween_ZOffest, &_tween_YRot, &_tween_XRot, &_tween_ZCam})
        if (t->IsActive()) t->Kill();
}

void CameraRig::GoToState(CamState state, float duration) {
    engine::Vector3 offset;
    float yaw, pitch, distance;
    // All four settings are read before anything is touched. An invalid state throws at the first
    // lookup, while the old tweens are still running and _state is unchanged.
    try {
        offset = V_Offset[state];
        yaw = V_Y_Rot[state];
        pitch = V_X_Rot[state];
        distance = V_Z_CamDist[state];
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("CameraRig> GoToState: ") + e.what());
        return;
    }
    // Old tweens must stop first, or they would write the same fields as the new ones.
    KillStateTweens();
    _state = state;
    if (engine::Camera* cam = Camera.Get()) {
        engine::Rect viewport(0, 0, 1, 1);
        const float screenHeight = static_cast<float>(engine::Screen::height());
        // The shop view leaves room for the panel: 600 pixels on a 2000 pixel screen give a share
        // of 0.3, so the viewport starts at 0.3 and is 0.7 high. The cap at 1 keeps the height
        // from going negative when the panel is taller than the screen. Other states restore the
        // full viewport.
        if (state == CamState::Shop && ShopPanelScreenHeight > 0 && screenHeight > 0) {
            const float share = std::min(1.0f, ShopPanelScreenHeight / screenHeight);
            viewport = engine::Rect(0, share, 1, 1 - share);
        }
        cam->rect = viewport;
    }
    // An instant switch places the rig at its focus directly, without regard to SpeedLimit.
    if (duration <= 0) {
        _cameraDistance = distance;
        _yRot = yaw;
        _xRot = pitch;
        _targetoffset = offset;
        transform()->SetPosition(CurrentFocusPosition());
        ApplyPivots();
        return;
    }
    auto& tweens = engine::TweenManager::Main();
    // Tweens change only the fields; Follow brings them to the pivots. The field pointer is
    // captured by value because the callbacks outlive this call.
    auto tween = [&](float* field, float to) {
        return tweens.To<float>([field] { return *field; }, [field](float v) { *field = v; }, to, duration, this,
                                Life());
    };
    _tween_XOffest = tween(&_targetoffset.x, offset.x);
    _tween_YOffest = tween(&_targetoffset.y, offset.y);
    _tween_ZOffest = tween(&_targetoffset.z, offset.z);
    _tween_YRot = tween(&_yRot, yaw);
    _tween_XRot = tween(&_xRot, pitch);
    _tween_ZCam = tween(&_cameraDistance, distance);
}

void CameraRig::GoToStartMode(float duration) {
    if (duration <= 0) SpeedLimit = kInstantStartSpeed;
    GoToState(CamState::Start, duration);
    // Comes after GoToState, whose instant path would otherwise overwrite this position with the
    // focus.
    transform()->SetPosition(kStartPosition);
}

void CameraRig::GoToGameMode(float duration) {
    SpeedLimit = kGameSpeed;
    GoToState(CamState::Game, duration);
}

void CameraRig::GoToDeathMode() { GoToState(CamState::Death, kStateSwitchSeconds); }

void CameraRig::GoToFinishMode() {
    // Such a high limit lets the rig close practically any gap within one frame.
    SpeedLimit = kFinishSpeed;
    GoToState(CamState::Finish, kStateSwitchSeconds);
    if (engine::ParticleSystem* fx = EndSpeedFX.Get()) fx->Play();
}

void CameraRig::GoToLoopingMode() { GoToState(CamState::Looping, kStateSwitchSeconds); }

void CameraRig::GoToJumpMode() {
    GoToState(CamState::Jump, kStateSwitchSeconds);
    // Brings the limit back down after finish mode, whose effect is stopped below.
    SpeedLimit = kGameSpeed;
    if (engine::ParticleSystem* fx = EndSpeedFX.Get()) fx->Stop();
}

void CameraRig::GoToCollectChestMode() {
    GoToState(CamState::CollectingChest, kStateSwitchSeconds);
    if (engine::ParticleSystem* fx = VerticalSpeedFX.Get()) fx->Stop();
}

void CameraRig::GoToShopMode(float duration) { GoToState(CamState::Shop, duration); }

void CameraRig::ResetSpeedFXs() {
    if (engine::ParticleSystem* fx = EndSpeedFX.Get()) fx->Stop();
    if (engine::ParticleSystem* fx = VerticalSpeedFX.Get()) fx->Stop();
}

// Yaw and pitch sit on separate nodes, so changing one angle never disturbs the other.
void CameraRig::ApplyPivots() {
    if (engine::Transform* yaw = R_Y_Rot.Get()) yaw->SetLocalEulerAngles(engine::Vector3(0, _yRot, 0));
    if (engine::Transform* pitch = R_X_Rot.Get()) pitch->SetLocalEulerAngles(engine::Vector3(_xRot, 0, 0));
    if (engine::Transform* dist = T_Z_CamDist.Get()) dist->SetLocalPosition(engine::Vector3(0, 0, _cameraDistance));
}

void CameraRig::Follow() {
    // Without a target the whole step is skipped, pivots included.
    if (!Target) return;
    engine::Vector3 delta = CurrentFocusPosition() - transform()->position();
    // Unscaled time keeps the follow speed independent of the game's time scale. At a limit of 100
    // and a frame of 0.02 s the step is at most 2, so a gap of 5 is scaled by 0.4.
    const float maxStep = engine::Time::unscaledDeltaTime() * SpeedLimit;
    const float length = delta.Magnitude();
    if (length > maxStep) delta = length > 0 ? delta * (maxStep / length) : engine::Vector3();
    transform()->SetPosition(transform()->position() + delta);
    ApplyPivots();
}

void CameraRig::LateUpdate() { Follow(); }

}  // namespace Nivra
