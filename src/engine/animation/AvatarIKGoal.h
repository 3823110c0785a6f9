#pragma once
// The four limbs an animator's inverse-kinematics pass can aim.
namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

constexpr int kAvatarIKGoalCount = 4;

const char* AvatarIKGoalName(AvatarIKGoal goal);

}  // namespace engine
