/*
 * Registers the component for scripts with CharacterController as its base, adding no members.
 */
#include "gameplay/OpponentController.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterOpponentControllerType() {
    WexScript::RegisterComponent<OpponentController, CharacterController>("Nivra.OpponentController");
}

}  // namespace Nivra
