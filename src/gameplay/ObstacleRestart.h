#pragma once
// What a level build does to the obstacles it keeps: every pass-through cell
// of the grid goes back to a ghost, and when the same level is built again
// after a failure the pendulums swing on and the iced spike balls move again.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/LevelGrid.h"

namespace Nivra {

void DesactivatePassThroughCells(const LevelGrid& grid);
// Within each column object, inactive ones included.
void RestartColumnObstacles(const std::vector<engine::Handle<engine::GameObject>>& columns);

}  // namespace Nivra
