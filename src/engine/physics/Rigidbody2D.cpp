/*
 * Registers the body with the 2D world while it is enabled, and moves it through its transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // At shutdown the world may be gone before the body, so Main() is called only while it lives.
    if (PhysicsWorld2D::IsAlive()) PhysicsWorld2D::Main().RemoveBody(this);
}

Vector2 Rigidbody2D::position() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vector2 position) {
    Vector3 p = transform()->position();
    // Keeps z, which 2D movement must not alter.
    transform()->SetPosition(Vector3(position.x, position.y, p.z));
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Main().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld2D::Main().RemoveBody(this); }

}  // namespace engine
