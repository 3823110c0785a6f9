#pragma once
// A ball joint (limb of a ragdoll): a cone limit of `swingLimit` degrees
// around `axis` and a twist limit of `twistLimit` degrees about it.
#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint&) = default;
    JointKind kind() const override { return JointKind::Character; }
    float swingLimit = 45;
    float twistLimit = 30;
};

}  // namespace engine
