#pragma once
// Base of the 3D joints: ties the Rigidbody on the joint's object to
// `connectedBody` (none: to the world) at `anchor`, a point in the joint
// object's space. The joint is built when both bodies exist and rebuilt
// from their placement at that moment whenever either body is rebuilt.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Rigidbody;

enum class JointKind { Fixed, Hinge, Character, Configurable };

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 a);
    // Hinge axis, or the twist axis of a character joint, in the object's space.
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 a);
    bool enableCollision = false;

    virtual JointKind kind() const = 0;

    // Instantiate: point connectedBody into the copy when it named a body
    // inside the template.
    void RemapReferences(const CloneMap& map) override;

protected:
    Joint() = default;
    Joint(const Joint& other) = default;
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
    void Changed();

private:
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
};

}  // namespace engine
