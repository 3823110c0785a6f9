#pragma once
// An axis-aligned box in the object's space (rotated and scaled with it).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    // Negative sizes count as their absolute value; a zero size gives no shape.
    void SetSize(Vector2 size);

    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    Vector2 size_ = Vector2::one();
};

}  // namespace engine
