#pragma once
// The result of a level generation: one list of cells per floor (index =
// floor, 0 at the bottom), each in increasing x. Index 0 of a floor is its
// leading cell (a gap, or the start cell on the start floor); index i + 1 is
// the cell of column i. Every floor has the same number of cells. The grid
// owns nothing: the handles read as none once the level is cleared.
#include <vector>

#include "engine/scene/Handle.h"

namespace Nivra {

class Chunk;

using ChunkRow = std::vector<engine::Handle<Chunk>>;
using LevelGrid = std::vector<ChunkRow>;

}  // namespace Nivra
