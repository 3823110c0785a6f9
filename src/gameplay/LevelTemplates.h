#pragma once
// The design-time templates of the level generator, as loaded from content:
// cell lists, special cells, obstacles, collectibles, patterns and the end
// gate. Handles name template objects under the content's inactive root.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/Chunk.h"
#include "gameplay/Collectible.h"
#include "gameplay/CollectiblePattern.h"
#include "gameplay/MovingSpikeBall.h"

namespace Nivra {

struct LevelTemplates {
    using ChunkList = std::vector<engine::Handle<Chunk>>;
    using PatternList = std::vector<engine::Handle<CollectiblePattern>>;

    ChunkList Chunks, ChunksFloor0, LethalChunks, LethalChunksFloor0;
    engine::Handle<Chunk> StartChunkPrefab, EmptyChunkPrefab, ExtraChunkPrefab;
    engine::Handle<Chunk> UpDownFloorChunkPrefab, IceFloorChunkPrefab, IceRampChunkPrefab, PassThroughChunkPrefab,
        FrontSpikeChunkPrefab, InversionSpikeChunkPrefab;
    engine::Handle<MovingSpikeBall> MovingSpikeBallPrefab, SpikeBallPrefab;
    engine::Handle<BalancingBoulder> BalancingBoulderPrefab, BalancingSpikesPrefab;
    engine::Handle<Collectible> CollectiblePrefab, BonusCollectiblePrefab;
    PatternList BigAerialPatterns, MediumAerialPatterns, FloorPatterns;
    engine::Handle<CollectiblePattern> ArrowPattern;
    engine::Handle<engine::GameObject> EndingPrefab;
};

}  // namespace Nivra
