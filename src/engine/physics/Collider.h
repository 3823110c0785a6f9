#pragma once
// Base of the 3D colliders (box, sphere). An enabled collider on an active
// object is part of the 3D world: alone it is static level geometry (it may
// still be moved by its transform; the world follows at the next step or
// query); under a Rigidbody (on its object or a parent) it is one of that
// body's shapes. The layer is the object's layer. Triggers take part in
// overlap queries but bodies pass through them.
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

enum class ColliderKind3D { Box, Sphere };

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The nearest Rigidbody on this object or above it, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as its transform is now.
    virtual Bounds bounds() const = 0;
    virtual ColliderKind3D kind() const = 0;

    // The shape as an oriented box / sphere in world space as the transform is now.
    struct WorldShape {
        Vector3 center;
        Quaternion rotation;
        Vector3 halfExtents;  // box
        float radius = 0;     // sphere
    };
    virtual WorldShape worldShape() const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
    // Subclasses call this when their shape settings change.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
};

}  // namespace engine
