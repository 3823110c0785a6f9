/*
 * Registers the component for scripts with CharacterController as its base, adding no members.
 */
#include "gameplay/PlayerController.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterPlayerControllerType() {
    WexScript::RegisterComponent<PlayerController, CharacterController>("Nivra.PlayerController");
}

}  // namespace Nivra
