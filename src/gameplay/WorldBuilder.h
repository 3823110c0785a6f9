#pragma once
// The single level builder: turns the saved level index into one level's
// grid of floors of 10-unit cells (index 0 of a floor is its leading cell,
// index i + 1 the cell of column i), lays trails of collectibles, patterns
// and obstacles over it, places the end gate behind the last column, keeps
// the grid for an exact replay after a failure, and tells where the level
// ends (EndLinePosX).
//
// Every random decision is drawn from the engine's global source (through
// LevelRandom) in a fixed order, so a level index seeded by the level flow
// gives the same grid and the same number of draws every time, below index
// 100; from 100 on RandomizeObstacles reseeds from the clock. Nothing else
// may draw during a generation: placed objects draw only from Start, which
// the frame driver defers.
//
// The templates and tuning come from content ("level/Cells.json",
// "level/Objects.json", "level/LevelTuning.json"), loaded when the builder is
// created, under an inactive root object of their own. Without usable
// templates a generation is refused with a log line and gives an empty grid.
//
// The generation reads the game controller's fields through a
// LevelGenContext: GenerateLevel(length) fills one from GameController::
// Instance(), writes its XBuildLimit back and sets its NewGpeTuto when an
// obstacle appears for the first time (the clip stays here, NewGpeTutoClip);
// tests hand their own.
//
// Implementation files: WorldBuilder.cpp (creation, content, cells, columns,
// clearing), WorldBuilderGeneration.cpp (random and tutorial levels, the
// rules), WorldBuilderTrails.cpp (trails, marks and object placement).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/Chunk.h"
#include "gameplay/Collectible.h"
#include "gameplay/CollectiblePattern.h"
#include "gameplay/FloorInfo.h"
#include "gameplay/LevelGrid.h"
#include "gameplay/LevelTemplates.h"
#include "gameplay/LevelTuning.h"
#include "gameplay/MovingSpikeBall.h"

namespace Nivra {

class AppearanceProbabilityRanges;
class CharacterController;
class GameController;
class GpeTutorial;

// The game controller's fields a generation reads, and what it writes back.
struct LevelGenContext {
    int LevelIdx = 0;
    int PlayerStartingFloor = 1;
    float DifficultyRatio = 0;
    int MiniWorldSize = -1;
    bool HardcoreMode = false;
    bool GenerationByColumn = true;
    // Level objects are filed here by column; none: they stay where placed.
    std::vector<engine::Handle<engine::GameObject>>* Columns = nullptr;
    // The level's collectibles are appended here; none: not listed (nor coloured).
    std::vector<engine::Handle<engine::GameObject>>* Collectibles = nullptr;
    engine::Transform* CleanRoot = nullptr;
    // The selected ramp skin's collectible colours; none: white.
    const engine::Gradient* CollectibleColor = nullptr;
    // Written by the generation.
    float XBuildLimit = 0;
    bool NewGpeTuto = false;
    std::string NewGpeTutoClip;

    bool IsTutoLevel() const { return LevelIdx == 0; }
};

class WorldBuilder : public engine::Component {
public:
    // Cell size; half of it centres a cell on its left edge + 5.
    static constexpr float kChunkSize = Chunk::kSize;
    static constexpr float kHalfChunk = Chunk::kSize / 2;
    // Floor height by level index: from 11 at index 0 to 15 from index 10 on.
    static constexpr float kMinFloorHeight = 11;
    static constexpr float kMaxFloorHeight = 15;
    static constexpr float kFloorHeightLevels = 10;
    // The first columns of a floor are never lethal, and on the start floor never gaps.
    static constexpr int kSafeStartColumns = 3;
    // Upper floor f has platforms below column length - kFloorShrink × f + 1.
    static constexpr float kFloorShrink = 0.7f;
    // From this level index the obstacle variant of the mini-world is drawn.
    static constexpr int kMiniWorldFromLevel = 100;
    // From this level index the mini-world variant filters the offers.
    static constexpr int kMiniWorldFilterFromLevel = 101;
    // Pass-through runs continue with this probability.
    static constexpr float kPassThroughRunChance = 0.5f;
    static constexpr int kTutoFloors = 3;
    static constexpr int kTutoColumns = 9;

    WorldBuilder() = default;
    static constexpr bool kNoCopyClone = true;

    static WorldBuilder* Instance();

    // --- design-time templates (from content) ---
    LevelTemplates::ChunkList Chunks, ChunksFloor0, LethalChunks, LethalChunksFloor0;
    engine::Handle<Chunk> StartChunkPrefab;
    engine::Handle<Chunk> UpDownFloorChunkPrefab, IceFloorChunkPrefab, IceRampChunkPrefab, PassThroughChunkPrefab,
        FrontSpikeChunkPrefab, InversionSpikeChunkPrefab;
    engine::Handle<MovingSpikeBall> MovingSpikeBallPrefab, SpikeBallPrefab;
    engine::Handle<BalancingBoulder> BalancingBoulderPrefab, BalancingSpikesPrefab;
    engine::Handle<Chunk> EmptyChunkPrefab;
    engine::Handle<Chunk> ExtraChunkPrefab;
    engine::Handle<Collectible> CollectiblePrefab, BonusCollectiblePrefab;
    engine::Handle<engine::GameObject> EndingPrefab;
    LevelTemplates::PatternList BigAerialPatterns, MediumAerialPatterns, FloorPatterns;
    engine::Handle<CollectiblePattern> ArrowPattern;
    std::vector<engine::Color> EndLineColors;
    // Not read by the generator (cells come from content templates); kept for
    // the scene set-up that still hands them over.
    std::shared_ptr<engine::Mesh> CellMesh;
    std::shared_ptr<engine::Material> CellMaterial;

