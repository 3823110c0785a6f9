#pragma once
// One level cell: the component at the root of every cell template and the
// base of the special cells. The generator places cells 10 units wide; the
// trail pass reads and writes the marks and trail edges below. Cells are
// scene objects owned by the level builder (or a column object under it) and
// die with the level (WorldBuilder::CleanWorld).
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "frame/ExtensionMethods.h"

namespace Nivra {

class AppearanceProbabilityRanges;

class Chunk : public engine::Component {
public:
    // Every cell is a 10-unit square whatever its contents.
    static constexpr float kSize = 10;

    Chunk() = default;
    Chunk(const Chunk&) = default;

    float XEntryPos = std::numeric_limits<float>::max();
    int FloorNumber = 0;
    int ColumnNumber = 0;
    bool IsEmpty = false;
    bool StartingChunk = false;
    // Trail successors in insertion order, without repeats (see AddCoinPath).
    std::vector<engine::Handle<Chunk>> NextCoinPaths;
    bool IsDownSpike = false;
    bool CanHaveBigAerialPattern = false;
    bool CanHaveMediumAerialPattern = false;
    bool CanHaveFloorPattern = false;
    bool CanHaveMovingSpikeBall = false;
    bool CanHaveSpikeBall = false;
    bool CanHaveBalancingBoulder = false;
    bool CanHaveBalancingSpikes = false;
    bool IsElevatingPathEnd = false;
    bool IsDescendingPathEnd = false;
    bool IsUpSpike = false;
    bool HaveFloor = false;
    bool SafeSpot = false;
    bool CanHaveArrowPattern = false;
    // Shared design-time asset; none means the template is never offered.
    std::shared_ptr<const Nivra::AppearanceProbabilityRanges> AppearanceProbabilityRanges;

    float GetSize(Axis axis) const {
        (void)axis;
        return kSize;
    }
    void IsSafe() const {}

    // Set semantics on the trail edges: adding twice keeps one entry.
    void AddCoinPath(Chunk* next);
    void RemoveCoinPath(const Chunk* next);
    bool HasCoinPath(const Chunk* next) const;
};

}  // namespace Nivra
