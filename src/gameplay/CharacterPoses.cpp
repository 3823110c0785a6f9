/*
 * Holds the key poses as static tables and turns a clip name and a normalized time into one
 * RigPose. Sample wraps or caps the time, then either swings between two dance poses or hands the
 * clip's keys to SampleKeys, which eases between neighbours through RigPose::Lerp. SampleDig
 * instead overwrites part of a pose that is already filled, so it has to run after Sample on the
 * same pose.
 */
#include "gameplay/CharacterPoses.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Nivra {

namespace {

// Keys of a clip must be listed by rising t, from 0 to 1, because SampleKeys stops at the first
// key that is not before the asked time.
struct Key {
    float t;
    RigPose pose;
};

// hips, spine, head, armL, armR, legL, legR; arms out; hips y
RigPose P(float hips, float spine, float head, float armL, float armR, float legL, float legR, float out = 0,
          float y = 0) {
    RigPose p;
    // The order must stay that of RigBone, whose values index this array.
    p.angle = {hips, spine, head, armL, armR, legL, legR};
    p.armsOut = out;
    p.hipsY = y;
    return p;
}

struct Clip {
    std::string_view name;
    std::vector<Key> keys;
};

const std::vector<Clip>& Clips() {
    // Apart from Roll, FinalJump and Backflip, each clip ends on the pose it starts with, so it
    // can loop without a jump. Backflip ends a full turn on, at 360 degrees, which looks the same
    // as 0.
    static const std::vector<Clip> clips = {
        {"Idle", {{0, P(0, 0, 0, 6, -6, 0, 0, 8)}, {0.5f, P(0, -3, 3, 10, -10, 0, 0, 10, -0.02f)}, {1, P(0, 0, 0, 6, -6, 0, 0, 8)}}},
        {"Idle 2", {{0, P(0, 0, 0, 10, -10, 4, -4, 10)}, {0.5f, P(0, 4, -8, 30, -30, 4, -4, 20)}, {1, P(0, 0, 0, 10, -10, 4, -4, 10)}}},
        {"Idle 3", {{0, P(0, 0, 0, 170, -6, 0, 0, 10)}, {0.5f, P(0, 4, 6, 150, -6, 0, 0, 20)}, {1, P(0, 0, 0, 170, -6, 0, 0, 10)}}},
        {"Running",
         {{0, P(0, -14, 6, -40, 40, 38, -32, 8, 0)},
          {0.25f, P(0, -16, 6, 0, 0, 0, 0, 8, 0.08f)},
          {0.5f, P(0, -14, 6, 40, -40, -32, 38, 8, 0)},
          {0.75f, P(0, -16, 6, 0, 0, 0, 0, 8, 0.08f)},
          {1, P(0, -14, 6, -40, 40, 38, -32, 8, 0)}}},
        {"FinalRun",
         {{0, P(0, -20, 8, -55, 55, 45, -40, 10, 0)},
          {0.5f, P(0, -20, 8, 55, -55, -40, 45, 10, 0.1f)},
          {1, P(0, -20, 8, -55, 55, 45, -40, 10, 0)}}},
        {"Walking",
         {{0, P(0, -6, 2, -20, 20, 20, -18, 6)},
          {0.5f, P(0, -6, 2, 20, -20, -18, 20, 6, 0.03f)},
          {1, P(0, -6, 2, -20, 20, 20, -18, 6)}}},
        {"Sliding", {{0, P(0, 18, -10, -60, -70, 70, 20, 35, -0.25f)}, {0.5f, P(0, 20, -10, -64, -74, 72, 22, 40, -0.27f)}, {1, P(0, 18, -10, -60, -70, 70, 20, 35, -0.25f)}}},
        {"Falling",
         {{0, P(0, 6, -10, 150, 130, 25, -20, 40)},
          {0.5f, P(0, 4, -6, 120, 160, -20, 30, 50)},
          {1, P(0, 6, -10, 150, 130, 25, -20, 40)}}},
        // A forward roll: the hips turn a whole way round, limbs tucked.
        {"Roll",
         {{0, P(0, -20, 0, 60, 60, 70, 70, 10, -0.2f)},
          {0.3f, P(-90, -40, -20, 90, 90, 110, 110, 10, -0.45f)},
          {0.6f, P(-220, -40, -20, 90, 90, 110, 110, 10, -0.45f)},
          {0.85f, P(-320, -25, -10, 60, 60, 80, 80, 10, -0.3f)},
          {1, P(-360, -10, 0, 0, 0, 10, -10, 8, 0)}}},
        {"Teeter",
         {{0, P(0, -25, -10, 150, 40, 10, -10, 60)},
          {0.5f, P(0, -30, -10, 40, 150, 10, -10, 60)},
          {1, P(0, -25, -10, 150, 40, 10, -10, 60)}}},
        {"FinalJump", {{0, P(0, 10, -10, 160, 160, -30, 20, 30)}, {1, P(0, 10, -10, 170, 170, 40, -40, 40)}}},
        {"Backflip",
         {{0, P(0, 0, 0, 160, 160, 0, 0, 20)},
          {0.5f, P(180, -30, -20, 90, 90, 110, 110, 20, 0.2f)},
          {1, P(360, 0, 0, 160, 160, 0, 0, 20)}}},
    };
    return clips;
}

// Six dances, each two keys the clip swings between.
const std::array<std::array<RigPose, 2>, 6>& Dances() {
    static const std::array<std::array<RigPose, 2>, 6> d = {{
        {P(0, 8, 10, 160, 20, 10, -10, 30, 0), P(0, -8, -10, 20, 160, -10, 10, 30, 0.06f)},
        {P(0, 0, 0, 170, 170, 0, 0, 60, 0.1f), P(0, 0, 0, 120, 120, 20, -20, 70, -0.05f)},
        {P(10, 10, 10, -30, 30, 30, -10, 10, 0), P(-10, -10, -10, 30, -30, -10, 30, 10, 0)},
        {P(0, -20, 0, 90, 90, 0, 0, 80, -0.1f), P(0, 20, 0, 90, 90, 0, 0, 80, 0)},
        {P(0, 0, 15, 140, -20, 40, 0, 20, 0), P(0, 0, -15, -20, 140, 0, 40, 20, 0)},
        {P(0, 5, 0, 60, -60, 0, 0, 90, 0.12f), P(0, -5, 0, -60, 60, 0, 0, 90, 0)},
    }};
    return d;
}

RigPose SampleKeys(const std::vector<Key>& keys, float t) {
    // Needs at least one key. Example: Running at 0.1 lies between the keys at 0 and 0.25, so u is
    // 0.4, eased to 0.352, and the left arm goes from -40 towards 0 as far as about -25.9.
    if (t <= keys.front().t) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].t) {
            const float span = keys[i].t - keys[i - 1].t;
            const float u = span > 0 ? (t - keys[i - 1].t) / span : 1;
            // Smooth in and out between keys.
            return RigPose::Lerp(keys[i - 1].pose, keys[i].pose, u * u * (3 - 2 * u));
        }
    return keys.back().pose;
}

}  // namespace

