/*
 * Registers the placing enum and the pattern component for scripts.
 */
#include "gameplay/CollectiblePattern.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCollectiblePatternType() {
    engine::reflect::RegisterEnum<CollectiblePlacing>("Nivra.CollectiblePlacing")
        .EnumValue("BigInAir", CollectiblePlacing::BigInAir)
        .EnumValue("MediumInAir", CollectiblePlacing::MediumInAir)
        .EnumValue("Floor", CollectiblePlacing::Floor);
    // Only Placing is bound; the list of collectibles is not reachable from scripts through this
    // registration.
    WexScript::RegisterComponent<CollectiblePattern>("Nivra.CollectiblePattern")
        .Field("Placing", &CollectiblePattern::Placing);
}

}  // namespace Nivra
