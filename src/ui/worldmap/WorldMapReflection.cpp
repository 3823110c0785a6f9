/*
 * Registers the world map and its dot row with the script layer, each under its own name and by
 * its own function.
 */
#include "script/live/ComponentReflection.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

void RegisterWorldMapType() {
    using W = WorldMap;
    // IsShown is bound as a read-only style property through a lambda, so scripts read it as a
    // value; the handles and the static PlaceOf are left out.
    WexScript::RegisterComponent<W>("Nivra.WorldMap")
        .Field("CurrentColor", &W::CurrentColor)
        .Field("PassedColor", &W::PassedColor)
        .Method("Show", &W::Show)
        .Method("Refresh", &W::Refresh)
        .Method("Close", &W::Close)
        .Property("IsShown", [](const W& w) { return w.IsShown(); });
}

void RegisterWorldmapLevelLayoutType() {
    WexScript::RegisterComponent<WorldmapLevelLayout>("Nivra.WorldmapLevelLayout")
        .Method("UpdateLevelImages", &WorldmapLevelLayout::UpdateLevelImages);
}

}  // namespace Nivra
