#pragma once
// Marks the object (and its child colliders) as a moving body for 2D trigger
// detection: trigger pairs are looked for around bodies only, so static
// colliders and triggers, even when tweens move them, never pay for pairs
// among themselves. There is no 2D solver: bodies are moved by their code
// (kinematic characters); velocity and the modes are kept for that code.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    // A body that is not simulated takes part in no trigger pair.
    bool simulated = true;
    Vector2 velocity;
    float angularVelocity = 0;
    float gravityScale = 1;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    // The object's world xy; MovePosition places it at once (queries see it).
    Vector2 position() const;
    void MovePosition(Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace engine
