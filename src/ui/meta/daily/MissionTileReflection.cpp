/*
 * Makes a mission row reachable from scripts, which can pick its mission, refresh it and claim or
 * skip it.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/daily/MissionTile.h"

namespace Nivra {

void RegisterMissionTileType() {
    using T = MissionTile;
    // Changing MissionId alone redraws nothing; Refresh has to follow.
    WexScript::RegisterComponent<T>("Nivra.MissionTile")
        .Field("MissionId", &T::MissionId)
        .Method("Refresh", &T::Refresh)
        .Method("IsReadyToClaim", [](const T& t) { return t.IsReadyToClaim(); })
        .Method("OnClaimButtonClicked", &T::OnClaimButtonClicked);
}

}  // namespace Nivra
