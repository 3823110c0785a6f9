/*
 * Registers RampGrass with scripts as a component deriving from RampSprinkle.
 */
#include "gameplay/RampGrass.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRampGrassType() {
    WexScript::RegisterComponent<RampGrass, RampSprinkle>("Nivra.RampGrass");
}

}  // namespace Nivra
