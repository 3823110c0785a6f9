/*
 * Exposes the obstacle's name and damageDealt to scripts; GPEName is sent as the Reason of
 * playerDied.
 */
#include "gameplay/LethalObstacle.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterLethalObstacleType() {
    WexScript::RegisterComponent<LethalObstacle>("Nivra.LethalObstacle")
        .Field("GPEName", &LethalObstacle::GPEName)
        .Field("damageDealt", &LethalObstacle::damageDealt);
}

}  // namespace Nivra
