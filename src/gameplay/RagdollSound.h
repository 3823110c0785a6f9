#pragma once
// The thud of a ragdoll's body hitting something hard enough: "Fall", quiet,
// at a random pitch and at most every kMinDelay seconds.
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace Nivra {

class RagdollSound : public engine::Component, public engine::ICollisionListener {
public:
    static constexpr const char* kSound = "Fall";
    static constexpr float kVolume = 0.3f;
    static constexpr float kMinDelay = 0.1f;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Nivra
