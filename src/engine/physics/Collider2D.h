#pragma once
// Base of the 2D colliders (box, circle, polygon). A collider on an active
// object that is enabled takes part in every Physics2D query and in trigger
// detection; disabling it, or deactivating its object or a parent (a level
// column), takes it out, and enabling brings it back without rebuilding its
// shape. Shapes follow the object's transform (position, rotation, scale,
// re-parenting) at the next query, whatever moved it.
//
// The layer is the object's layer; the depth is the object's world z.
// Raw Collider2D pointers from queries are valid until the end-of-frame
// destroy pass; keep a Handle<Collider2D> across frames.
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The nearest Rigidbody2D on this object or above it, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    // World box around the shape (its z is the object's depth, zero thick); a
    // collider that is not in the world (disabled, no shape) gives a zero box
    // at its position.
    Bounds bounds() const;
    // Convex pieces in the world now (0 when disabled or degenerate).
    int shapeCount() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    // The shape in local space; the physics world calls this when the shape
    // changed. Degenerate input gives no pieces.
    virtual void BuildShapes(std::vector<ColliderShape2D>& out) const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
    // Subclasses call this whenever their shape settings change.
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;
    Vector2 offset_;
    bool isTrigger_ = false;
    int slot_ = -1;  // record in the physics world, -1 when none
};

}  // namespace engine