    // --- tuning ---
    float FloorHeight = 15;
    int NBFloors = 2;
    float CollectibleDensity = 0.5f;
    int MaxComboSpikes = 5;
    int EasyStartZoneEndIndex = 3;
    int EasyStartZoneEndFloor = 2;
    float MinCollectibleProba = 0.2f;
    float MaxCollectibleProba = 0.6f;

    // --- state ---
    engine::Handle<engine::GameObject> Ending;
    bool CreateSameLevel = false;
    // The tutorial layout, rows = floors (built when the builder is created).
    std::vector<std::vector<engine::Handle<Chunk>>> tuto01;
    int _pendulumObstacleRandom = 0;
    int _plateformHazardRandom = 0;
    int _extraSpikeRandom = 0;
    int _icedPlateformRandom = 0;
    // The clip of the obstacle met for the first time by the last generation
    // (the game controller's NewGpeTuto is set with it); empty: none.
    std::string NewGpeTutoClip;
    // x of the right edge of the last column of the last generation.
    float XBuildLimit = 0;
    // Seconds since the game started, for the reseed of RandomizeObstacles;
    // none: the engine's real-time clock.
    std::function<double()> SecondsSinceStart;

    // --- content ---
    // Takes the templates (and rebuilds tuto01 from them).
    void SetTemplates(const LevelTemplates& templates);
    void ApplyTuning(const LevelTuning& tuning);
    const LevelTuning& Tuning() const { return _tuning; }
    bool HasContent() const { return _hasContent; }
    // Gives the game controller its share of the level tuning (difficulty
    // ranges, chunk count, start floor, mini-world size, ValueTesting, HardcoreMode).
    void ApplyControllerTuning(GameController& controller) const;

    // --- generation ---
    // With the game controller's fields (a default context without one).
    LevelGrid GenerateLevel(int length);
    LevelGrid GenerateLevel(int length, LevelGenContext& ctx);
    // No layout: tuto01.
    LevelGrid GenerateTutoLevel();
    LevelGrid GenerateTutoLevel(const std::vector<std::vector<engine::Handle<Chunk>>>* levelData, LevelGenContext& ctx);
    void CleanWorld();

    float EndLinePosX() const { return _maxXPosition + 5; }
    float MaxXPosition() const { return _maxXPosition; }
    engine::Handle<Chunk> StartChunk() const;
    float GetCharacterLevelProgressionRatio(const CharacterController* character) const;
    int GetColumnNb(float posX) const;
    void AddObjectToColumn(engine::GameObject* object, const LevelGenContext& ctx) const;
    Chunk* CreateChunk(const engine::Handle<Chunk>& chunkTemplate, float posOffset, int floor);
    // One leading cell per floor, the start cell leading `startFloor`.
    LevelGrid StartGrid(int floors, int startFloor);
    void RandomizeObstacles(int level, const LevelGenContext& ctx);
    bool CheckIfGapNeeded(const FloorInfo& floorInfo, int gapChained, int platChained) const;
    int DecreaseComboSpikes(int combo) const;
    float GetAppearanceProbabilityFromLevel(const Nivra::AppearanceProbabilityRanges* gpeRanges, const GpeTutorial* tuto,
                                            LevelGenContext& ctx) const;
    // The appearance probability of a template with its own asset and clip.
    float ProbabilityOf(const engine::Component* prefab, const Nivra::AppearanceProbabilityRanges* ranges,
                        LevelGenContext& ctx) const;
    static engine::Handle<Chunk> SafeGetChunk(const LevelGrid& grid, int floor, int id);
    const LevelGrid& previousLevelChunks() const { return _previousLevelChunks; }

    // --- trails and objects ---
    void CreateTree(LevelGrid& grid, LevelGenContext& ctx);
    void AddInteractiveObjects(LevelGrid& grid, bool sameLevel, LevelGenContext& ctx);
    void CreateCollectibles(engine::Vector3 from, engine::Vector3 to, Chunk* chunk, LevelGenContext& ctx);
    void ChooseInteractiveObject(Chunk* chunk) const;

    // --- reachable by name only ---
    Chunk* CreateExtraEndChunk(Chunk* lastChunk);
    static int GetChunkSpacingFromFloorIndex(int id) { return 2 * id + 1; }
    engine::Color ChoseColorForEndBlock(int i) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // False (logged) when a list the generation needs is empty.
    bool CheckTemplates(const LevelGenContext& ctx) const;
    LevelGenContext ControllerContext() const;
    void WriteBack(const LevelGenContext& ctx);
    void PlaceEnding(float x);
    engine::GameObject* PlacePattern(const engine::Handle<CollectiblePattern>& pattern, engine::Vector3 position,
                                     LevelGenContext& ctx);
    engine::GameObject* PlaceObstacle(const engine::Component* prefab, engine::Vector3 position,
                                      LevelGenContext& ctx);

    LevelGrid _previousLevelChunks;
    float _maxXPosition = 0;
    LevelTuning _tuning;
    bool _hasContent = false;
    engine::Handle<engine::GameObject> _templateRoot;
};

}  // namespace Nivra
