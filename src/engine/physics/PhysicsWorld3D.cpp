/*
 * Drives a Bullet rigid body simulation from scene components. Enable, disable and change calls
 * mostly just mark records as due; Sync then settles colliders, bodies, transforms and joints in
 * that order, and Step, the overlap queries and the per-body velocity, force and sleep calls run
 * it before touching Bullet. A collider lives either as its own static object or as one child of a
 * body's compound shape, and its owner pointer says which. Step simulates, writes the poses back
 * to the transforms, then compares the touching pairs with those of the step before to deliver
 * exit and enter callbacks.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Plain flags outside the world object, so they can still be read after the static world has been
// destroyed at exit.
bool g_created = false;
bool g_gone = false;

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 En(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion En(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Takes rotation and position only: a Bullet transform carries no scale, so scale has to arrive
// through the sizes in WorldShape.
btTransform PlacementOf(const Transform* t) { return btTransform(Bt(t->rotation()), Bt(t->position())); }

// Smallest box half size kept, so a flat box still collides.
constexpr float kMinHalfExtent = 1e-3f;

// Builds the Bullet shape at world size, centred on its own origin; the caller supplies the
// placement and must keep the shape alive as long as anything points to it.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::WorldShape& w, ColliderKind3D kind) {
    if (kind == ColliderKind3D::Sphere) return std::make_unique<btSphereShape>(std::max(w.radius, kMinHalfExtent));
    Vector3 h(std::max(w.halfExtents.x, kMinHalfExtent), std::max(w.halfExtents.y, kMinHalfExtent),
              std::max(w.halfExtents.z, kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(Bt(h));
    // The margin is held to half the smallest half size, because Bullet takes it off the box's
    // inner core and a larger one would turn a thin box inside out. With half sizes 1, 0.001, 1 it
    // is at most 0.0005.
    box->setMargin(std::min(PhysicsWorld3D::kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
    return box;
}

// The sizes a static shape was built from, compared in PlaceStatic to tell a mere move from a
// resize. A sphere uses x alone.
Vector3 ShapeKey(const Collider::WorldShape& w, ColliderKind3D kind) {
    return kind == ColliderKind3D::Sphere ? Vector3(w.radius, 0, 0) : w.halfExtents;
}

// Compares squared length, so sizes within 1e-6 of each other count as equal and float noise from
// recomputing a transform does not force a rebuild.
bool NearlySame(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() <= 1e-12f; }

// Number of ancestors: 0 for a root, 2 for a grandchild. Step sorts by it to write parents before
// children.
int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

// Exact test that follows the broadphase's box test. It reads the collider's current world shape
// instead of the Bullet shape, so the minimum size and margin of MakeShape play no part.
bool TestShape(const Collider* c, const OrientedBox& box) {
    Collider::WorldShape w = c->worldShape();
    if (c->kind() == ColliderKind3D::Sphere) return box.IntersectsSphere(w.center, w.radius);
    return box.Intersects(OrientedBox{w.center, w.rotation, w.halfExtents});
}

bool TestSphere(const Collider* c, Vector3 center, float radius) {
    Collider::WorldShape w = c->worldShape();
    if (c->kind() == ColliderKind3D::Sphere) {
        float r = w.radius + radius;
        // Squared on both sides to avoid a root. Spheres that just touch count: radii 1 and 2 at
        // distance 3 give 9 <= 9.
        return (w.center - center).SqrMagnitude() <= r * r;
    }
    return OrientedBox{w.center, w.rotation, w.halfExtents}.IntersectsSphere(center, radius);
}

// Lower and upper bound of one axis; a lower bound above the upper one frees it.
void MotionRange(ConfigurableJointMotion m, float limit, float& lo, float& hi) {
    switch (m) {
        case ConfigurableJointMotion::Locked: lo = hi = 0; return;
        case ConfigurableJointMotion::Limited: lo = -limit; hi = limit; return;
        case ConfigurableJointMotion::Free: lo = 1; hi = -1; return;
    }
}

// Turns the three linear and three angular motion settings into limit vectors. The last
// constructor argument makes body a's frame the reference for the linear limits.
std::unique_ptr<btTypedConstraint> SixDof(btRigidBody& a, btRigidBody& b, const btTransform& fa, const btTransform& fb,
                                          const ConfigurableJoint& j) {
    auto c = std::make_unique<btGeneric6DofConstraint>(a, b, fa, fb, true);
    const ConfigurableJointMotion linear[3] = {j.xMotion(), j.yMotion(), j.zMotion()};
    const ConfigurableJointMotion angular[3] = {j.angularXMotion(), j.angularYMotion(), j.angularZMotion()};
    btVector3 lo, hi, alo, ahi;
    // The 6-dof constraint holds its y angle within a quarter turn either way.
    constexpr float kQuarterTurn = 1.5707963f;
    for (int i = 0; i < 3; ++i) {
        float l, h;
        MotionRange(linear[i], j.linearLimit(), l, h);
        lo[i] = l;
        hi[i] = h;
        const float limit = j.angularLimit() * kDegToRad;
        // Only axis 1 (y) is cut to a quarter turn. An angular limit of 120 degrees is 2.094
        // radians on x and z but 1.571 on y.
        MotionRange(angular[i], i == 1 ? std::min(limit, kQuarterTurn) : limit, l, h);
        alo[i] = l;
        ahi[i] = h;
    }
    c->setLinearLowerLimit(lo);
    c->setLinearUpperLimit(hi);
    c->setAngularLowerLimit(alo);
    c->setAngularUpperLimit(ahi);
    return c;
}

}  // namespace

// Records sit in unordered_maps whose elements keep their address when the map grows. The owner, a
// and b pointers and Bullet's user pointers rely on that, so a swap to a container that moves its
// elements would leave them dangling.
struct PhysicsWorld3D::Impl {
    struct BodyRec;

    struct ColliderRec {
        Collider* c = nullptr;
        uint64_t order = 0;
        bool enabled = false;
        bool pending = false;  // in dirtyColliders
        // The body whose compound takes this collider, or null when it stands alone as a static.
        // It must be cleared before that body's record is erased.
        BodyRec* owner = nullptr;
        std::unique_ptr<btCollisionShape> shape;  // static only
        std::unique_ptr<btCollisionObject> obj;   // static only
        // Sizes that `shape` was built from; meaningful only while `shape` is set.
        Vector3 shapeKey;
        // Transform version at the last static placement. Sync re-places the object when the
        // transform's version differs.
        uint32_t version = 0;
    };

    struct BodyRec {
        Rigidbody* rb = nullptr;
        bool enabled = false;
        bool dirty = true;
        std::unique_ptr<btCompoundShape> compound;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        // Kept index for index with the compound's children, so the child index in a contact point
        // leads back to its collider.
        std::vector<Collider*> children;  // compound child i
        std::unique_ptr<btRigidBody> body;
        uint32_t version = 0;
        // Velocity just before the solver runs. Collisions report this one, since by the time
        // pairs are collected the solver has already changed the body's velocity.
        Vector3 preVelocity;
        Vector3 keepVelocity, keepAngular;  // carried over a rebuild
        int depth = 0;
        // Settings the current Bullet body was built with. BodyChanged compares them to choose
        // between a rebuild and an update in place.
        bool builtKinematic = false;
        bool builtContinuous = false;
        float builtMass = 0;
    };

    struct JointRec {
        Joint* j = nullptr;
        bool enabled = false;
        bool dirty = true;
        std::unique_ptr<btTypedConstraint> c;
        BodyRec* a = nullptr;
        // Null while `c` is set means the joint is anchored to the world.
        BodyRec* b = nullptr;
    };

    // One touching pair of colliders, with ka the smaller instance ID, so the same two colliders
    // give the same key whichever way round Bullet lists them. Handles are stored instead of
    // pointers because the pair outlives the step and either collider may be destroyed meanwhile.
    struct Pair {
        uint64_t ka, kb;
        Handle<Collider> a, b;
        Vector3 relVel;  // a's minus b's
        std::vector<ContactPoint> contacts;  // normals towards a
        // Orders by the two IDs alone. The set differences in Step thus match a pair across steps
        // even though its contacts and velocity differ.
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four parts it points to, so it is built after them and destroyed before
    // them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::unordered_map<const Collider*, ColliderRec> colliders;
    std::unordered_map<const Rigidbody*, BodyRec> bodies;
    std::unordered_map<const Joint*, JointRec> joints;
    std::vector<Collider*> dirtyColliders;
    bool bodiesDirty = false;
    bool jointsDirty = false;
    // Starts at the largest value so that the first Sync does not take the transforms as already
    // seen.
    uint64_t seenChange = ~0ull;
    // Pairs touching at the last step, sorted and without duplicates, as set_difference needs.
    std::vector<Pair> pairs;

    // Bullet's world does not own what was added to it, so everything is taken out before the maps
    // free it. Constraints go first because they refer to bodies.
    ~Impl() {
        for (auto& [k, j] : joints)
            if (j.c) world.removeConstraint(j.c.get());
        for (auto& [k, b] : bodies)
            if (b.body) world.removeRigidBody(b.body.get());
        for (auto& [k, c] : colliders)
            if (c.obj) world.removeCollisionObject(c.obj.get());
    }

    // The pending flag keeps a collider from being listed twice, however often it changes between
    // two Syncs.
    void QueueCollider(ColliderRec& r) {
        if (!r.pending) {
            r.pending = true;
            dirtyColliders.push_back(r.c);
        }
    }

    // Takes the object out of the world before freeing it, and frees the object before the shape
    // it points to. Does nothing when there is no static object.
    void DropStatic(ColliderRec& r) {
        if (r.obj) world.removeCollisionObject(r.obj.get());
        r.obj.reset();
        r.shape.reset();
    }

    // Creates the static object, or only moves it when its size is unchanged. The trigger flag is
    // read on creation alone, which is why ResolveCollider drops the object first.
    void PlaceStatic(ColliderRec& r) {
        Transform* t = r.c->transform();
        t->localToWorldMatrix();
        r.version = t->version();
        Collider::WorldShape w = r.c->worldShape();
        Vector3 key = ShapeKey(w, r.c->kind());
        if (!r.shape || !NearlySame(key, r.shapeKey)) {
            DropStatic(r);
            r.shape = MakeShape(w, r.c->kind());
            r.shapeKey = key;
            r.obj = std::make_unique<btCollisionObject>();
            r.obj->setCollisionShape(r.shape.get());
            // User index 0 marks the pointer as a ColliderRec and 1 as a BodyRec. ColliderOf,
            // VelocityBefore and Query cast by that index, so the two must be set together.
            r.obj->setUserPointer(&r);
            r.obj->setUserIndex(0);
            r.obj->setFriction(0.6f);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (r.c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            r.obj->setCollisionFlags(flags);
            r.obj->setWorldTransform(btTransform(Bt(w.rotation), Bt(w.center)));
            // Statics are filtered against each other, so Bullet spends no work on pairs in which
            // neither side can move.
            world.addCollisionObject(r.obj.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        } else {
            r.obj->setWorldTransform(btTransform(Bt(w.rotation), Bt(w.center)));
            world.updateSingleAabb(r.obj.get());
        }
    }

    // Decides whether a queued collider belongs to a body or stands alone. A body counts only if
    // it is known here and enabled, so a collider under a disabled body becomes a static.
    void ResolveCollider(ColliderRec& r) {
        r.pending = false;
        if (!r.enabled) return;
        BodyRec* owner = nullptr;
        if (Rigidbody* rb = r.c->attachedRigidbody()) {
            auto it = bodies.find(rb);
            if (it != bodies.end() && it->second.enabled) owner = &it->second;
        }
        // The collider has changed hands: the previous body must be rebuilt without it.
        if (r.owner && r.owner != owner) MarkBody(*r.owner);
        if (owner) {
            DropStatic(r);
            MarkBody(*owner);
        } else {
            // Trigger flag or shape may have changed: build afresh.
            DropStatic(r);
            r.owner = nullptr;
            PlaceStatic(r);
        }
        r.owner = owner;
    }

    // Sets both flags, since Sync looks at the individual bodies only when bodiesDirty is set.
    void MarkBody(BodyRec& b) {
        b.dirty = true;
        bodiesDirty = true;
    }

    // Removes the constraints that touch this body and marks their joints due, so Sync makes them
    // again against the rebuilt body. It has to run while the body still exists.
    void DetachJoints(const BodyRec* b) {
        for (auto& [k, j] : joints) {
            if (!j.c || (j.a != b && j.b != b)) continue;
            world.removeConstraint(j.c.get());
            j.c.reset();
            j.a = j.b = nullptr;
            j.dirty = true;
            jointsDirty = true;
        }
    }

    // Takes down the Bullet side but leaves the record. The velocities saved here survive a
    // rebuild as well as a disable followed by an enable; if there is no body, the values saved
    // earlier stay.
    void DestroyBody(BodyRec& b) {
        DetachJoints(&b);
        if (b.body) {
            b.keepVelocity = En(b.body->getLinearVelocity());
            b.keepAngular = En(b.body->getAngularVelocity());
            world.removeRigidBody(b.body.get());
        }
        // The body points to the compound and the compound to the child shapes, so they are freed
        // in that order.
        b.body.reset();
        b.compound.reset();
        b.shapes.clear();
        b.children.clear();
    }

    // Applies what can change on a live body. BuildBody calls it after a rebuild, BodyChanged and
    // SetGravity without one.
    void ApplySettings(BodyRec& b) {
        Rigidbody* rb = b.rb;
        btRigidBody* body = b.body.get();
        // Bullet's damping is the share of speed lost per second, so the cap stops just short of a
        // total loss. A drag of 5 becomes 0.99, leaving 1% of the speed after one second.
        body->setDamping(std::clamp(rb->drag(), 0.0f, 0.99f), std::clamp(rb->angularDrag(), 0.0f, 0.99f));
        int c = rb->constraints();
        body->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                                        (c & FreezePositionZ) ? 0 : 1));
        body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                         (c & FreezeRotationZ) ? 0 : 1));
        if (rb->useGravity()) {
            body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(world.getGravity());
        } else {
            // The flag is needed besides the zero gravity: without it, a later setGravity on the
            // world would write its own value into the body.
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
    }

    // Rebuilds the body from scratch out of the colliders beneath it. For a disabled body it only
    // tears down. Bullet takes the body's origin as its centre of mass, so mass is centred on the
    // transform's position wherever the colliders sit.
    void BuildBody(BodyRec& b) {
        DestroyBody(b);
        b.dirty = false;
        if (!b.enabled) return;
        Rigidbody* rb = b.rb;
        Transform* t = rb->transform();
        t->localToWorldMatrix();
        b.version = t->version();
        b.depth = Depth(t);
        btTransform placement = PlacementOf(t);
        btTransform inv = placement.inverse();
        b.compound = std::make_unique<btCompoundShape>();
        for (Collider* c : rb->GetComponentsInChildren<Collider>(false)) {
            auto it = colliders.find(c);
            if (it == colliders.end() || !it->second.enabled || c->isTrigger()) continue;
            // A collider under a nested body belongs to that nearer body and must not be added
            // here as well.
            if (c->attachedRigidbody() != rb) continue;
            it->second.owner = &b;
            Collider::WorldShape w = c->worldShape();
            auto shape = MakeShape(w, c->kind());
            // World placement brought into the body's space: inverse body placement times collider
            // placement. With the body at x = 5 and the collider at x = 7, both unrotated, the
            // child sits at x = 2.
            b.compound->addChildShape(inv * btTransform(Bt(w.rotation), Bt(w.center)), shape.get());
            b.shapes.push_back(std::move(shape));
            b.children.push_back(c);
        }
        b.builtKinematic = rb->isKinematic();
        b.builtContinuous = rb->continuous();
        b.builtMass = rb->mass();
        // A mass of zero is how Bullet knows a body that forces and contacts do not move.
        float mass = rb->isKinematic() ? 0.0f : rb->mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            // A compound without children has no extent to derive inertia from, and zero inertia
            // would leave the body unable to turn. The ball formula 0.4 * m * r * r is used
            // instead: mass 10 gives 0.4 * 10 * 0.25 = 1 per axis.
            if (b.compound->getNumChildShapes() > 0)
                b.compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);  // a 0.5 radius ball
        }
        // No motion state is passed (the null): Sync and Step copy the poses between transform and
        // body themselves.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
        info.m_startWorldTransform = placement;
        info.m_friction = 0.6f;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(1);
        if (rb->isKinematic()) {
            b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Kinematic bodies are moved from outside, so they must not fall asleep while standing
            // still.
            b.body->setActivationState(DISABLE_DEACTIVATION);
        }
        if (rb->continuous()) {
            btVector3 mn, mx;
            b.compound->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 size = mx - mn;
            // Continuous detection starts when a step moves the body further than half its
            // smallest side, sweeping a sphere that fits inside it. A unit cube gives a threshold
            // of about 0.5 and a radius of about 0.4. The floor of 0.01 keeps both positive for
            // tiny or childless bodies.
            float smallest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
            b.body->setCcdMotionThreshold(0.5f * smallest);
            b.body->setCcdSweptSphereRadius(0.4f * smallest);
        }
        world.addRigidBody(b.body.get());
        // Must follow addRigidBody, which gives the body the world's gravity and would overwrite
        // the zero set for bodies that do not use it.
        ApplySettings(b);
        if (!rb->isKinematic()) {
            b.body->setLinearVelocity(Bt(b.keepVelocity));
            b.body->setAngularVelocity(Bt(b.keepAngular));
        }
        // Joints that were detached from this body, or were waiting for it, get their turn later
        // in the same Sync.
        jointsDirty = true;
    }

    // Removes the old constraint, then makes a new one if the joint is enabled. DisableJoint calls
    // it with enabled already false, for the removal alone.
    void BuildJoint(JointRec& jr) {
        jr.dirty = false;
        if (jr.c) {
            world.removeConstraint(jr.c.get());
            jr.c.reset();
        }
        jr.a = jr.b = nullptr;
        if (!jr.enabled) return;
        Joint* j = jr.j;
        // Until both bodies exist the joint stays due; building a body retries it.
        jr.dirty = true;
        Rigidbody* ra = j->GetComponent<Rigidbody>();
        auto ia = ra ? bodies.find(ra) : bodies.end();
        if (ia == bodies.end() || !ia->second.body) return;
        BodyRec* a = &ia->second;
        BodyRec* b = nullptr;
        if (Rigidbody* rbb = j->connectedBody()) {
            auto ib = bodies.find(rbb);
            if (ib == bodies.end() || !ib->second.body) return;
            b = &ib->second;
            if (b == a) {
                Log::Warning("Joint on '" + j->name() + "' is connected to its own body; ignored");
                // Cleared so that the warning is not repeated at every Sync; the joint is tried
                // again once it is changed or enabled.
                jr.dirty = false;
                return;
            }
        }
        jr.dirty = false;
        btRigidBody& bodyA = *a->body;
        // Without a connected body the joint holds to Bullet's shared fixed body. Its placement is
        // taken as identity, so frame fb is simply the world frame.
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        btTransform wa = bodyA.getWorldTransform();
        btTransform wb = b ? b->body->getWorldTransform() : btTransform::getIdentity();
        btVector3 anchor = Bt(j->transform()->TransformPoint(j->anchor()));
        Vector3 axisWorld = j->transform()->TransformDirection(j->axis());
        // An axis too short to normalize falls back to x.
        if (axisWorld.SqrMagnitude() < 1e-12f) axisWorld = Vector3::right();
        axisWorld = axisWorld.Normalized();
        // A frame at the anchor whose x axis is the joint axis, in each body's space.
        btTransform frame(Bt(Quaternion::FromToRotation(Vector3::right(), axisWorld)), anchor);
        // Both frames describe the same world frame at this moment, so the joint starts at rest
        // and pulls neither body. Rebuilding a joint therefore takes the poses of that time as its
        // new rest pose.
        btTransform fa = wa.inverse() * frame, fb = wb.inverse() * frame;
        std::unique_ptr<btTypedConstraint> c;
        switch (j->kind()) {
            case JointKind::Fixed:
                c = std::make_unique<btFixedConstraint>(bodyA, bodyB, fa, fb);
                break;
            case JointKind::Hinge: {
                auto h = std::make_unique<btHingeConstraint>(bodyA, bodyB, fa, fb);
                const auto* hj = static_cast<const HingeJoint*>(j);
                if (hj->useLimits) h->setLimit(hj->minAngle * kDegToRad, hj->maxAngle * kDegToRad);
                c = std::move(h);
                break;
            }
            case JointKind::Character: {
                auto ct = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, fa, fb);
                const auto* cj = static_cast<const CharacterJoint*>(j);
                float swing = std::max(cj->swingLimit, 0.0f) * kDegToRad;
                // Equal swing limits make the cone round. Negative limits become zero, which locks
                // that motion.
                ct->setLimit(swing, swing, std::max(cj->twistLimit, 0.0f) * kDegToRad);
                c = std::move(ct);
                break;
            }
            case JointKind::Configurable:
                c = SixDof(bodyA, bodyB, fa, fb, *static_cast<const ConfigurableJoint*>(j));
                break;
        }
        // Bullet's flag has the opposite sense: true turns off collision between the joined
        // bodies.
        world.addConstraint(c.get(), !j->enableCollision);
        jr.c = std::move(c);
        // Remembered so that DetachJoints can find this constraint when either body is torn down.
        jr.a = a;
        jr.b = b;
    }

    // Order matters: resolving colliders marks bodies dirty, and building bodies makes joints due.
    // Each stage does nothing when its flag, list or change counter shows no work.
    void Sync() {
        if (!dirtyColliders.empty()) {
            std::vector<Collider*> due;
            // The list is swapped out first, so anything queued while it is worked through lands
            // in a fresh list.
            due.swap(dirtyColliders);
            for (Collider* c : due) {
                auto it = colliders.find(c);
                if (it != colliders.end()) ResolveCollider(it->second);
            }
        }
        if (bodiesDirty) {
            bodiesDirty = false;
            for (auto& [k, b] : bodies)
                if (b.dirty) BuildBody(b);
        }
        // While no transform has changed anywhere, one integer compare skips both loops.
        if (Transform::changeCount() != seenChange) {
            for (auto& [k, r] : colliders) {
                if (!r.enabled || r.owner || !r.obj) continue;
                if (r.c->transform()->version() == r.version) continue;
                // A moved static may have been put under a body.
                Rigidbody* rb = r.c->attachedRigidbody();
                if (rb && bodies.count(rb) && bodies[rb].enabled) {
                    QueueCollider(r);
                    continue;
                }
                PlaceStatic(r);
            }
            for (auto& [k, b] : bodies) {
                if (!b.body) continue;
                Transform* t = b.rb->transform();
                if (t->version() == b.version) continue;
                // The version is noted only after the matrix has been asked for, so it belongs to
                // the pose handed to Bullet.
                t->localToWorldMatrix();
                b.version = t->version();
                b.body->setWorldTransform(PlacementOf(t));
                b.body->setInterpolationWorldTransform(PlacementOf(t));
                world.updateSingleAabb(b.body.get());
                // A sleeping body would otherwise hang at its new place, with nothing to make it
                // fall.
                if (!b.rb->isKinematic()) b.body->activate(true);
            }
            seenChange = Transform::changeCount();
            // Runs again for the statics queued above. seenChange is already up to date, so the
            // second pass goes to colliders, bodies and joints without repeating the transform
            // loops.
            if (!dirtyColliders.empty()) Sync();
        }
        if (jointsDirty) {
            jointsDirty = false;
            for (auto& [k, j] : joints)
                if (j.dirty) BuildJoint(j);
        }
    }

    // Maps a contact back to a collider. A child index out of range, such as the -1 Bullet leaves
    // when it names no child, falls back to the first child; a body without children gives null.
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) {
        if (obj->getUserIndex() == 0) return static_cast<ColliderRec*>(obj->getUserPointer())->c;
        auto* b = static_cast<BodyRec*>(obj->getUserPointer());
        if (b->children.empty()) return nullptr;
        if (childIndex < 0 || static_cast<size_t>(childIndex) >= b->children.size()) childIndex = 0;
        return b->children[static_cast<size_t>(childIndex)];
    }

    Vector3 VelocityBefore(const btCollisionObject* obj) {
        if (obj->getUserIndex() == 0) return Vector3::zero();
        return static_cast<BodyRec*>(obj->getUserPointer())->preVelocity;
    }

    // Turns Bullet's manifolds into the sorted list of touching pairs. Bullet keeps contact points
    // while shapes are still slightly apart, so points at kTouchDistance or more are ignored.
    void CollectPairs(std::vector<Pair>& now) {
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            // Contacts count only where something is simulated (as the usual engine rule).
            if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) continue;
            int best = -1;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                if (m->getContactPoint(k).getDistance() >= kTouchDistance) continue;
                // The deepest point names the two colliders: distances are negative when shapes
                // overlap, so -0.03 wins over -0.01.
                if (best < 0 || m->getContactPoint(k).getDistance() < m->getContactPoint(best).getDistance()) best = k;
            }
            if (best < 0) continue;
            const btManifoldPoint& pt = m->getContactPoint(best);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0->isTrigger() || c1->isTrigger()) continue;
            Pair p;
            // Puts the smaller ID first. Velocity and normals below are turned by the same flag,
            // so they stay relative to collider a.
            bool zeroFirst = c0->GetInstanceID() < c1->GetInstanceID();
            p.ka = zeroFirst ? c0->GetInstanceID() : c1->GetInstanceID();
            p.kb = zeroFirst ? c1->GetInstanceID() : c0->GetInstanceID();
            p.a = zeroFirst ? c0 : c1;
            p.b = zeroFirst ? c1 : c0;
            Vector3 v0 = VelocityBefore(o0), v1 = VelocityBefore(o1);
            p.relVel = zeroFirst ? v0 - v1 : v1 - v0;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& q = m->getContactPoint(k);
                if (q.getDistance() >= kTouchDistance) continue;
                // The library's normal points from body 1 to body 0.
                Vector3 n0 = En(q.m_normalWorldOnB);
                ContactPoint cp;
                cp.point = En(q.getPositionWorldOnB());
                cp.normal = zeroFirst ? n0 : -n0;
                cp.separation = q.getDistance();
                p.contacts.push_back(cp);
            }
            now.push_back(std::move(p));
        }
        std::sort(now.begin(), now.end());
        // Several manifolds (compound children) can name the same pair: keep the first.
        now.erase(std::unique(now.begin(), now.end(),
                              [](const Pair& x, const Pair& y) { return x.ka == y.ka && x.kb == y.kb; }),
                  now.end());
    }

    // Tells one side of a pair. Listeners on the collider's own object are called, then those on
    // its body's object if that is a different one.
    static void Deliver(Collider* self, Collider* other, const Pair& p, bool selfIsA, bool enter) {
        if (!self || !other) return;
        Collision col;
        col.collider = other;
        col.thisCollider = self;
        col.rigidbody = other->attachedRigidbody();
        // Always seen from self: its own velocity minus the other's. If a moves at 3 along x
        // towards a resting b, a is told 3 and b is told -3; the normals are turned likewise to
        // point towards self.
        col.relativeVelocity = selfIsA ? p.relVel : -p.relVel;
        col.contacts = p.contacts;
        if (!selfIsA)
            for (ContactPoint& cp : col.contacts) cp.normal = -cp.normal;
        std::vector<GameObject*> targets{self->gameObject()};
        if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
            targets.push_back(rb->gameObject());
        Handle<Collider> selfH(self), otherH(other);
        for (GameObject* go : targets) {
            // The loop runs over a copy, because a callback may add or remove components and so
            // invalidate iterators into the object's own list.
            std::vector<Component*> comps;
            for (const auto& c : go->components()) comps.push_back(c.get());
            for (Component* c : comps) {
                auto* l = dynamic_cast<ICollisionListener*>(c);
                if (!l) continue;
                // Checked before each call, since the previous callback may have destroyed either
                // collider.
                if (!selfH || !otherH) return;
                if (enter)
                    l->OnCollisionEnter(col);
                else
                    l->OnCollisionExit(col);
            }
        }
    }

    void Step(float dt) {
        Sync();
        // Written as a negation so that NaN is turned away along with zero and negative steps. The
        // Sync above has still been done.
        if (!(dt > 0)) return;
        for (auto& [k, b] : bodies)
            if (b.body) b.preVelocity = En(b.body->getLinearVelocity());
        // With zero substeps Bullet advances once by exactly dt, instead of dividing time into its
        // own fixed steps.
        world.stepSimulation(dt, 0);
        // Parents first, so a child's world placement is written last.
        std::vector<BodyRec*> moved;
        for (auto& [k, b] : bodies)
            if (b.body && !b.rb->isKinematic() && b.body->isActive()) moved.push_back(&b);
        // The map's order is arbitrary, so the instance ID settles ties and keeps the order
        // repeatable.
        std::sort(moved.begin(), moved.end(), [](const BodyRec* x, const BodyRec* y) {
            if (x->depth != y->depth) return x->depth < y->depth;
            return x->rb->GetInstanceID() < y->rb->GetInstanceID();
        });
        for (BodyRec* b : moved) {
            const btTransform& w = b->body->getWorldTransform();
            Transform* t = b->rb->transform();
            t->SetPositionAndRotation(En(w.getOrigin()), En(w.getRotation()));
            t->localToWorldMatrix();
            // Recorded after the write, so the next Sync does not take this pose for an outside
            // move and push it back into Bullet, waking the body.
            b->version = t->version();
        }
        std::vector<Pair> now;
        CollectPairs(now);
        std::vector<Pair> entered, exited;
        std::set_difference(now.begin(), now.end(), pairs.begin(), pairs.end(), std::back_inserter(entered));
        std::set_difference(pairs.begin(), pairs.end(), now.begin(), now.end(), std::back_inserter(exited));
        // Stored before the callbacks run. These work from the local entered and exited lists, so
        // a callback that leads to `pairs` being cleared does not disturb the loops.
        pairs = std::move(now);
        // Exits go out before enters and carry the contacts and velocity of the last step in which
        // the pair touched. If either collider is gone its handle yields null, and neither side is
        // told.
        for (const Pair& p : exited) {
            Deliver(p.a.Get(), p.b.Get(), p, true, false);
            Deliver(p.b.Get(), p.a.Get(), p, false, false);
        }
        for (const Pair& p : entered) {
            Deliver(p.a.Get(), p.b.Get(), p, true, true);
            Deliver(p.b.Get(), p.a.Get(), p, false, true);
        }
    }

    // Broadphase boxes give the candidates, then `test` decides exactly. Results are appended:
    // entries already in `out` are neither sorted nor checked for duplicates.
    template <class Test>
    void Query(Vector3 mn, Vector3 mx, int layerMask, Test&& test, std::vector<Collider*>& out) {
        Sync();
        struct CB : btBroadphaseAabbCallback {
            std::vector<const btCollisionObject*> found;
            bool process(const btBroadphaseProxy* proxy) override {
                found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                return true;
            }
        } cb;
        broadphase.aabbTest(Bt(mn), Bt(mx), cb);
        const size_t first = out.size();
        auto consider = [&](Collider* c) {
            if (!c || !LayerMask(layerMask).Contains(c->gameObject()->layer())) return;
            if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), c) != out.end()) return;
            if (test(c)) out.push_back(c);
        };
        for (const btCollisionObject* o : cb.found) {
            if (o->getUserIndex() == 0) {
                consider(static_cast<ColliderRec*>(o->getUserPointer())->c);
            } else {
                // The broadphase knows only the box around the whole body, so each of its
                // colliders has to be tested on its own.
                for (Collider* c : static_cast<BodyRec*>(o->getUserPointer())->children) consider(c);
            }
        }
        // By instance ID, so the result does not depend on the order in which the tree was walked.
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                  [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    }
};

// Created on first use. Code that must not bring the world to life checks Exists first, as
// StepIfCreated does.
PhysicsWorld3D& PhysicsWorld3D::Main() {
    static PhysicsWorld3D world;
    return world;
}

bool PhysicsWorld3D::Exists() { return g_created && !g_gone; }

void PhysicsWorld3D::StepIfCreated(float dt) {
    if (Exists()) Main().Step(dt);
}

PhysicsWorld3D::PhysicsWorld3D() : impl_(std::make_unique<Impl>()) {
    g_created = true;
    impl_->world.setGravity(Bt(gravity_));
    SceneHooks::AddSceneTeardown([] {
        // Pairs from a scene being torn down are forgotten, so the next step reports no exits for
        // them.
        if (Exists()) Main().impl_->pairs.clear();
    });
}

// Set before impl_ is destroyed, as members go after the destructor body. Release calls arriving
// later then return at once.
PhysicsWorld3D::~PhysicsWorld3D() { g_gone = true; }

// Forgets the collider for good. DisableCollider erases no record, so the iterator stays valid;
// the queue entry goes too, as the pointer is about to become stale.
void PhysicsWorld3D::ReleaseCollider(Collider* c) {
    if (!Exists()) return;
    Impl& w = *Main().impl_;
    auto it = w.colliders.find(c);
    if (it == w.colliders.end()) return;
    Main().DisableCollider(c);
    std::erase(w.dirtyColliders, c);
    w.colliders.erase(it);
}

void PhysicsWorld3D::ReleaseBody(Rigidbody* b) {
    if (!Exists()) return;
    Impl& w = *Main().impl_;
    auto it = w.bodies.find(b);
    if (it == w.bodies.end()) return;
    // Must come before the erase: it detaches the joints and clears the owner pointers that lead
    // to this record.
    Main().DisableBody(b);
    w.bodies.erase(it);
}

void PhysicsWorld3D::ReleaseJoint(Joint* j) {
    if (!Exists()) return;
    Impl& w = *Main().impl_;
    auto it = w.joints.find(j);
    if (it == w.joints.end()) return;
    if (it->second.c) w.world.removeConstraint(it->second.c.get());
    w.joints.erase(it);
}

// Only records and queues the collider; its shape appears at the next Sync. Enabling again reuses
// the same record.
void PhysicsWorld3D::EnableCollider(Collider* c) {
    Impl::ColliderRec& r = impl_->colliders[c];
    r.c = c;
    r.order = c->GetInstanceID();
    r.enabled = true;
    impl_->QueueCollider(r);
    PhysicsSystem::EnsureInstalled();
}

void PhysicsWorld3D::DisableCollider(Collider* c) {
    auto it = impl_->colliders.find(c);
    if (it == impl_->colliders.end()) return;
    Impl::ColliderRec& r = it->second;
    r.enabled = false;
    impl_->DropStatic(r);
    if (r.owner) impl_->MarkBody(*r.owner);
    r.owner = nullptr;
    // A body built from it must not keep the pointer.
    for (auto& [k, b] : impl_->bodies)
        if (std::find(b.children.begin(), b.children.end(), c) != b.children.end()) impl_->MarkBody(b);
}

// A collider in a body means rebuilding that body's compound; a lone one is queued and built
// afresh as a static.
void PhysicsWorld3D::ColliderChanged(Collider* c) {
    auto it = impl_->colliders.find(c);
    if (it == impl_->colliders.end() || !it->second.enabled) return;
    if (it->second.owner)
        impl_->MarkBody(*it->second.owner);
    else
        impl_->QueueCollider(it->second);
}

void PhysicsWorld3D::EnableBody(Rigidbody* b) {
    Impl::BodyRec& r = impl_->bodies[b];
    r.rb = b;
    r.enabled = true;
    impl_->MarkBody(r);
    // Colliders that stood alone as statics are queued again, so that ResolveCollider removes
    // their objects and hands them to this body.
    for (Collider* c : b->GetComponentsInChildren<Collider>(true)) {
        auto it = impl_->colliders.find(c);
        if (it != impl_->colliders.end() && it->second.enabled) impl_->QueueCollider(it->second);
    }
    PhysicsSystem::EnsureInstalled();
}

// The Bullet body goes at once. Its enabled colliders are queued without an owner and come back as
// statics at the next Sync, or join another enabled body above them.
void PhysicsWorld3D::DisableBody(Rigidbody* b) {
    auto it = impl_->bodies.find(b);
    if (it == impl_->bodies.end()) return;
    Impl::BodyRec& r = it->second;
    r.enabled = false;
    std::vector<Collider*> kids = r.children;
    impl_->DestroyBody(r);
    r.dirty = false;
    for (auto& [k, c] : impl_->colliders) {
        if (c.owner != &r) continue;
        c.owner = nullptr;
        if (c.enabled) impl_->QueueCollider(c);
    }
}

// Mass affects the inertia, while kinematic and continuous settings are fixed in BuildBody, so a
// change to any of these needs a rebuild. Everything else is applied to the live body.
void PhysicsWorld3D::BodyChanged(Rigidbody* b) {
    auto it = impl_->bodies.find(b);
    if (it == impl_->bodies.end() || !it->second.enabled) return;
    Impl::BodyRec& r = it->second;
    if (r.body && r.builtKinematic == b->isKinematic() && r.builtMass == b->mass() &&
        r.builtContinuous == b->continuous()) {
        impl_->ApplySettings(r);  // damping, gravity, constraints: no rebuild needed
        return;
    }
    impl_->MarkBody(r);
}

void PhysicsWorld3D::EnableJoint(Joint* j) {
    Impl::JointRec& r = impl_->joints[j];
    r.j = j;
    r.enabled = true;
    r.dirty = true;
    impl_->jointsDirty = true;
    PhysicsSystem::EnsureInstalled();
}

// Done at once instead of at the next Sync, so the constraint is gone when this returns.
void PhysicsWorld3D::DisableJoint(Joint* j) {
    auto it = impl_->joints.find(j);
    if (it == impl_->joints.end()) return;
    it->second.enabled = false;
    impl_->BuildJoint(it->second);  // removes it
}

void PhysicsWorld3D::JointChanged(Joint* j) {
    auto it = impl_->joints.find(j);
    if (it == impl_->joints.end() || !it->second.enabled) return;
    it->second.dirty = true;
    impl_->jointsDirty = true;
}

void PhysicsWorld3D::Sync() { impl_->Sync(); }
void PhysicsWorld3D::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld3D::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int layerMask,
                                std::vector<Collider*>& out) {
    // Negative half sizes, as mirrored scales can produce, are taken as positive.
    OrientedBox box{center, rotation, Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z))};
    Bounds b = box.bounds();
    impl_->Query(b.min(), b.max(), layerMask, [&](const Collider* c) { return TestShape(c, box); }, out);
}

void PhysicsWorld3D::OverlapSphere(Vector3 center, float radius, int layerMask, std::vector<Collider*>& out) {
    radius = std::fabs(radius);
    Vector3 r(radius, radius, radius);
    impl_->Query(center - r, center + r, layerMask, [&](const Collider* c) { return TestSphere(c, center, radius); }, out);
}

namespace {
// A template because the private type Impl cannot be named out here, though it can be deduced. It
// syncs first, so a body enabled a moment ago already exists; the result is null for one that is
// unknown or disabled.
template <class W>
btRigidBody* BodyFor(W& w, const Rigidbody* b) {
    w.Sync();
    auto it = w.bodies.find(b);
    return it == w.bodies.end() ? nullptr : it->second.body.get();
}
}  // namespace

Vector3 PhysicsWorld3D::GetVelocity(const Rigidbody* b) {
    btRigidBody* body = BodyFor(*impl_, b);
    return body ? En(body->getLinearVelocity()) : Vector3::zero();
}

void PhysicsWorld3D::SetVelocity(Rigidbody* b, Vector3 v) {
    if (btRigidBody* body = BodyFor(*impl_, b)) {
        body->setLinearVelocity(Bt(v));
        // A sleeping body is not moved by Bullet, so the new velocity would have no effect without
        // waking it.
        body->activate(true);
    }
}

Vector3 PhysicsWorld3D::GetAngularVelocity(const Rigidbody* b) {
    btRigidBody* body = BodyFor(*impl_, b);
    return body ? En(body->getAngularVelocity()) : Vector3::zero();
}

void PhysicsWorld3D::SetAngularVelocity(Rigidbody* b, Vector3 w) {
    if (btRigidBody* body = BodyFor(*impl_, b)) {
        body->setAngularVelocity(Bt(w));
        body->activate(true);
    }
}

// Force and Acceleration add up until the next step uses them and Bullet clears them; Impulse and
// VelocityChange alter the velocity at once.
void PhysicsWorld3D::ApplyForce(Rigidbody* b, Vector3 f, ForceMode mode) {
    btRigidBody* body = BodyFor(*impl_, b);
    if (!body || b->isKinematic()) return;
    body->activate(true);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(Bt(f)); break;
        // Multiplied by mass so that it divides out again: 3 on a body of mass 4 is a force of 12,
        // hence an acceleration of 3.
        case ForceMode::Acceleration: body->applyCentralForce(Bt(f * b->mass())); break;
        case ForceMode::Impulse: body->applyCentralImpulse(Bt(f)); break;
        // Written straight into the velocity, so the factor is applied by hand to keep frozen axes
        // still.
        case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + Bt(f) * body->getLinearFactor()); break;
    }
}

void PhysicsWorld3D::ApplyTorque(Rigidbody* b, Vector3 t, ForceMode mode) {
    btRigidBody* body = BodyFor(*impl_, b);
    if (!body || b->isKinematic()) return;
    body->activate(true);
    btVector3 bt = Bt(t);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(bt); break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration. Bullet stores the inverse world
            // inertia, so it is inverted back to get the factor.
            body->applyTorque(body->getInvInertiaTensorWorld().inverse() * bt);
            break;
        case ForceMode::Impulse: body->applyTorqueImpulse(bt); break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + bt * body->getAngularFactor());
            break;
    }
}

// Putting a body to sleep also clears its velocities, so it does not resume its old motion when
// something wakes it.
void PhysicsWorld3D::SetActive(Rigidbody* b, bool awake) {
    btRigidBody* body = BodyFor(*impl_, b);
    if (!body || b->isKinematic()) return;
    if (awake)
        body->activate(true);
    else {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

bool PhysicsWorld3D::IsSleeping(const Rigidbody* b) {
    btRigidBody* body = BodyFor(*impl_, b);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

// Goes through the transform; Sync then sees its new version and moves the Bullet body. The
// velocity is kept.
void PhysicsWorld3D::Teleport(Rigidbody* b, Vector3 p, Quaternion q) {
    b->transform()->SetPositionAndRotation(p, q);
    impl_->Sync();
}

// Each body holds its own copy of gravity, and Bullet's world passes a new value to active bodies
// only. The loop therefore reaches the sleeping ones too and wakes them, so that a resting body
// reacts.
void PhysicsWorld3D::SetGravity(Vector3 g) {
    gravity_ = g;
    impl_->world.setGravity(Bt(g));
    for (auto& [k, b] : impl_->bodies)
        if (b.body) {
            impl_->ApplySettings(b);
            b.body->activate(true);
        }
}

// Counts bodies that exist in Bullet now. It does not sync, so one enabled since the last Sync is
// not included yet; the two counts below work the same way.
size_t PhysicsWorld3D::bodyCount() const {
    size_t n = 0;
    for (auto& [k, b] : impl_->bodies) n += b.body ? 1 : 0;
    return n;
}

size_t PhysicsWorld3D::staticColliderCount() const {
    size_t n = 0;
    for (auto& [k, c] : impl_->colliders) n += c.obj ? 1 : 0;
    return n;
}

size_t PhysicsWorld3D::jointCount() const {
    size_t n = 0;
    for (auto& [k, j] : impl_->joints) n += j.c ? 1 : 0;
    return n;
}

}  // namespace engine
