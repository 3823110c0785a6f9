/*
 * Turns the static casts and overlap tests of Physics2D into a query shape plus a ContactFilter2D
 * and hands them to PhysicsWorld2D::Main(), which does the geometry and sorts the results. The
 * overloads differ in what they do with that sorted list: take its front, copy a capped prefix
 * into the caller's span, or return it as a vector. The first two kinds work in static scratch
 * vectors, so results are copied out before the next query starts. Mask overloads build their
 * filter in MaskFilter, while the others pass the caller's filter on unchanged.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/QueryShape2D.h"

namespace engine {

namespace {

// Scratch buffers reused by every query of the frame (main thread only).
std::vector<RaycastHit2D>& HitScratch() {
    // The vector keeps its capacity between calls, so once it has grown enough it stops
    // allocating. The returned reference is shared: the next call empties whatever an earlier
    // caller still refers to.
    static std::vector<RaycastHit2D> v;
    v.clear();
    return v;
}
std::vector<Collider2D*>& ColliderScratch() {
    static std::vector<Collider2D*> v;
    v.clear();
    return v;
}

// Cast appends its hits sorted by fraction, so on a cleared buffer the front is the closest. It is
// returned by value because the next query wipes the buffer; a miss gives a default-constructed
// hit.
RaycastHit2D First(const QueryShape2D& q, Vector2 dir, float distance, const ContactFilter2D& f) {
    auto& hits = HitScratch();
    PhysicsWorld2D::Main().Cast(q, dir, distance, f, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// The whole query runs first and the cut comes afterwards, so a short span still gets the closest
// hits: 5 hits with room for 3 copies the first 3 and returns 3. Entries past the returned count
// keep their old contents.
int Fill(const QueryShape2D& q, Vector2 dir, float distance, const ContactFilter2D& f, std::span<RaycastHit2D> out) {
    auto& hits = HitScratch();
    PhysicsWorld2D::Main().Cast(q, dir, distance, f, hits);
    size_t n = std::min(hits.size(), out.size());
    std::copy_n(hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// Fills its own vector instead of the scratch one, since the storage goes to the caller, who may
// keep it across later queries.
std::vector<RaycastHit2D> All(const QueryShape2D& q, Vector2 dir, float distance, const ContactFilter2D& f) {
    std::vector<RaycastHit2D> hits;
    PhysicsWorld2D::Main().Cast(q, dir, distance, f, hits);
    return hits;
}

// Overlap sorts by instance ID, so the front is the collider with the lowest ID, not the nearest
// one.
Collider2D* FirstOverlap(const QueryShape2D& q, const ContactFilter2D& f) {
    auto& found = ColliderScratch();
    PhysicsWorld2D::Main().Overlap(q, f, found);
    return found.empty() ? nullptr : found.front();
}

int FillOverlap(const std::vector<Collider2D*>& found, std::span<Collider2D*> out) {
    size_t n = std::min(found.size(), out.size());
    std::copy_n(found.begin(), n, out.begin());
    return static_cast<int>(n);
}

}  // namespace

ContactFilter2D Physics2D::MaskFilter(int layerMask, float minDepth, float maxDepth) {
    ContactFilter2D f;
    f.SetLayerMask(layerMask);
    // Depth is set only when a bound differs from its infinite default: (-inf, inf) leaves the
    // filter's depth as constructed, while (0, inf) goes to SetDepth.
    if (minDepth != -kInfinity || maxDepth != kInfinity) f.SetDepth(minDepth, maxDepth);
    // Read when the query is made, so SetQueriesHitTriggers takes effect from the next mask
    // overload call.
    f.useTriggers = queriesHitTriggers_;
    return f;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
    // A ray is cast as a circle of radius 0, so it shares its path and touching rules with
    // CircleCast.
    return First(QueryShape2D::Circle(origin, 0), direction, distance, MaskFilter(layerMask, minDepth, maxDepth));
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                                   float minDepth, float maxDepth) {
    return First(QueryShape2D::Circle(origin, radius), direction, distance, MaskFilter(layerMask, minDepth, maxDepth));
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask, float minDepth, float maxDepth) {
    return First(QueryShape2D::Box(origin, size, angle), direction, distance, MaskFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, const ContactFilter2D& filter,
                          std::span<RaycastHit2D> results, float distance) {
    return Fill(QueryShape2D::Circle(origin, radius), direction, distance, filter, results);
}

int Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance) {
    return Fill(QueryShape2D::Box(origin, size, angle), direction, distance, filter, results);
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance) {
    return Fill(QueryShape2D::Circle(origin, 0), direction, distance, filter, results);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask, float minDepth, float maxDepth) {
    return All(QueryShape2D::Circle(origin, radius), direction, distance, MaskFilter(layerMask, minDepth, maxDepth));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask, float minDepth, float maxDepth) {
    return All(QueryShape2D::Box(origin, size, angle), direction, distance, MaskFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask, float minDepth,
                                  float maxDepth) {
    return FirstOverlap(QueryShape2D::Box(point, size, angle), MaskFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, float minDepth, float maxDepth) {
    return FirstOverlap(QueryShape2D::Circle(point, radius), MaskFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    return FirstOverlap(QueryShape2D::Circle(point, 0), MaskFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
    auto& found = ColliderScratch();
    PhysicsWorld2D::Main().Overlap(QueryShape2D::Box(point, size, angle), filter, found);
    return FillOverlap(found, results);
}

int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
    auto& found = ColliderScratch();
    PhysicsWorld2D::Main().Overlap(QueryShape2D::Circle(point, radius), filter, found);
    return FillOverlap(found, results);
}

int Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    // Uses the pieces the world already holds for the collider instead of building a query shape,
    // and the collider itself is left out of the result.
    auto& found = ColliderScratch();
    PhysicsWorld2D::Main().OverlapCollider(collider, filter, found);
    return FillOverlap(found, results);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask,
                                                  float minDepth, float maxDepth) {
    std::vector<Collider2D*> found;
    PhysicsWorld2D::Main().Overlap(QueryShape2D::Box(point, size, angle), MaskFilter(layerMask, minDepth, maxDepth), found);
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
    std::vector<Collider2D*> found;
    PhysicsWorld2D::Main().Overlap(QueryShape2D::Circle(point, radius), MaskFilter(layerMask, minDepth, maxDepth), found);
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapColliderAll(const Collider2D* collider, const ContactFilter2D& filter) {
    std::vector<Collider2D*> found;
    PhysicsWorld2D::Main().OverlapCollider(collider, filter, found);
    return found;
}

// Cheap to repeat: the world returns at once when no shape is dirty and the transform change
// counter has not moved.
void Physics2D::SyncTransforms() { PhysicsWorld2D::Main().Sync(); }

}  // namespace engine
