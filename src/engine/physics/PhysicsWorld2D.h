#pragma once
// The 2D collision world behind Physics2D: every enabled collider's convex
// pieces in a bounding-volume tree, kept in step with the transforms lazily.
// Before each query it checks a global transform change counter and, only
// when something moved, each collider's transform version; moved colliders
// are re-placed in the tree, the rest cost one integer compare. Shapes are
// rebuilt only when their collider changed them.
//
// Trigger pairs are detected at each fixed step (the frame driver's
// FixedStep hook, installed when the first collider or body appears) around
// Rigidbody2D bodies; enter and exit callbacks follow (ITriggerListener2D).
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/QueryShape2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    // Longest cast; longer (or infinite) distances are cut to this.
    static constexpr float kMaxCastDistance = 1.0e5f;
    // Hits closer than this count as touching: a cast ends within it of the
    // surface and the remaining gap is then closed along the normal.
    static constexpr float kContactSkin = 1.0e-3f;
    // Bound on the advancement steps of one cast against one piece.
    static constexpr int kMaxCastIterations = 40;

    static PhysicsWorld2D& Main();
    // False once the world has been torn down at exit (components destroyed
    // later must not reach it).
    static bool IsAlive();

    // --- colliders and bodies (called by the components) ---
    void Enable(Collider2D* c);
    void Disable(Collider2D* c);
    void Release(Collider2D* c);
    void ShapeChanged(Collider2D* c);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);

    // Brings the tree up to date with transforms and shapes (queries do it).
    void Sync();

    // Every collider hit by `shape` moving `distance` along `direction` (made
    // unit), closest first (ties by creation order). Appends to `out`.
    void Cast(const QueryShape2D& shape, Vector2 direction, float distance, const ContactFilter2D& filter,
              std::vector<RaycastHit2D>& out);
    // Every collider overlapping (or touching) `shape`, in creation order.
    void Overlap(const QueryShape2D& shape, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    // Every other collider overlapping `collider` (nothing when it is not in the world).
    void OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    bool OverlapPoint(const Collider2D* collider, Vector2 point);
    Bounds BoundsOf(const Collider2D* collider);
    int ShapeCountOf(const Collider2D* collider);

    // One fixed step: trigger pairs and their callbacks.
    void Step();
    // Installs the fixed-step hook if it is missing (done automatically).
    void EnsureHook();

    size_t enabledColliderCount() const;
    size_t triggerPairCount() const;

    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
    ~PhysicsWorld2D();

private:
    struct Impl;
    PhysicsWorld2D();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
