/*
 * Turns pointer input into chains of Ramp segments and spends ice on them. UpdateRamps starts a
 * segment on a press, stretches it while the button is held and, each time it reaches full length,
 * completes it and links a fresh one. CurrentRamp marks the stroke in progress, and _drawStartPos
 * and _drawEndPos are the working points from which segments are created and rebuilt. PhysicsStep
 * removes segments left behind the camera and follows pointer speed with the drawing volume.
 */
#include "gameplay/RampDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/CharacterController.h"
#include "gameplay/HapticPresets.h"
#include "gameplay/IceCube.h"

namespace Nivra {

using engine::Vector2;
using engine::Vector3;

namespace {
RampDrawing*& MainSlot() {
    static RampDrawing* main = nullptr;
    return main;
}
}  // namespace

// The newest instance becomes Main and the source of segment dimensions; the destructor withdraws
// both only if they still point to itself. The hooks set here are defaults that may be replaced or
// emptied.
RampDrawing::RampDrawing() {
    MainSlot() = this;
    RampDimensions::Use(this);
    TriggerHaptics = [](HapticTypes type) { HapticPresets::Play(type); };
    ShowNoMoreIceText = [] { engine::Log::Info("RampDrawing: no more ice"); };
    HideNoMoreIceText = [] {};
    SpawnBlurryDonut = [](float y) { engine::Log::Info("RampDrawing: end line reached at y " + std::to_string(y)); };
}

RampDrawing::~RampDrawing() {
    if (MainSlot() == this) MainSlot() = nullptr;
    RampDimensions::Forget(this);
}

RampDrawing* RampDrawing::Main() { return MainSlot(); }

int RampDrawing::IceCount() const {
    const IceCube* ice = IceBucket.Get();
    return ice ? ice->PlateformCapacity() : 0;
}

// Only forgets the segments, unlike ClearRamps, which destroys them. Clearing the donut flag lets
// the end line effect fire once more.
void RampDrawing::ResetForLevel() {
    s_RampCounters = {0, 0};
    _ramps.clear();
    _spawnedRampDonut = false;
}

std::optional<Vector3> RampDrawing::Project(engine::Plane plane) const {
    const engine::Camera* camera = cam.Get();
    if (!camera) return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

void RampDrawing::SetDrawingPlatform(bool drawing) {
    IsDrawingPlatform = drawing;
    if (CharacterController* player = Player.Get()) player->IsDrawingPlatform = drawing;
}

void RampDrawing::SetCursorPos(Vector3 pos) {
    CursorPos = pos;
    if (CharacterController* player = Player.Get()) player->CursorPos = pos;
}

void RampDrawing::Haptic(HapticTypes type) {
    if (TriggerHaptics) TriggerHaptics(type);
}

void RampDrawing::NoMoreIce(bool show) {
    if (show && ShowNoMoreIceText) ShowNoMoreIceText();
    if (!show && HideNoMoreIceText) HideNoMoreIceText();
}

void RampDrawing::SpendIce() {
    if (IceCube* ice = IceBucket.Get()) ice->ConsumePlatform();
}

void RampDrawing::StopTrailEmission() {
    if (engine::TrailRenderer* trail = _currentTrail.Get()) trail->emitting = false;
}

// With PlateformLength 1, a start at (0,0) and an end at (3,4), the length is 5 and the end is
// pulled back to (0.6, 0.8).
void RampDrawing::ClampToSegment() {
    const Vector3 along = _drawEndPos - _drawStartPos;
    const float length = along.Magnitude();
    // Only ever normalised when longer than a segment, so never a zero vector.
    if (length > PlateformLength) _drawEndPos = _drawStartPos + along / length * PlateformLength;
}

// The previous segment's end normal depends on where this one now points, so it is rebuilt too,
// after the new points are set. The shared build buffers may then hold the previous segment's
// shape.
void RampDrawing::RebuildCurrent() {
    Ramp* ramp = CurrentRamp.Get();
    if (!ramp) return;
    ramp->StartPos = _drawStartPos;
    ramp->EndPos = _drawEndPos;
    ramp->Refresh();
    if (Ramp* prev = ramp->PreviousRamp.Get()) prev->Refresh();
}

void RampDrawing::UpdateRamps() {
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    const bool drawing = static_cast<bool>(CurrentRamp);
    const bool inZone = CurrentTutoZone.has_value();
    const bool tutoZoneHere = IsTutorialLevel && inZone;

    if (down && !drawing) {
        // A press on the interface is the interface's: it never starts a ramp.
        if (engine::ui::EventSystem::IsPointerOverUI()) return;
        if (IsTutorialLevel && !inZone && !TutoFinished) return;
        if (IceCount() <= 0 && !_inBoost) {
            NoMoreIce(true);
            return;
        }
        std::optional<Vector3> point = Project(_drawingPlane);
        if (!point) return;
        _drawStartPos = _drawEndPos = *point;
        if (point->x > EndLinePosX) return;
        if (tutoZoneHere) {
            const Vector3 p0 = CurrentTutoZone->P0;
            const float dist = Vector3::Distance(p0, _drawStartPos);
            // Scaling the offset from P0 by kTutoSnapDistance / dist keeps its direction and puts
            // the start exactly at the snap distance.
            if (dist > kTutoSnapDistance && dist < kTutoSnapMaxDistance)
                _drawStartPos = p0 + (_drawStartPos - p0) * (kTutoSnapDistance / dist);
        }
        // Each press shifts the depth so that overlapping strokes differ, and fmod keeps the
        // offset bounded. It is static, so an older segment rebuilt later takes the current value.
        Ramp::ZOffset = std::fmod(Ramp::ZOffset + kZOffsetStep, kZOffsetWrap);
        _rampHapticsCpt = 0;
        CurrentRamp = CreateRamp(UseBoost && _inBoost, 0);
        SetCursorPos(_drawEndPos);
        SetDrawingPlatform(true);
        StartTrail(_drawStartPos);
        return;
    }

    if (held && drawing) {
        if (std::optional<Vector3> point = Project(_drawingPlane)) {
            _drawEndPos = *point;
            if (tutoZoneHere && point->x < CurrentTutoZone->P0.x) return;
            if (point->x > EndLinePosX) {
                _drawEndPos = Vector3(EndLinePosX, _drawStartPos.y, point->z);
                if (!_spawnedRampDonut) {
                    if (SpawnBlurryDonut) SpawnBlurryDonut(_drawStartPos.y);
                    _spawnedRampDonut = true;
                }
                return;
            }
            // Must be measured before clamping: afterwards the length is at most PlateformLength
            // and the segment would not count as full.
            const bool full = (_drawEndPos - _drawStartPos).Magnitude() > PlateformLength;
            ClampToSegment();
            RebuildCurrent();
            if (full) {
                if (IceCount() > 0 || _inBoost) {
                    // One call completes at most one segment. After a fast pointer move the next
                    // segment starts at the clamped end, and the chain catches up over the
                    // following calls.
                    CompleteRamp(true);
                } else {
                    CompleteRamp(false);
                    SetDrawingPlatform(false);
                    _drawStartPos = _drawEndPos;
                    NoMoreIce(true);
                    StopTrailEmission();
                }
            }
            if (engine::Transform* target = TargetPos.Get()) target->SetPosition(_drawEndPos);
        }
        // The trail has its own plane and follows the pointer itself, not the clamped segment end.
        if (std::optional<Vector3> trailPoint = Project(engine::Plane(Vector3(0, 0, 1), Vector3(0, 0, kTrailPlaneZ))))
            if (engine::TrailRenderer* trail = _currentTrail.Get()) trail->transform()->SetPosition(*trailPoint);
        SetCursorPos(_drawEndPos);
        return;
    }

    if (!held && drawing) {
        CompleteRamp(false);
        SetDrawingPlatform(false);
        StopTrailEmission();
        return;
    }

    // Reached only with no segment in progress, so the message from a refused press or a stroke
    // that ran dry stays until the button is released.
    if (engine::Input::GetMouseButtonUp(0)) NoMoreIce(false);
}

Ramp* RampDrawing::CreateRamp(bool isBoost, int rampLineIndex) {
    if (rampLineIndex < 0) {
        engine::Log::Warning("RampDrawing: ramp line " + std::to_string(rampLineIndex) + " taken as 0");
        rampLineIndex = 0;
    }
    if (!CurrentTutoZone && rampLineIndex == 0 && (!_inBoost || _playerCrossTheLine)) SpendIce();

    engine::GameObject* go = engine::GameObject::Create("Ramp");
    go->transform()->SetPosition(Vector3(0, 0, GetRampLineZPosition(rampLineIndex)));
    Ramp* ramp = go->AddComponent<Ramp>();
    if (rampLineIndex >= static_cast<int>(s_RampCounters.size())) s_RampCounters.resize(rampLineIndex + 1, 0);
    // Raised before Init, which builds the object's name from it: the first segment after a reset
    // is Ramp_1.
    s_RampCounters[rampLineIndex] += 1;
    ramp->StartPos = ramp->EndPos = _drawStartPos;
    ramp->Init(Skin, rampLineIndex, isBoost, false, true, false, false);
    PlayColorFade(*ramp, isBoost);
    _ramps.emplace_back(ramp);
    return ramp;
}

void RampDrawing::PlayColorFade(Ramp& ramp, bool isBoost) {
    engine::MeshRenderer* renderer = ramp.MeshRenderer.Get();
    if (!renderer) return;
    const engine::Color start = Skin ? Skin->StartColor : engine::Color::clear();
    const engine::Color complete = Skin ? Skin->CompleteColor : engine::Color::clear();
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", start);
    block.SetColor("_AddColor", engine::Color::white());
    if (isBoost) block.SetFloat("_isBoost", 1);
    renderer->SetPropertyBlock(block);

    engine::Handle<engine::MeshRenderer> target(renderer);
    // Reads the block back before changing one colour, so the two tweens running side by side keep
    // each other's value and the _isBoost flag. The handle makes a late call harmless once the
    // renderer is gone.
    auto write = [target](const char* name, engine::Color c) {
        if (engine::MeshRenderer* r = target.Get()) {
            engine::MaterialPropertyBlock b;
            r->GetPropertyBlock(b);
            b.SetColor(name, c);
            r->SetPropertyBlock(b);
        }
    };
    auto& tweens = engine::TweenManager::Main();
    tweens.Value(0, 1, kColorFadeSeconds,
                 [write, start, complete](float t) { write("_Color", engine::Color::LerpUnclamped(start, complete, t)); },
                 ramp.gameObject(), ramp.Life())
        .SetUpdate(true);
    tweens.Value(1, 0, kFlashFadeSeconds, [write](float t) { write("_AddColor", engine::Color::white() * t); },
                 ramp.gameObject(), ramp.Life())
        .SetUpdate(true);
}

void RampDrawing::CompleteRamp(bool chain) {
    // The first segment of a stroke gives a haptic tick, then every kHapticEvery-th after it.
    if (_rampHapticsCpt % kHapticEvery == 0) Haptic(HapticTypes::SelectionChange);
    _rampHapticsCpt += 1;

    if ((_drawEndPos - _drawStartPos).Magnitude() > PlateformLength) {
        ClampToSegment();
        RebuildCurrent();
    }

    Ramp* old = CurrentRamp.Get();
    if (chain && old) {
        // CreateRamp places the new segment at _drawStartPos, so the start moves first. The old
        // end is final by now, which lets UVEnd carry the texture on, and a boost segment passes
        // its boost along the chain.
        _drawStartPos = _drawEndPos;
        Ramp* fresh = CreateRamp((UseBoost && _inBoost) || old->IsBoostRamp, 0);
        fresh->UVStart = old->UVEnd();
        old->NextRamp = fresh;
        fresh->PreviousRamp = old;
        CurrentRamp = fresh;
    } else if (!CurrentTutoZone) {
        CurrentRamp = nullptr;
    }
    // Comes after linking, so a segment with a successor gets no edge decorations at the joint.
    if (old) old->SpawnSprinkles();
}

// Walks from the start to the end in steps of at most PlateformLength. A distance of 2.5 with
// length 1 leaves 1.5, then 0.5, then 0, so three passes; kMaxReleasePasses bounds the loop, and
// running out of ice ends it early when capacity counts.
void RampDrawing::ForceCompleteRamp(bool useCapacity) {
    const Vector3 target = _drawEndPos;
    Vector3 walk = _drawStartPos;
    Vector3 remaining = target - walk;
    if (remaining.SqrMagnitude() > kDoneSqrLength) {
        for (int pass = 0; pass < kMaxReleasePasses; ++pass) {
            if (useCapacity && IceCount() <= 0) break;
            Ramp* current = CurrentRamp.Get();
            if (remaining.Magnitude() < PlateformLength && current && EndReached) {
                Ramp* extra = CreateRamp(UseBoost && _inBoost, 0);
                extra->StartPos = _drawStartPos;
                extra->EndPos = target;
                current->NextRamp = extra;
                extra->PreviousRamp = current;
                extra->UVStart = current->UVEnd();
                // Points, links and UVStart all feed the mesh, so the rebuild comes last.
                extra->Refresh();
            } else {
                CompleteRamp(false);
            }
            walk = Vector3::MoveTowards(walk, target, PlateformLength);
            remaining = target - walk;
            if (useCapacity && !_inBoost) SpendIce();
            if (remaining.SqrMagnitude() <= kDoneSqrLength) break;
        }
    }
    SetDrawingPlatform(false);
}

bool RampDrawing::HandleRelease() {
    if (!engine::Input::GetMouseButtonUp(0)) return false;
    if (CurrentTutoZone && CurrentRamp) {
        ForceCompleteRamp(false);
        CheckRamp();
        return true;
    }
    if (!EndReached && CurrentRamp) ForceCompleteRamp(true);
    return false;
}

// The hook runs while the zone is still set, so listeners can read it. A failed attempt destroys
// the stroke but keeps the zone, leaving it open for another try.
bool RampDrawing::CheckRamp() {
    Ramp* last = CurrentRamp.Get();
    if (!CurrentTutoZone || !last) return false;
    if (TutoRampValidation::IsTutoRampValid(last, *CurrentTutoZone)) {
        if (OnTutoRampValidated) OnTutoRampValidated();
        CurrentTutoZone.reset();
        return true;
    }
    DestroyChainRamp(last);
    return false;
}

// The old trail object stays for kTrailFadeSeconds so its line can fade, while _currentTrail moves
// on to the new copy or to none.
void RampDrawing::StartTrail(Vector3 pos) {
    if (engine::TrailRenderer* old = _currentTrail.Get()) {
        engine::Handle<engine::GameObject> oldObject(old->gameObject());
        engine::DelayedCalls::Main().Call(kTrailFadeSeconds, [oldObject] { engine::Object::Destroy(oldObject.Get()); },
                                          true);
    }
    _currentTrail = nullptr;
    const engine::TrailRenderer* prefab = TrailPrefab.Get();
    if (!prefab) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(prefab->gameObject(), pos,
                                                               engine::Quaternion::identity(), TrailParent.Get());
    if (!copy) return;
    copy->SetActive(true);
    engine::TrailRenderer* trail = copy->GetComponent<engine::TrailRenderer>();
    if (trail) trail->emitting = true;
    _currentTrail = trail;
}

void RampDrawing::StopDrawSound() {
    engine::AudioSource* sound = DrawSound.Get();
    if (!sound) return;
    // Ends any earlier fade first, so two tweens never drive the same volume; the source stops
    // only when the fade completes.
    engine::DOKill(sound);
    engine::Handle<engine::AudioSource> handle(sound);
    engine::DOFade(sound, 0.0f, kStopDrawSoundSeconds).SetUpdate(true).OnComplete([handle] {
        if (engine::AudioSource* s = handle.Get()) s->Stop();
    });
}

void RampDrawing::ClearRamps() {
    for (auto& handle : _ramps)
        if (Ramp* ramp = handle.Get()) ramp->Destroy();
    _ramps.clear();
}

void RampDrawing::DestroyChainRamp(Ramp* endRamp) {
    // Walks back along the chain; a loop in the links stops at the first repeat.
    std::vector<Ramp*> seen;
    for (Ramp* ramp = endRamp; ramp && std::find(seen.begin(), seen.end(), ramp) == seen.end();
         ramp = ramp->PreviousRamp.Get()) {
        seen.push_back(ramp);
        // Dead handles are swept out along with the segment being destroyed.
        std::erase_if(_ramps, [ramp](const engine::Handle<Ramp>& h) { return h.Get() == ramp || !h; });
        engine::Object::Destroy(ramp->gameObject());
    }
    if (engine::TrailRenderer* trail = _currentTrail.Get()) engine::Object::Destroy(trail);
}

void RampDrawing::PhysicsStep(float cameraRigX) {
    CullRamps(cameraRigX);
    UpdateDrawVolume();
}

void RampDrawing::CullRamps(float cameraRigX) {
    const Ramp* current = CurrentRamp.Get();
    std::erase_if(_ramps, [&](const engine::Handle<Ramp>& handle) {
        Ramp* ramp = handle.Get();
        if (!ramp) return true;  // already gone with its chunk or a clear
        if (ramp == current) return false;
        // Both ends are checked because a stroke may run leftwards: with the end far behind the
        // camera but the start still ahead of it, the segment is kept.
        if (cameraRigX > ramp->EndPos.x + kCullDistance && ramp->StartPos.x < cameraRigX) {
            engine::Object::Destroy(ramp->gameObject());
            return true;
        }
        return false;
    });
}

void RampDrawing::UpdateDrawVolume() {
    const float step = engine::Time::fixedDeltaTime();
    const Vector2 pointer = engine::Input::mousePosition();
    const float speed = (pointer - _prevPos).Magnitude() / static_cast<float>(engine::Screen::width());
    const float target = kDrawVolumeGain * step * speed + kDrawVolumeRest;
    // The volume approaches its target at a limited rate: at -40 with a target of -10 and a rise
    // limit of 2 for this step, it becomes -38. The next line caps it at 0.
    _drawVolume += std::clamp(target - _drawVolume, -kDrawVolumeFallPerSecond * step, kDrawVolumeRisePerSecond * step);
    _drawVolume = std::min(_drawVolume, 0.0f);
    if (Mixer) Mixer->SetFloat(kDrawVolumeParameter, _drawVolume);
    _prevPos = pointer;
}

}  // namespace Nivra
