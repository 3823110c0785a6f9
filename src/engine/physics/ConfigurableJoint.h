#pragma once
// A joint whose six degrees of freedom are set one by one: each linear axis
// (x, y, z of the joint frame, x along `axis`) and each angular axis is
// locked, limited or free. Limited linear axes may move `linearLimit` units
// either way from where the bodies were when the joint was built; limited
// angular axes turn up to `angularLimit` degrees either way (the y axis at
// most 90). Changing a motion or a limit rebuilds the joint.
#include "engine/physics/Rigidbody.h"  // before Joint.h, whose inline members use it
#include "engine/physics/Joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

class ConfigurableJoint : public Joint {
public:
    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint&) = default;
    JointKind kind() const override { return JointKind::Configurable; }

    ConfigurableJointMotion xMotion() const { return linear_[0]; }
    ConfigurableJointMotion yMotion() const { return linear_[1]; }
    ConfigurableJointMotion zMotion() const { return linear_[2]; }
    void SetXMotion(ConfigurableJointMotion m) { SetLinear(0, m); }
    void SetYMotion(ConfigurableJointMotion m) { SetLinear(1, m); }
    void SetZMotion(ConfigurableJointMotion m) { SetLinear(2, m); }

    ConfigurableJointMotion angularXMotion() const { return angular_[0]; }
    ConfigurableJointMotion angularYMotion() const { return angular_[1]; }
    ConfigurableJointMotion angularZMotion() const { return angular_[2]; }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetAngular(0, m); }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetAngular(1, m); }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetAngular(2, m); }

    float linearLimit() const { return linearLimit_; }
    // Negative values count as their absolute value.
    void SetLinearLimit(float units);
    float angularLimit() const { return angularLimit_; }
    void SetAngularLimit(float degrees);

private:
    void SetLinear(int axis, ConfigurableJointMotion m);
    void SetAngular(int axis, ConfigurableJointMotion m);

    ConfigurableJointMotion linear_[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free};
    ConfigurableJointMotion angular_[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free};
    float linearLimit_ = 0;
    float angularLimit_ = 0;
};

}  // namespace engine
