/*
 * A static front for the main 3D world: queries and settings go straight to
 * PhysicsWorld3D::Main(), and results come back as a new vector or in the caller's buffer.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask) {
    std::vector<Collider*> out;
    PhysicsWorld3D::Main().OverlapBox(center, halfExtents, orientation, layerMask, out);
    return out;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask) {
    // Kept between calls to reuse its capacity. All callers share it, so calls must not overlap.
    static std::vector<Collider*> scratch;
    scratch.clear();
    PhysicsWorld3D::Main().OverlapBox(center, halfExtents, orientation, layerMask, scratch);
    // Hits beyond the buffer are dropped, so a count equal to results.size() may mean there were
    // more. An empty buffer always gives 0.
    size_t n = std::min(scratch.size(), results.size());
    std::copy_n(scratch.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask) {
    // One slot is enough to tell whether anything was hit, though the world still gathers every
    // hit.
    Collider* one[1];
    return OverlapBoxNonAlloc(center, halfExtents, one, orientation, layerMask) > 0;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    PhysicsWorld3D::Main().OverlapSphere(center, radius, layerMask, out);
    return out;
}

Vector3 Physics::gravity() { return PhysicsWorld3D::Main().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld3D::Main().SetGravity(g); }
void Physics::SyncTransforms() { PhysicsWorld3D::Main().Sync(); }

}  // namespace engine
