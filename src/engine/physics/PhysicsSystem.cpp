#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/scene/FrameHooks.h"

namespace engine {

void PhysicsSystem::EnsureInstalled() {
    // Only ours can be missing when no fixed-step hook is left (cleared by tests).
    if (hookId_ != 0 && FrameHooks::Has(FrameHooks::Stage::FixedStep)) return;
    FrameHooks::Remove(hookId_);
    hookId_ = FrameHooks::Add(FrameHooks::Stage::FixedStep, [](const FrameInfo& f) { FixedStep(f.fixedDeltaTime); });
}

void PhysicsSystem::Uninstall() {
    FrameHooks::Remove(hookId_);
    hookId_ = 0;
}

bool PhysicsSystem::isInstalled() { return hookId_ != 0 && FrameHooks::Has(FrameHooks::Stage::FixedStep); }

void PhysicsSystem::FixedStep(float dt) {
    PhysicsWorld3D::StepIfCreated(dt);
    PhysicsWorld2D::Main().Step();
}

}  // namespace engine
