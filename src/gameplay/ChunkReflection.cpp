// Script view of a level cell: its place in the grid and what it may hold.
#include "gameplay/Chunk.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

// Binds the cell's fields and trail methods under the string names that scripts use, so renaming a
// C++ member leaves scripts working as long as its string stays the same. A new field stays
// invisible to scripts until it gets a line here.
void RegisterChunkType() {
    using C = Chunk;
    // NextCoinPaths is not bound as a field. Scripts change the edges through the three methods at
    // the end, which keeps the null and duplicate checks of AddCoinPath in force.
    WexScript::RegisterComponent<C>("Nivra.Chunk")
        .Field("XEntryPos", &C::XEntryPos)
        .Field("FloorNumber", &C::FloorNumber)
        .Field("ColumnNumber", &C::ColumnNumber)
        .Field("IsEmpty", &C::IsEmpty)
        .Field("StartingChunk", &C::StartingChunk)
        .Field("IsDownSpike", &C::IsDownSpike)
        .Field("CanHaveBigAerialPattern", &C::CanHaveBigAerialPattern)
        .Field("CanHaveMediumAerialPattern", &C::CanHaveMediumAerialPattern)
        .Field("CanHaveFloorPattern", &C::CanHaveFloorPattern)
        .Field("CanHaveMovingSpikeBall", &C::CanHaveMovingSpikeBall)
        .Field("CanHaveSpikeBall", &C::CanHaveSpikeBall)
        .Field("CanHaveBalancingBoulder", &C::CanHaveBalancingBoulder)
        .Field("CanHaveBalancingSpikes", &C::CanHaveBalancingSpikes)
        .Field("IsElevatingPathEnd", &C::IsElevatingPathEnd)
        .Field("IsDescendingPathEnd", &C::IsDescendingPathEnd)
        .Field("IsUpSpike", &C::IsUpSpike)
        .Field("HaveFloor", &C::HaveFloor)
        .Field("SafeSpot", &C::SafeSpot)
        .Field("CanHaveArrowPattern", &C::CanHaveArrowPattern)
        .Method("AddCoinPath", &C::AddCoinPath)
        .Method("RemoveCoinPath", &C::RemoveCoinPath)
        .Method("HasCoinPath", &C::HasCoinPath);
}

}  // namespace Nivra
