#pragma once
// The gap bounds of one floor under construction. Gaps are GapMin..GapMax
// cells wide and platform runs PlatMin..PlatMax; only GapMax and PlatMax
// enter the gap rule (WorldBuilder::CheckIfGapNeeded).
namespace Nivra {

struct FloorInfo {
    explicit FloorInfo(int floorIndex) { (void)floorIndex; }
    int GapMin = 2;
    int GapMax = 3;
    int PlatMin = 2;
    int PlatMax = 5;
};

}  // namespace Nivra
