/*
 * Stores per-axis motions and limits, and passes changes to Joint::Changed. Setting a motion to
 * its current value stops early and so causes no rebuild.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace engine {

void ConfigurableJoint::SetLinear(int axis, ConfigurableJointMotion m) {
    if (linear_[axis] == m) return;
    linear_[axis] = m;
    Changed();
}

void ConfigurableJoint::SetAngular(int axis, ConfigurableJointMotion m) {
    if (angular_[axis] == m) return;
    angular_[axis] = m;
    Changed();
}

void ConfigurableJoint::SetLinearLimit(float units) {
    // NaN or infinity becomes 0, and -2.5 becomes 2.5.
    linearLimit_ = std::isfinite(units) ? std::fabs(units) : 0;
    Changed();
}

void ConfigurableJoint::SetAngularLimit(float degrees) {
    angularLimit_ = std::isfinite(degrees) ? std::fabs(degrees) : 0;
    Changed();
}

}  // namespace engine
