#pragma once
// Turns about `axis`; with useLimits between minAngle and maxAngle degrees.
// Change the limits before the joint is enabled (or toggle it to apply).
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;
    JointKind kind() const override { return JointKind::Hinge; }
    bool useLimits = false;
    float minAngle = -45;
    float maxAngle = 45;
};

}  // namespace engine
