/*
 * Registers the decoration for scripts; Show and Drop are virtual, so derived kinds run their own.
 */
#include "gameplay/RampSprinkle.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRampSprinkleType() {
    WexScript::RegisterComponent<RampSprinkle>("Nivra.RampSprinkle").Method("Show", &RampSprinkle::Show).Method("Drop", &RampSprinkle::Drop);
}

}  // namespace Nivra
