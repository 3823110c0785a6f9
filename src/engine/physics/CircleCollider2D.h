#pragma once
// A circle around the offset; the object's scale multiplies the radius by the
// larger of its x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    // Negative counts as its absolute value; zero gives a point.
    void SetRadius(float radius);

    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
