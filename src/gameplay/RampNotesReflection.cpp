/*
 * Registers RampNotes with scripts as a component deriving from RampSprinkle.
 */
#include "gameplay/RampNotes.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterRampNotesType() {
    WexScript::RegisterComponent<RampNotes, RampSprinkle>("Nivra.RampNotes");
}

}  // namespace Nivra
