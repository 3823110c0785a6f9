/*
 * Poses the rig in code from the animator's state. Pose samples layer 1, blends in a running
 * transition, lets the dig of layer 2 change the result, bends the left arm towards its goal and
 * only then writes the bones. Along the way RaiseEvents compares each layer's time with that of
 * the last call and reports the clip events passed.
 */
#include "gameplay/CharacterPoser.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/scene/CloneMap.h"
#include "gameplay/CharacterAnimController.h"

namespace Nivra {

using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.2957795f;

// Brings an angle into the range above -180 up to 180: 270 becomes -90, and -180 becomes 180.
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Wrapping before a blend avoids long turns: 350 becomes -10, so halfway to 10 is 0 and not 180.
RigPose Wrapped(RigPose p) {
    for (float& a : p.angle) a = Wrap(a);
    return p;
}

int Idx(RigBone b) { return static_cast<int>(b); }

}  // namespace

void CharacterPoser::RaiseEvents(int layer, const engine::AnimatorStateInfo& info) {
    if (layer < 0 || layer >= static_cast<int>(_seen.size())) return;
    Seen& seen = _seen[static_cast<size_t>(layer)];
    if (seen.hash != info.shortNameHash) {
        // A new state only sets the starting time; events before that point are not raised.
        seen = {info.shortNameHash, info.normalizedTime};
        return;
    }
    const float before = seen.time, now = info.normalizedTime;
    seen.time = now;
    if (!(now > before)) return;
    for (const AnimEvent& e : ClipEvents) {
        if (!info.IsName(e.state)) continue;
        // In a loop the event is passed when the whole-number part changes: for an event at 0.3,
        // going from 1.2 to 1.4 compares 0.9 with 1.1. Several loops in one step still raise it
        // once.
        const bool crossed = info.loop ? std::floor(before - e.time) < std::floor(now - e.time)
                                       : before < e.time && now >= e.time;
        if (crossed)
            if (CharacterAnimController* c = Events.Get()) c->OnAnimationEvent(e.name);
    }
}

void CharacterPoser::Pose() {
    engine::Animator* a = Anim.Get();
    if (!a || !a->enabled()) return;
    const int dance = a->HasParameter("Dance") ? a->GetInteger("Dance") : 1;
    RigPose pose;
    if (a->layerCount() > 1) {
        const engine::AnimatorStateInfo cur = a->GetCurrentAnimatorStateInfo(1);
        RaiseEvents(1, cur);
        RigPose p;
        if (CharacterPoses::Sample(cur.name, cur.normalizedTime, cur.loop, dance, p)) pose = Wrapped(p);
        if (a->IsInTransition(1)) {
            const engine::AnimatorStateInfo next = a->GetNextAnimatorStateInfo(1);
            RigPose n;
            if (CharacterPoses::Sample(next.name, next.normalizedTime, next.loop, dance, n))
                pose = RigPose::Lerp(pose, Wrapped(n), a->GetTransitionProgress(1));
        }
    }
    if (a->layerCount() > 2) {
        const engine::AnimatorStateInfo dig = a->GetCurrentAnimatorStateInfo(2);
        RaiseEvents(2, dig);
        if (dig.IsName("Dig")) CharacterPoses::SampleDig(dig.normalizedTime, pose);
    }
    // The pointing arm reaches for the left-hand goal with its weight.
    const float w = a->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand);
    engine::Transform* arm = Bones[static_cast<size_t>(Idx(RigBone::ArmL))].Get();
    if (w > 0 && arm && arm->parent()) {
        const Vector3 local = arm->parent()->InverseTransformPoint(a->GetIKPosition(engine::AvatarIKGoal::LeftHand)) -
                              arm->localPosition();
        if (local.x * local.x + local.y * local.y > 1e-6f) {
            // Zero points straight down and 90 along positive x, in the space of the arm's parent.
            const float aim = std::atan2(local.x, -local.y) * kRadToDeg;
            float& angle = pose.angle[static_cast<size_t>(Idx(RigBone::ArmL))];
            // Turns the short way: from 170 to -170 is 20 degrees, so a weight of 0.5 gives 180.
            angle += Wrap(aim - angle) * w;
        }
    }
    _pose = pose;
    for (int i = 0; i < kRigBoneCount; ++i) {
        engine::Transform* bone = Bones[static_cast<size_t>(i)].Get();
        if (!bone) continue;
        float out = 0;
        if (i == Idx(RigBone::ArmL)) out = pose.armsOut;
        if (i == Idx(RigBone::ArmR)) out = -pose.armsOut;
        bone->SetLocalEulerAngles(Vector3(out, 0, pose.angle[static_cast<size_t>(i)]));
        if (i == Idx(RigBone::Hips)) {
            // Only the height is driven; x and z stay as they are.
            Vector3 p = bone->localPosition();
            bone->SetLocalPosition(Vector3(p.x, HipsHeight + pose.hipsY, p.z));
        }
    }
}

// Points a clone's poser at the clone's own animator, event receiver and bones.
void CharacterPoser::RemapReferences(const engine::CloneMap& map) {
    Anim = map.Remap(Anim);
    Events = map.Remap(Events);
    for (auto& b : Bones) b = map.Remap(b);
}

}  // namespace Nivra
