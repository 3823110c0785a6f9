#pragma once
// The key poses of the character's clips, sampled by CharacterPoser. A pose
// turns each bone about the depth axis (the character is seen from the side,
// facing +x: positive angles swing a limb forward), lifts the arms sideways
// and moves the hips up or down.
#include <array>
#include <string_view>

namespace Nivra {

enum class RigBone { Hips, Spine, Head, ArmL, ArmR, LegL, LegR };
inline constexpr int kRigBoneCount = 7;

struct RigPose {
    std::array<float, kRigBoneCount> angle{};  // degrees about the depth axis
    float armsOut = 0;                          // degrees, sideways
    float hipsY = 0;                            // offset of the hips

    static RigPose Lerp(const RigPose& a, const RigPose& b, float t);
};

namespace CharacterPoses {

// The pose of `clip` at `normalizedTime` (a looping clip wraps, another one
// holds its last key); `variant` picks the dance. False for an unknown clip.
bool Sample(std::string_view clip, float normalizedTime, bool loop, int variant, RigPose& out);
// The arms of the dig overlay at `normalizedTime`.
void SampleDig(float normalizedTime, RigPose& inout);

}  // namespace CharacterPoses

}  // namespace Nivra
