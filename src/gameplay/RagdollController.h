#pragma once
// Holds a ragdoll's bodies still (kinematic, no gravity) while the animation
// poses them, and lets them go. Colliders on the component's own object are
// the live character's; those below it are the ragdoll's.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class RagdollController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Rigidbody>> Rigidbodies;

    void DisableRagdoll();
    void EnableRagdoll(engine::Vector3 velocity);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { DisableRagdoll(); }
};

}  // namespace Nivra
