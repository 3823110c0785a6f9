/*
 * Keeps the enabled 2D colliders as convex pieces in a Box2D dynamic tree and answers casts,
 * overlaps and trigger detection from it; no body is moved here. Enabling or reshaping a collider
 * just marks it dirty, and Sync, run at the start of each query and step, rebuilds and places what
 * changed. A query then collects candidates from the tree by bounding box, drops those the filter
 * rejects and settles the rest with an exact distance test. Step builds the set of overlapping
 * trigger pairs, compares it with the set of the step before and tells the listeners about the
 * differences.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr int kMaxV = ColliderShape2D::kMaxVertices;
static_assert(kMaxV <= b2_maxPolygonVertices, "pieces must fit the collision library's polygons");
// Pieces of one collider a tree entry can name (the entry packs slot and piece).
constexpr size_t kMaxPieces = 0xFFFF;

// Set by the world's destructor at program exit. Release and RemoveBody test it, so colliders and
// bodies destroyed after the static world do not touch its freed state.
bool g_worldGone = false;

// Core distance below which two shapes touch at the start of a cast.
constexpr float kStartTouch = 1e-5f;

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }

// One convex part of a collider: a core of points rounded by a radius. RebuildLocal fills the
// local half, Place derives the world half from it, and proxy is the tree entry, or -1 while the
// piece is not in the tree.
struct Piece {
    int count = 0;
    float radius = 0;       // local
    float worldRadius = 0;  // scaled with the object
    b2Vec2 local[kMaxV];
    b2Vec2 world[kMaxV];
    b2AABB aabb;
    int proxy = -1;
};

// Bookkeeping for one collider, found through the slot number stored in the collider. The order
// field holds the instance ID and gives trigger pairs a stable key; enabledIndex is the position
// in the dense enabled arrays, or -1 when disabled. shapeDirty starts true so that the first Sync
// builds the pieces.
struct Record {
    Collider2D* collider = nullptr;
    uint64_t order = 0;
    uint32_t version = 0;
    bool placed = false;
    bool shapeDirty = true;
    int enabledIndex = -1;
    float z = 0;
    std::vector<Piece> pieces;
};

// The slot goes above the low 16 bits and the piece index into them: slot 3, piece 2 becomes
// 196608 + 2 = 196610, from which SlotOf gets 3 and PieceOf gets 2. An index above 16 bits would
// corrupt the slot, hence the cap in RebuildLocal.
void* Pack(int slot, size_t piece) {
    return reinterpret_cast<void*>((static_cast<uintptr_t>(slot) << 16) | static_cast<uintptr_t>(piece));
}
int SlotOf(void* data) { return static_cast<int>(reinterpret_cast<uintptr_t>(data) >> 16); }
size_t PieceOf(void* data) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(data) & 0xFFFF); }

// A convex shape in coordinates local to some base point, as the distance
// routine wants it.
struct Proxy {
    b2Vec2 v[kMaxV];
    int count = 0;
    float radius = 0;
    // The result points into this object's vertex array, so the Proxy has to outlive every use of
    // it.
    b2DistanceProxy Make() const {
        b2DistanceProxy p;
        p.m_vertices = v;
        p.m_count = count;
        p.m_radius = radius;
        return p;
    }
};

// Subtracting the base keeps the numbers small, which matters for float precision: a vertex at x =
// 10000.25 with its base at 10000 becomes 0.25. Both shapes of a distance test must use the same
// base.
Proxy FromPiece(const Piece& p, b2Vec2 base) {
    Proxy out;
    out.count = p.count;
    out.radius = p.worldRadius;
    for (int i = 0; i < p.count; ++i) out.v[i] = p.world[i] - base;
    return out;
}

Proxy FromQuery(const QueryShape2D& q) {
    Proxy out;
    // The clamp keeps the loop within four corners and guarantees at least one vertex, which the
    // distance routine needs. The corners are relative to the shape's centre.
    out.count = std::clamp(q.count, 1, 4);
    out.radius = q.radius;
    for (int i = 0; i < out.count; ++i) out.v[i] = B2(q.corners[static_cast<size_t>(i)]);
    return out;
}

// Bounds of a query shape at `origin` swept along `translation` (zero for an
// overlap), grown by its radius.
b2AABB QueryBounds(const Proxy& q, b2Vec2 origin, b2Vec2 translation) {
    b2AABB box;
    box.lowerBound.Set(INFINITY, INFINITY);
    box.upperBound.Set(-INFINITY, -INFINITY);
    // Boxing both ends of each corner's path is enough because the sweep is straight. Corners at x
    // = -1 and 1, radius 0.5 and a translation of 10 give -1.5 to 11.5 around the origin.
    for (int i = 0; i < q.count; ++i) {
        b2Vec2 a = origin + q.v[i], b = a + translation;
        box.lowerBound = b2Min(box.lowerBound, b2Min(a, b));
        box.upperBound = b2Max(box.upperBound, b2Max(a, b));
    }
    box.lowerBound -= b2Vec2(q.radius, q.radius);
    box.upperBound += b2Vec2(q.radius, q.radius);
    return box;
}

struct Distance {
    float distance;  // between the cores
    b2Vec2 pointA, pointB;
};

// Both shapes are already in one coordinate frame, so the transforms are identity. Radii are left
// out because the callers subtract them themselves and CastPiece also needs the bare core
// distance. A zero cache count tells Box2D there is no earlier simplex to start from.
Distance Measure(const Proxy& a, const Proxy& b) {
    b2DistanceInput in;
    in.proxyA = a.Make();
    in.proxyB = b.Make();
    in.transformA.SetIdentity();
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return {out.distance, out.pointA, out.pointB};
}

// Overlap (touching counts) of two shapes given in the same coordinates.
bool Overlaps(const Proxy& a, const Proxy& b) {
    Distance d = Measure(a, b);
    return d.distance - (a.radius + b.radius) <= 0.0f;
}

struct PieceHit {
    float fraction = 0;
    b2Vec2 normal{0, 0};
    b2Vec2 point{0, 0};  // relative to the cast origin
    bool startInside = false;
};

// Conservative advancement of the query shape (at the origin) along
// `translation` against one piece. The distance between two convex shapes
// along a straight sweep is convex in the sweep parameter, so stepping by
// gap / closing speed never passes the contact; every step re-centres the
// piece on the moving shape so that distances stay precise far from the origin.
bool CastPiece(const Piece& piece, b2Vec2 origin, const Proxy& shape, b2Vec2 translation, PieceHit& hit) {
    const float skin = PhysicsWorld2D::kContactSkin;
    const float radii = piece.worldRadius + shape.radius;
    float lambda = 0;
    for (int iter = 0; iter < PhysicsWorld2D::kMaxCastIterations; ++iter) {
        b2Vec2 base = origin + lambda * translation;
        Proxy a = FromPiece(piece, base);
        Distance d = Measure(a, shape);
        float gap = d.distance - radii;
        // Bare polygons that touch give no usable normal: count them as starting inside.
        if (iter == 0 && (gap < 0 || d.distance <= kStartTouch)) {
            hit.startInside = true;
            hit.fraction = 0;
            return true;
        }
        // Points from the piece towards the moving shape, so it serves as the surface normal. Its
        // negated dot product with the translation is how much gap closes per unit of lambda; zero
        // or less means the cast is not approaching.
        b2Vec2 n = d.pointB - d.pointA;
        float len = n.Length();
        if (len <= 0) return false;  // reached exact contact of two bare polygons: seen as touching before
        n *= 1.0f / len;
        float closing = -b2Dot(translation, n);
        if (gap <= skin) {
            if (closing <= 0) return false;  // touching but moving apart or along
            // Close the last gap along the normal (exact for flat faces); a
            // contact past the end of the cast is no hit.
            float t = lambda + gap / closing;
            if (t > 1.0f + 1e-6f) return false;
            hit.fraction = std::min(t, 1.0f);
            hit.normal = n;
            hit.point = d.pointA + piece.worldRadius * n + (base - origin);
            return true;
        }
        if (closing <= 0) return false;
        // Stops half a skin short so that the next pass still has a gap to take a normal from.
        // With a translation of (10, 0) and a face 4 ahead, lambda becomes just under 0.4, and the
        // skin branch then adds the remainder to give a fraction of 0.4.
        lambda += (gap - 0.5f * skin) / closing;
        // The advance is a lower bound on the contact time, so once it is past the end of the cast
        // there is nothing left to hit.
        if (lambda > 1.0f) return false;
    }
    return false;
}

// Reports one side of a pair: the listeners are the components on self's object, then those on its
// attached body's object when that is a different one. Step calls it twice with the arguments
// swapped. A null on either side means nothing is reported.
void Deliver(Collider2D* self, Collider2D* other, bool enter) {
    if (!self || !other) return;
    GameObject* go = self->gameObject();
    std::vector<GameObject*> targets{go};
    if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject() != go) targets.push_back(body->gameObject());
    for (GameObject* target : targets) {
        std::vector<Component*> comps;
        for (const auto& c : target->components()) comps.push_back(c.get());
        Handle<Collider2D> selfH(self), otherH(other);
        for (Component* c : comps) {
            auto* listener = dynamic_cast<ITriggerListener2D*>(c);
            if (!listener) continue;
            if (!selfH || !otherH) return;
            if (enter)
                listener->OnTriggerEnter2D(other);
            else
                listener->OnTriggerExit2D(other);
        }
    }
}

}  // namespace

// Shared state behind the world. For each i, records[enabled[i]].enabledIndex equals i, and the
// three enabled arrays have the same length and order, so they must be changed together.
struct PhysicsWorld2D::Impl {
    b2DynamicTree tree;
    std::vector<Record> records;
    std::vector<int> freeSlots;
    std::vector<int> enabled;  // slots
    // Parallel to `enabled`: the transform and the version last placed, kept
    // dense so the check after a transform change is one pass over memory.
    std::vector<const Transform*> enabledTransforms;
    std::vector<uint32_t> enabledVersions;
    std::vector<Rigidbody2D*> bodies;
    // Transform change counter as of the last Sync; the all-ones start value keeps the first Sync
    // from looking up to date.
    uint64_t seenChange = ~0ull;
    bool anyDirty = false;
    std::vector<ColliderShape2D> shapeScratch;
    // Proxy ids found by the latest QueryTree. Each call overwrites the list, so no other tree
    // query may run while a loop is walking it.
    std::vector<int> candidates;

    // Two overlapping colliders keyed by their orders, with the smaller in ka so that both ways of
    // finding a pair give the same key. Comparisons look at the keys alone; the handles are there
    // for delivery.
    struct Pair {
        uint64_t ka, kb;
        Handle<Collider2D> a, b;
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
        bool SameKey(const Pair& o) const { return ka == o.ka && kb == o.kb; }
    };
    // Pairs found by the last Step, kept sorted and without duplicates because set_difference
    // depends on it.
    std::vector<Pair> pairs;

    // The check that the record points back at the collider rejects a slot number that belongs to
    // someone else. The pointer goes stale when Enable grows the records, so it should not be held
    // across that call.
    Record* Find(const Collider2D* c) {
        if (!c || c->slot_ < 0 || static_cast<size_t>(c->slot_) >= records.size()) return nullptr;
        Record& r = records[static_cast<size_t>(c->slot_)];
        return r.collider == c ? &r : nullptr;
    }

    void DestroyProxies(Record& r) {
        for (Piece& p : r.pieces) {
            if (p.proxy >= 0) tree.DestroyProxy(p.proxy);
            p.proxy = -1;
        }
    }

    void RebuildLocal(Record& r) {
        // Must come before the pieces are cleared, since they hold the proxy ids; otherwise the
        // tree would keep entries naming pieces that are gone.
        DestroyProxies(r);
        shapeScratch.clear();
        r.collider->BuildShapes(shapeScratch);
        r.pieces.clear();
        for (const ColliderShape2D& s : shapeScratch) {
            // Refusing pieces past the cap keeps each index within the 16 bits that Pack gives it.
            // Shapes without points are skipped as well.
            if (s.points.empty() || r.pieces.size() >= kMaxPieces) continue;
            Piece p;
            p.count = std::min(static_cast<int>(s.points.size()), kMaxV);
            p.radius = std::fabs(s.radius);
            bool finite = std::isfinite(p.radius);
            for (int i = 0; i < p.count; ++i) {
                p.local[i] = B2(s.points[static_cast<size_t>(i)]);
                finite = finite && std::isfinite(p.local[i].x) && std::isfinite(p.local[i].y);
            }
            if (finite) r.pieces.push_back(p);
        }
        r.shapeDirty = false;
        // The new pieces have no world coordinates or proxies yet, so this makes Sync call Place
        // next even if the transform has not moved.
        r.placed = false;
    }

    void Place(Record& r, int slot) {
        Transform* t = r.collider->transform();
        const Matrix4x4& m = t->localToWorldMatrix();
        r.version = t->version();
        r.z = m.GetPosition().z;
        float radiusScale = 1;
        bool hasRadius = false;
        // The world scale is asked for only if some piece is rounded; bare polygons get their
        // scale through the matrix.
        for (const Piece& p : r.pieces) hasRadius = hasRadius || p.radius > 0;
        if (hasRadius) {
            Vector3 s = t->lossyScale();
            // A circle stays a circle under uneven scale by taking the larger axis: scale (2, -3)
            // turns a radius of 0.5 into 1.5.
            radiusScale = std::max(std::fabs(s.x), std::fabs(s.y));
        }
        for (size_t k = 0; k < r.pieces.size(); ++k) {
            Piece& p = r.pieces[k];
            b2AABB box;
            box.lowerBound.Set(INFINITY, INFINITY);
            box.upperBound.Set(-INFINITY, -INFINITY);
            for (int i = 0; i < p.count; ++i) {
                Vector3 w = m.MultiplyPoint3x4(Vector3(p.local[i].x, p.local[i].y, 0));
                p.world[i].Set(w.x, w.y);
                box.lowerBound = b2Min(box.lowerBound, p.world[i]);
                box.upperBound = b2Max(box.upperBound, p.world[i]);
            }
            float rad = p.radius > 0 ? p.radius * radiusScale : 0;
            p.worldRadius = rad;
            p.aabb.lowerBound = box.lowerBound - b2Vec2(rad, rad);
            p.aabb.upperBound = box.upperBound + b2Vec2(rad, rad);
            if (!p.aabb.IsValid()) {
                // Non-finite placement (a zero or NaN scale): keep it out of the tree.
                if (p.proxy >= 0) tree.DestroyProxy(p.proxy);
                p.proxy = -1;
                continue;
            }
            // Box2D stores a slightly enlarged box and leaves the tree alone while the new box
            // still fits in it, so small moves are cheap. Tree hits are therefore candidates and
            // need the exact test.
            if (p.proxy < 0)
                p.proxy = tree.CreateProxy(p.aabb, Pack(slot, k));
            else
                tree.MoveProxy(p.proxy, p.aabb, b2Vec2(0, 0));
        }
        r.placed = true;
    }

    // Two levels of early out: the global counter skips the whole pass when nothing changed, and
    // the per-entry version skips colliders that stayed still. Disabled colliders are not visited,
    // so their shape changes wait until they are enabled.
    void Sync() {
        if (!anyDirty && Transform::changeCount() == seenChange) return;
        const size_t n = enabled.size();
        for (size_t i = 0; i < n; ++i) {
            // While anyDirty is set the versions alone cannot be trusted to find the work, because
            // a new or reshaped collider may have an unchanged transform. Every enabled record is
            // then examined.
            if (!anyDirty && enabledTransforms[i]->version() == enabledVersions[i]) continue;
            Record& r = records[static_cast<size_t>(enabled[i])];
            if (r.shapeDirty) RebuildLocal(r);
            if (!r.placed || enabledTransforms[i]->version() != r.version) Place(r, enabled[i]);
            enabledVersions[i] = r.version;
        }
        anyDirty = false;
        seenChange = Transform::changeCount();
    }

    // Depth is compared with the z stored by the last Place, so Sync has to run before this.
    bool Passes(const Record& r, const ContactFilter2D& f) const {
        const Collider2D* c = r.collider;
        if (!f.useTriggers && c->isTrigger()) return false;
        if (f.IsFilteringLayer(c->gameObject()->layer())) return false;
        if (f.IsFilteringDepth(r.z)) return false;
        return true;
    }

    Proxy PieceProxy(const Piece& p, b2Vec2 base) const { return FromPiece(p, base); }

    void QueryTree(const b2AABB& box) {
        candidates.clear();
        struct CB {
            Impl* self;
            bool QueryCallback(int32 id) {
                self->candidates.push_back(id);
                // Returning true tells the tree to go on; false would end the search at the first
                // candidate.
                return true;
            }
        } cb{this};
        tree.Query(&cb, box);
    }
};

PhysicsWorld2D& PhysicsWorld2D::Main() {
    static PhysicsWorld2D world;
    return world;
}

bool PhysicsWorld2D::IsAlive() { return !g_worldGone; }

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {
    // Forgets the old pairs at scene teardown, so the next Step sends no exit calls for them. An
    // overlap that still exists then counts as newly entered.
    SceneHooks::AddSceneTeardown([] {
        if (!g_worldGone) PhysicsWorld2D::Main().impl_->pairs.clear();
    });
}

PhysicsWorld2D::~PhysicsWorld2D() { g_worldGone = true; }

// Can be called repeatedly: a known collider keeps its slot, and one already enabled is not added
// again. No geometry is built here; setting anyDirty leaves that to the next Sync. Released slots
// are reused before the records grow.
void PhysicsWorld2D::Enable(Collider2D* c) {
    if (!c) return;
    Impl& w = *impl_;
    Record* r = w.Find(c);
    if (!r) {
        int slot;
        if (!w.freeSlots.empty()) {
            slot = w.freeSlots.back();
            w.freeSlots.pop_back();
        } else {
            slot = static_cast<int>(w.records.size());
            w.records.emplace_back();
        }
        c->slot_ = slot;
        r = &w.records[static_cast<size_t>(slot)];
        *r = Record();
        r->collider = c;
        r->order = c->GetInstanceID();
    }
    if (r->enabledIndex < 0) {
        r->enabledIndex = static_cast<int>(w.enabled.size());
        w.enabled.push_back(c->slot_);
        w.enabledTransforms.push_back(c->transform());
        w.enabledVersions.push_back(r->version);
        r->placed = false;
        w.anyDirty = true;
    }
    PhysicsSystem::EnsureInstalled();
}

// Removes in constant time by moving the last entry into the gap. With enabled slots 4, 7, 9,
// disabling slot 4 leaves 9, 7 and sets the enabledIndex of slot 9 to 0. The local pieces stay, so
// enabling again needs no rebuild unless the shape changed.
void PhysicsWorld2D::Disable(Collider2D* c) {
    Impl& w = *impl_;
    Record* r = w.Find(c);
    if (!r || r->enabledIndex < 0) return;
    w.DestroyProxies(*r);
    r->placed = false;
    int idx = r->enabledIndex;
    int moved = w.enabled.back();
    w.enabled[static_cast<size_t>(idx)] = moved;
    w.enabledTransforms[static_cast<size_t>(idx)] = w.enabledTransforms.back();
    w.enabledVersions[static_cast<size_t>(idx)] = w.enabledVersions.back();
    w.records[static_cast<size_t>(moved)].enabledIndex = idx;
    w.enabled.pop_back();
    w.enabledTransforms.pop_back();
    w.enabledVersions.pop_back();
    // Has to come last: when the collider was itself the final entry, the line updating the moved
    // record has just written its old index back.
    r->enabledIndex = -1;
}

void PhysicsWorld2D::Release(Collider2D* c) {
    if (g_worldGone) return;
    Impl& w = *impl_;
    Record* r = w.Find(c);
    if (!r) return;
    // Disable needs the record intact to find its proxies and array position, so it runs before
    // the record is reset and the slot offered for reuse.
    Disable(c);
    int slot = c->slot_;
    *r = Record();
    w.freeSlots.push_back(slot);
    c->slot_ = -1;
}

// Defers the work, so several changes between two queries cost one rebuild. For a disabled
// collider just the record is marked, and Enable raises anyDirty later.
void PhysicsWorld2D::ShapeChanged(Collider2D* c) {
    Record* r = impl_->Find(c);
    if (!r) return;
    r->shapeDirty = true;
    if (r->enabledIndex >= 0) impl_->anyDirty = true;
}

void PhysicsWorld2D::AddBody(Rigidbody2D* b) {
    if (!b) return;
    auto& v = impl_->bodies;
    if (std::find(v.begin(), v.end(), b) == v.end()) v.push_back(b);
    PhysicsSystem::EnsureInstalled();
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* b) {
    if (g_worldGone) return;
    std::erase(impl_->bodies, b);
}

void PhysicsWorld2D::Sync() { impl_->Sync(); }

// Appends to out without touching what is already there; the duplicate check and the sort start at
// the first new entry. A non-finite centre or radius adds nothing.
void PhysicsWorld2D::Cast(const QueryShape2D& shape, Vector2 direction, float distance, const ContactFilter2D& filter,
                          std::vector<RaycastHit2D>& out) {
    Impl& w = *impl_;
    w.Sync();
    if (!std::isfinite(shape.center.x) || !std::isfinite(shape.center.y) || !std::isfinite(shape.radius)) return;
    if (!(distance > 0)) distance = 0;  // negative and NaN distances probe the start only
    distance = std::min(distance, kMaxCastDistance);
    Vector2 dir = direction;
    float dirLen = dir.Magnitude();
    if (dirLen > 0 && std::isfinite(dirLen))
        dir = dir * (1.0f / dirLen);
    else {
        // Without a usable direction the cast shrinks to a test of the start position: the
        // translation is zero, so nothing can close in and just shapes already touched are
        // reported.
        dir = Vector2::zero();
        distance = 0;
    }
    const b2Vec2 origin = B2(shape.center);
    const b2Vec2 translation = B2(dir * distance);
    Proxy q = FromQuery(shape);
    w.QueryTree(QueryBounds(q, origin, translation));

    const size_t first = out.size();
    for (int id : w.candidates) {
        void* data = w.tree.GetUserData(id);
        Record& r = w.records[static_cast<size_t>(SlotOf(data))];
        if (!w.Passes(r, filter)) continue;
        PieceHit ph;
        if (!CastPiece(r.pieces[PieceOf(data)], origin, q, translation, ph)) continue;
        RaycastHit2D hit;
        hit.collider = r.collider;
        hit.fraction = ph.fraction;
        hit.distance = ph.fraction * distance;
        if (ph.startInside) {
            hit.normal = -dir;
            hit.point = shape.center;
        } else {
            hit.normal = V2(ph.normal);
            hit.point = shape.center + V2(ph.point);
        }
        hit.centroid = shape.center + dir * hit.distance;
        // One hit per collider: the earliest of its pieces.
        auto same = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                 [&](const RaycastHit2D& h) { return h.collider == r.collider; });
        if (same == out.end())
            out.push_back(hit);
        else if (hit.fraction < same->fraction)
            *same = hit;
    }
    // Ties on fraction are broken by instance ID, so the order does not depend on how the tree
    // happens to be arranged.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

void PhysicsWorld2D::Overlap(const QueryShape2D& shape, const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    Impl& w = *impl_;
    w.Sync();
    if (!std::isfinite(shape.center.x) || !std::isfinite(shape.center.y) || !std::isfinite(shape.radius)) return;
    const b2Vec2 origin = B2(shape.center);
    Proxy q = FromQuery(shape);
    w.QueryTree(QueryBounds(q, origin, b2Vec2(0, 0)));
    const size_t first = out.size();
    for (int id : w.candidates) {
        void* data = w.tree.GetUserData(id);
        Record& r = w.records[static_cast<size_t>(SlotOf(data))];
        if (!w.Passes(r, filter)) continue;
        // A collider already found through another piece is skipped before the costlier distance
        // test.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), r.collider) != out.end()) continue;
        if (Overlaps(w.PieceProxy(r.pieces[PieceOf(data)], origin), q)) out.push_back(r.collider);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

// Runs one tree query per piece of the collider, so the same neighbour can turn up several times
// and is added once. A null, unregistered or disabled collider leaves out as it was. Colliders on
// the same body are not excluded, unlike in Step.
void PhysicsWorld2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                                     std::vector<Collider2D*>& out) {
    Impl& w = *impl_;
    w.Sync();
    Record* self = w.Find(collider);
    if (!self || self->enabledIndex < 0) return;
    const size_t first = out.size();
    for (const Piece& mine : self->pieces) {
        if (mine.proxy < 0) continue;
        b2Vec2 base = 0.5f * (mine.aabb.lowerBound + mine.aabb.upperBound);
        Proxy a = w.PieceProxy(mine, base);
        w.QueryTree(mine.aabb);
        for (int id : w.candidates) {
            void* data = w.tree.GetUserData(id);
            Record& r = w.records[static_cast<size_t>(SlotOf(data))];
            if (&r == self || !w.Passes(r, filter)) continue;
            if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), r.collider) != out.end()) continue;
            if (Overlaps(w.PieceProxy(r.pieces[PieceOf(data)], base), a)) out.push_back(r.collider);
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

// Skips the tree and the filters, since the collider is known. The point becomes the origin of the
// shared frame and is tested as a single vertex with no radius.
bool PhysicsWorld2D::OverlapPoint(const Collider2D* collider, Vector2 point) {
    Impl& w = *impl_;
    w.Sync();
    Record* r = w.Find(collider);
    if (!r || r->enabledIndex < 0) return false;
    Proxy pt;
    pt.count = 1;
    pt.v[0].SetZero();
    for (const Piece& p : r->pieces)
        if (p.proxy >= 0 && Overlaps(w.PieceProxy(p, B2(point)), pt)) return true;
    return false;
}

// Joins the boxes of the pieces in the tree, radius included, flat at the object's z. If there are
// none, as for a disabled collider, the result is a zero-size box at the transform's position.
Bounds PhysicsWorld2D::BoundsOf(const Collider2D* collider) {
    Impl& w = *impl_;
    w.Sync();
    Record* r = w.Find(collider);
    Bounds b;
    bool any = false;
    if (r && r->enabledIndex >= 0) {
        for (const Piece& p : r->pieces) {
            if (p.proxy < 0) continue;
            Vector3 mn(p.aabb.lowerBound.x, p.aabb.lowerBound.y, r->z), mx(p.aabb.upperBound.x, p.aabb.upperBound.y, r->z);
            if (!any)
                b.SetMinMax(mn, mx);
            else {
                b.Encapsulate(mn);
                b.Encapsulate(mx);
            }
            any = true;
        }
    }
    if (!any && collider) b = Bounds(collider->transform()->position(), Vector3::zero());
    return b;
}

int PhysicsWorld2D::ShapeCountOf(const Collider2D* collider) {
    Impl& w = *impl_;
    w.Sync();
    Record* r = w.Find(collider);
    if (!r || r->enabledIndex < 0) return 0;
    int n = 0;
    // Pieces kept out of the tree for a non-finite placement are not counted.
    for (const Piece& p : r->pieces) n += p.proxy >= 0 ? 1 : 0;
    return n;
}

// Walks the colliders of each active, simulated body and looks for overlaps where at least one
// side is a trigger. Two colliders that both lack a body are therefore never paired. Layers and
// depth play no part, as no filter is applied. Callbacks run after the whole set is known.
void PhysicsWorld2D::Step() {
    Impl& w = *impl_;
    w.Sync();
    std::vector<Impl::Pair> now;
    std::vector<Rigidbody2D*> bodies = w.bodies;
    for (Rigidbody2D* body : bodies) {
        if (!body->simulated || !body->isActiveAndEnabled()) continue;
        for (Collider2D* c : body->GetComponentsInChildren<Collider2D>()) {
            Record* r = w.Find(c);
            // A child collider may belong to a nested body; it is left for that body's own turn.
            if (!r || r->enabledIndex < 0 || c->attachedRigidbody() != body) continue;
            for (const Piece& mine : r->pieces) {
                if (mine.proxy < 0) continue;
                b2Vec2 base = 0.5f * (mine.aabb.lowerBound + mine.aabb.upperBound);
                Proxy a = w.PieceProxy(mine, base);
                w.QueryTree(mine.aabb);
                for (int id : w.candidates) {
                    void* data = w.tree.GetUserData(id);
                    Record& o = w.records[static_cast<size_t>(SlotOf(data))];
                    if (&o == r || !(c->isTrigger() || o.collider->isTrigger())) continue;
                    if (o.collider->attachedRigidbody() == body) continue;
                    if (!Overlaps(w.PieceProxy(o.pieces[PieceOf(data)], base), a)) continue;
                    Impl::Pair p;
                    // When both colliders have bodies, the pair is found from each side. Orders 12
                    // and 30 give the key (12, 30) both times, and the unique call below drops the
                    // repeat.
                    bool mineFirst = r->order < o.order;
                    p.ka = mineFirst ? r->order : o.order;
                    p.kb = mineFirst ? o.order : r->order;
                    p.a = mineFirst ? c : o.collider;
                    p.b = mineFirst ? o.collider : c;
                    now.push_back(p);
                }
            }
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(), [](const Impl::Pair& x, const Impl::Pair& y) { return x.SameKey(y); }),
              now.end());
    std::vector<Impl::Pair> entered, exited;
    // If the last step had pairs P and Q and this one has Q and R, then R is entered, P is exited
    // and Q stays silent.
    std::set_difference(now.begin(), now.end(), w.pairs.begin(), w.pairs.end(), std::back_inserter(entered));
    std::set_difference(w.pairs.begin(), w.pairs.end(), now.begin(), now.end(), std::back_inserter(exited));
    // Stored before any listener runs, so a scene teardown set off by a callback clears the new
    // set and is not overwritten afterwards.
    w.pairs = std::move(now);
    for (const Impl::Pair& p : exited) {
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        Deliver(a, b, false);
        // The handles are resolved again because the first call may have destroyed a collider;
        // Deliver then gets a null and does nothing.
        Deliver(p.b.Get(), p.a.Get(), false);
    }
    for (const Impl::Pair& p : entered) {
        Deliver(p.a.Get(), p.b.Get(), true);
        Deliver(p.b.Get(), p.a.Get(), true);
    }
}

void PhysicsWorld2D::EnsureHook() { PhysicsSystem::EnsureInstalled(); }

size_t PhysicsWorld2D::enabledColliderCount() const { return impl_->enabled.size(); }
// Reflects the last Step, not the current positions, because queries do not update the pairs.
size_t PhysicsWorld2D::triggerPairCount() const { return impl_->pairs.size(); }

}  // namespace engine
