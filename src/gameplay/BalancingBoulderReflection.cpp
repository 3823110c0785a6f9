/*
 * Exposes the pendulum's tuning, its two handles and the resume call to scripts.
 */
#include "gameplay/BalancingBoulder.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterBalancingBoulderType() {
    auto r = WexScript::RegisterComponent<BalancingBoulder>("Nivra.BalancingBoulder");
    // MoveDuration is read when a swing starts, so a change shows from the next swing on.
    r.Field("MoveDuration", &BalancingBoulder::MoveDuration)
        .Field("CanNivra", &BalancingBoulder::CanNivra)
        .Method("RestartMovement", &BalancingBoulder::RestartMovement);
    WexScript::HandleField(r, "AxeRoot", &BalancingBoulder::AxeRoot);
    WexScript::HandleField(r, "SphereOrigin", &BalancingBoulder::SphereOrigin);
}

}  // namespace Nivra
