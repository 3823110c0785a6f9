#pragma once
// 2D collision queries against the enabled colliders of the scene, exact
// (no skin around polygons). Queries can be made at any point of a frame and
// see the transforms as they are at the call.
//
// Every query comes with a layer mask and an optional depth band (the
// collider object's world z in [minDepth, maxDepth]; reversed bounds are
// swapped), or with a ContactFilter2D. Casts move a circle or an angled box
// `distance` units along `direction` (made unit; infinite distances are cut
// to PhysicsWorld2D::kMaxCastDistance) and report the hits closest first; a
// cast that starts inside a collider hits it at fraction 0 with the normal
// opposite to the direction. Touching counts as overlapping.
//
// Buffer overloads fill at most results.size() entries and return how many
// (no allocation: the per-frame probes use them); All overloads return every hit.
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;

    // --- casts: first hit ---
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                float maxDepth = kInfinity);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                   float maxDepth = kInfinity);
    // `angle` in degrees, counter-clockwise.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                float minDepth = -kInfinity, float maxDepth = kInfinity);

    // --- casts: into a buffer / every hit ---
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, const ContactFilter2D& filter,
                          std::span<RaycastHit2D> results, float distance = kInfinity);
    static int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance = kInfinity);
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance = kInfinity);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                   float minDepth = -kInfinity, float maxDepth = kInfinity);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                float minDepth = -kInfinity, float maxDepth = kInfinity);

    // --- overlaps: first collider (lowest creation order) ---
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = kDefaultRaycastLayers,
                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kDefaultRaycastLayers,
                                     float minDepth = -kInfinity, float maxDepth = kInfinity);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers,
                                    float minDepth = -kInfinity, float maxDepth = kInfinity);

    // --- overlaps: into a buffer / every collider ---
    static int OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results);
    static int OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results);
    // Other colliders overlapping `collider` (0 when it is disabled or has no shape).
    static int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = kDefaultRaycastLayers,
                                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = kDefaultRaycastLayers,
                                                     float minDepth = -kInfinity, float maxDepth = kInfinity);
    static std::vector<Collider2D*> OverlapColliderAll(const Collider2D* collider, const ContactFilter2D& filter);

    // Brings the shapes up to date now (queries do this on their own).
    static void SyncTransforms();

    // The gravity code applies to what it moves itself (default (0, -9.81)).
    static Vector2 gravity() { return gravity_; }
    static void SetGravity(Vector2 g) { gravity_ = g; }
    // Whether the mask overloads report triggers (filters say it themselves).
    static bool queriesHitTriggers() { return queriesHitTriggers_; }
    static void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

private:
    static ContactFilter2D MaskFilter(int layerMask, float minDepth, float maxDepth);
    static inline Vector2 gravity_{0.0f, -9.81f};
    static inline bool queriesHitTriggers_ = true;
};

}  // namespace engine
