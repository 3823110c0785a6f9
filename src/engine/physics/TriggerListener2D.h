#pragma once
// Components that want 2D trigger callbacks derive from this as well as from
// Component. The physics world calls them after a fixed step in which a
// collider of their object (or of colliders attached to their object's
// Rigidbody2D) started or stopped overlapping a trigger, or a trigger of
// theirs started or stopped overlapping a collider. As for the usual engine
// rule, disabled components on active objects are called too, so a trigger
// may enable a behaviour. `other` is valid for the call; a callback may
// destroy, move or deactivate objects.
namespace engine {

class Collider2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine
