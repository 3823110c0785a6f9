#pragma once
// 3D queries and settings. Queries see the colliders as their transforms are
// at the call (exact oriented boxes and spheres; broad phase by the 3D world).
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;

    // Colliders (triggers too) overlapping the oriented box, in creation order.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int layerMask = kDefaultRaycastLayers);
    // The same into a buffer: fills at most results.size(), returns the count.
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::identity(),
                                  int layerMask = kDefaultRaycastLayers);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                         int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kDefaultRaycastLayers);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Brings the 3D world up to date with the transforms now.
    static void SyncTransforms();
};

}  // namespace engine
