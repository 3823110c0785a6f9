#pragma once
// The four level events of the game controller take one optional value
// (OnLevelEnded: 3 when the score was above 3, else 1; the others none).
#include <optional>

#include "engine/core/Event.h"

namespace Nivra {

using LevelEvent = engine::Event<std::optional<float>>;

}  // namespace Nivra
