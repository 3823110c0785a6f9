/*
 * Registers Ending with the script layer: the cell size, the chest command and two of its handles.
 */
#include "gameplay/Ending.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterEndingType() {
    auto r = WexScript::RegisterComponent<Ending>("Nivra.Ending");
    r.Field("CellSize", &Ending::CellSize).Method("OpenChest", &Ending::OpenChest);
    WexScript::HandleField(r, "EndingPanelsManager", &Ending::EndingPanelsManager);
    WexScript::HandleField(r, "RampOrigin", &Ending::RampOrigin);
}

}  // namespace Nivra
