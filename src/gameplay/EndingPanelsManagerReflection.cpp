/*
 * Registers EndingPanelsManager with the script layer, so scripts can set up, refresh, query and
 * release the panel pool.
 */
#include "gameplay/EndingPanelsManager.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterEndingPanelsManagerType() {
    using M = EndingPanelsManager;
    WexScript::RegisterComponent<M>("Nivra.EndingPanelsManager")
        .Method("Init", &M::Init)
        .Method("UpdateDisplay", &M::UpdateDisplay)
        .Method("GetPanel", &M::GetPanel)
        .Method("ClearEndingPanel", &M::ClearEndingPanel)
        .Method("Offset", &M::Offset);
}

}  // namespace Nivra
