/*
 * Forwards a joint's life cycle and setting changes to the main 3D physics world, which does the
 * building.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/CloneMap.h"

namespace engine {

// Runs for joints that were never enabled too.
Joint::~Joint() { PhysicsWorld3D::ReleaseJoint(this); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed();
}

void Joint::SetAnchor(Vector3 a) {
    anchor_ = a;
    Changed();
}

void Joint::SetAxis(Vector3 a) {
    axis_ = a;
    Changed();
}

void Joint::RemapReferences(const CloneMap& map) { connectedBody_ = map.Remap(connectedBody_); }

void Joint::Changed() {
    // While inactive, a change is only stored; OnEnable hands the joint over later.
    if (isActiveAndEnabled()) PhysicsWorld3D::Main().JointChanged(this);
}

void Joint::OnEnable() { PhysicsWorld3D::Main().EnableJoint(this); }
void Joint::OnDisable() { PhysicsWorld3D::Main().DisableJoint(this); }

}  // namespace engine
