// The minimap and the two small play-screen components beside it.
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/MiniMap.h"

namespace Nivra {

void RegisterMiniMapType() {
    using M = MiniMap;
    // The fills, the marker, Fill and Create are not registered, so a script works through two
    // numbers and three methods.
    WexScript::RegisterComponent<M>("Nivra.MiniMap")
        .Field("barHalfLength", &M::barHalfLength)
        .Field("runningManOffsetY", &M::runningManOffsetY)
        .Method("Reset", &M::Reset)
        .Method("SetFill", &M::SetFill)
        .Method("Refresh", &M::Refresh);
}

void RegisterSpinnerType() { WexScript::RegisterComponent<Spinner>("Nivra.Spinner"); }

void RegisterPlateformBarType() {
    // FillBar is not registered; a script only passes new values to Refresh.
    WexScript::RegisterComponent<PlateformBar>("Nivra.PlateformBar").Method("Refresh", &PlateformBar::Refresh);
}

}  // namespace Nivra
