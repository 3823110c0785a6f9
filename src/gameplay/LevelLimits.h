#pragma once
// The ranges of the size-like level values. Content files and live patches
// can set the fields to anything; the code that sizes a level from them
// clamps to these (engine::TuningRange, one warning per field), so no value
// can make a level take gigabytes or minutes to build.
namespace Nivra {

struct LevelLimits {
    // Cells per floor: GameController.NBChunks, MinChunkNB and MaxChunkNB (0 to 200).
    static constexpr int kMinChunks = 0;
    static constexpr int kMaxChunks = 200;
    // Floors: WorldBuilder.NBFloors (1 to 10); GameController.MinFloorNB and
    // MaxFloorNB (0 to 10, a level still gets at least one).
    static constexpr int kMinFloors = 1;
    static constexpr int kMaxFloors = 10;
    // Collectibles per world unit of a trail: WorldBuilder.CollectibleDensity (0 to 4).
    static constexpr float kMaxCollectibleDensity = 4;
    // Ice a level starts with: GameController.PlateformStartCapacity (0 to 1000).
    static constexpr int kMaxStartCapacity = 1000;
};

}  // namespace Nivra
