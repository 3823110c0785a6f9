#pragma once
// A box of `size` around `center`, both in the object's space (so it turns
// and scales with the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

    Bounds bounds() const override;
    ColliderKind3D kind() const override { return ColliderKind3D::Box; }
    WorldShape worldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
