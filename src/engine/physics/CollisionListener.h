#pragma once
// Components that want 3D collision callbacks derive from this as well as
// from Component. Called after the fixed step in which two colliders (at
// least one on a dynamic body) started or stopped touching, on the objects
// of both colliders and of their bodies. Triggers do not collide.
namespace engine {

struct Collision;

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace engine
