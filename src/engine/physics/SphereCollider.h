#pragma once
// A sphere around `center`; the object's scale multiplies the radius by its
// largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);

    Bounds bounds() const override;
    ColliderKind3D kind() const override { return ColliderKind3D::Sphere; }
    WorldShape worldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
