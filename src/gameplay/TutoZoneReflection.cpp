/*
 * Registers the tutorial zone for scripts with its settings, its state flags and the methods that
 * drive a step.
 */
#include "gameplay/TutoZone.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterTutoZoneType() {
    using Z = TutoZone;
    // The flags are live state: clearing _triggered lets Trigger run again, and setting _validated
    // stops the passing check.
    WexScript::RegisterComponent<Z>("Nivra.TutoZone")
        .Field("Clip", &Z::Clip)
        .Field("RequirePerfectDrawing", &Z::RequirePerfectDrawing)
        .Field("Index", &Z::Index)
        .Field("LastTuto", &Z::LastTuto)
        .Field("_triggered", &Z::_triggered)
        .Field("_validated", &Z::_validated)
        .Method("Trigger", &Z::Trigger)
        .Method("ShowTutoUX", &Z::ShowTutoUX)
        .Method("Validate", &Z::Validate)
        .Method("Reset", &Z::Reset);
}

}  // namespace Nivra
