#pragma once
// Welds the two bodies in their relative placement.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
    JointKind kind() const override { return JointKind::Fixed; }
};

}  // namespace engine
