#include "gameplay/BalancingBoulder.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void BalancingBoulder::RemapReferences(const engine::CloneMap& map) {
    AxeRoot = map.Remap(AxeRoot);
    SphereOrigin = map.Remap(SphereOrigin);
}

}  // namespace Nivra
