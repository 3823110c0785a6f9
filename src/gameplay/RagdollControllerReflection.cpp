/*
 * Registers RagdollController with the script layer under its full name, exposing only the disable
 * and enable calls by name.
 */
#include "gameplay/RagdollController.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRagdollControllerType() {
    WexScript::RegisterComponent<RagdollController>("Nivra.RagdollController")
        .Method("DisableRagdoll", &RagdollController::DisableRagdoll)
        .Method("EnableRagdoll", &RagdollController::EnableRagdoll);
}

}  // namespace Nivra