// Angles are blended as plain numbers, not by the shortest arc. Roll relies on this to keep
// turning from -320 to -360 instead of unwinding.
RigPose RigPose::Lerp(const RigPose& a, const RigPose& b, float t) {
    RigPose r;
    for (int i = 0; i < kRigBoneCount; ++i) r.angle[i] = a.angle[i] + (b.angle[i] - a.angle[i]) * t;
    r.armsOut = a.armsOut + (b.armsOut - a.armsOut) * t;
    r.hipsY = a.hipsY + (b.hipsY - a.hipsY) * t;
    return r;
}

namespace CharacterPoses {

bool Sample(std::string_view clip, float normalizedTime, bool loop, int variant, RigPose& out) {
    float t = normalizedTime;
    // Taking the floor away wraps negative times too: 2.3 becomes 0.3 and -0.25 becomes 0.75.
    if (loop) t -= std::floor(t);
    else if (t > 1) t = 1;
    if (t < 0) t = 0;
    if (clip == "Dance") {
        // Variants count from 1; 0 plays the first dance and 9 the sixth.
        const auto& d = Dances()[static_cast<size_t>(std::clamp(variant, 1, 6) - 1)];
        // The cosine takes u from 0 to 1 at half time and back to 0, so two keys make a seamless
        // loop.
        const float u = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
        out = RigPose::Lerp(d[0], d[1], u);
        return true;
    }
    for (const Clip& c : Clips())
        if (c.name == clip) {
            out = SampleKeys(c.keys, t);
            return true;
        }
    // The caller's pose is left untouched here.
    return false;
}

void SampleDig(float normalizedTime, RigPose& inout) {
    const float t = normalizedTime - std::floor(normalizedTime);
    // Both axes high, then swung down into the ice.
    const float swing = t < 0.5f ? t / 0.5f : (1 - t) / 0.5f;
    // The angles are replaced, not blended; head, legs and hips keep their values. At t 0.25 swing
    // is 0.5, giving 95, 90 and -17.5 degrees. The lowest point, at t 0.5, is also where
    // CharacterPoser's default ClipEvents place the Dig event.
    inout.angle[static_cast<int>(RigBone::ArmL)] = 160 - 130 * swing;
    inout.angle[static_cast<int>(RigBone::ArmR)] = 150 - 120 * swing;
    inout.angle[static_cast<int>(RigBone::Spine)] = -10 - 15 * swing;
}

}  // namespace CharacterPoses

}  // namespace Nivra
