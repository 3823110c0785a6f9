/*
 * Registers RampFlower with scripts as a component deriving from RampSprinkle.
 */
#include "gameplay/RampFlower.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRampFlowerType() {
    WexScript::RegisterComponent<RampFlower, RampSprinkle>("Nivra.RampFlower");
}

}  // namespace Nivra
