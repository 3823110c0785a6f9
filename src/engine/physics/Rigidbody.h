#pragma once
// A 3D body simulated by the physics world at each fixed step: gravity,
// forces, collisions with the 3D colliders, joints. Its shapes are the
// colliders on its object and below it (down to another body). After each
// step the world writes the body's placement back into its transform;
// moving the transform directly teleports the body. A kinematic body is
// moved by its transform only and pushes dynamic bodies.
//
// Velocities and forces act on the simulated body at once (the world builds
// it on demand), so they may be set right after switching isKinematic.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit values as the usual engine convention.
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values not above zero are logged and refused.
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool k);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    // Hard hits should not tunnel through thin level boxes.
    bool continuous() const { return continuous_; }
    void SetContinuous(bool c);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`: full strength at the centre fading to none
    // at `radius` (0: no fading), the centre taken `upwardsModifier` below
    // the position so bodies are lifted. Applied at the body's centre.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    void Changed();
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuous_ = false;
    int constraints_ = 0;
};

}  // namespace engine
