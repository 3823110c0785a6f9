#include "gameplay/MovingSpikeBall.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void MovingSpikeBall::RemapReferences(const engine::CloneMap& map) { Direction = map.Remap(Direction); }

}  // namespace Nivra
