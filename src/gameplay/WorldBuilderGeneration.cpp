// Random and tutorial levels: floors of cells by the gap, bottom, upper,
// spike-combo, hardcore and pass-through rules, with every draw in order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TuningRange.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/AppearanceProbabilityRanges.h"
#include "gameplay/GpeTutorial.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/LevelRandom.h"
#include "gameplay/PassThroughChunk.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra {

namespace {

// Mini-world variant seed: world × kWorldSeedFactor + kWorldSeedOffset; the
// clock reseed: floor(kClockSeedOffset + kClockSeedFactor × seconds).
constexpr int kWorldSeedFactor = 891;
constexpr int kWorldSeedOffset = 42;
constexpr double kClockSeedOffset = 45;
constexpr double kClockSeedFactor = 736;

// A null cell gives false, since dynamic_cast of a null pointer yields null.
bool IsPassThrough(const Chunk* c) { return dynamic_cast<const PassThroughChunk*>(c) != nullptr; }

}  // namespace

// Puts the leading cells at left edge -5, so they are centred on x = 0. Callers must have checked
// the start and empty templates and brought startFloor into 0 to floors - 1, because the start
// cell is used without a null test.
LevelGrid WorldBuilder::StartGrid(int floors, int startFloor) {
    LevelGrid grid(static_cast<size_t>(floors));
    for (int f = 0; f < floors; ++f) grid[static_cast<size_t>(f)].emplace_back(CreateChunk(EmptyChunkPrefab, -kHalfChunk, f));
    // The start cell takes the leading place of its floor; the empty cell it replaces goes.
    Chunk* start = CreateChunk(StartChunkPrefab, -kHalfChunk, startFloor);
    start->StartingChunk = true;
    // Destroyed before its handle is overwritten; otherwise the empty cell would stay in the scene
    // with no entry in the grid.
    if (Chunk* replaced = grid[static_cast<size_t>(startFloor)][0].Get()) engine::Object::Destroy(replaced->gameObject());
    grid[static_cast<size_t>(startFloor)][0] = start;
    return grid;
}

// A run of exactly one cell is continued, so by this rule platforms and gaps come at least two
// long. A gap of GapMax cells ends, and a platform run of PlatMax cells forces a gap. The random
// draw is taken just for the cases left open, so reordering these tests changes the draw sequence
// and with it the levels.
bool WorldBuilder::CheckIfGapNeeded(const FloorInfo& floorInfo, int gapChained, int platChained) const {
    if (platChained == 1) return false;
    if (gapChained == 1) return true;
    if (gapChained < floorInfo.GapMax) {
        if (platChained >= floorInfo.PlatMax) return true;
        return LevelRandom::Range(0, 2) == 0;
    }
    return false;
}

// Takes its draw even when combo is already 0, which keeps the draw count independent of the
// combo.
int WorldBuilder::DecreaseComboSpikes(int combo) const { return std::max(0, combo - LevelRandom::Range(0, 2)); }

// Besides returning the probability, it notes in the context that an obstacle with a tutorial
// appears for the first time. If several do so in one generation, the clip of the last one stays.
float WorldBuilder::GetAppearanceProbabilityFromLevel(const Nivra::AppearanceProbabilityRanges* gpeRanges,
                                                      const GpeTutorial* tuto, LevelGenContext& ctx) const {
    const AppearanceAnswer a = AppearanceProbability::FromLevel(gpeRanges, ctx.LevelIdx, ctx.MiniWorldSize);
    if (a.firstAppearance && tuto) {
        ctx.NewGpeTuto = true;
        ctx.NewGpeTutoClip = tuto->TutoVideo;
    }
    return a.probability;
}

// A missing template gives probability 0 and notes no first appearance.
float WorldBuilder::ProbabilityOf(const engine::Component* prefab, const Nivra::AppearanceProbabilityRanges* ranges,
                                  LevelGenContext& ctx) const {
    if (!prefab) return 0;
    return GetAppearanceProbabilityFromLevel(ranges, prefab->GetComponent<GpeTutorial>(), ctx);
}

// Seeds twice: first from the mini-world, so its levels share the same obstacle variants, then
// from the clock, so the cells drawn afterwards vary between runs.
void WorldBuilder::RandomizeObstacles(int level, const LevelGenContext& ctx) {
    int world = 0;
    if (ctx.MiniWorldSize >= 1) world = level / ctx.MiniWorldSize;
    else engine::Log::Warning("WorldBuilder: MiniWorldSize below 1; the obstacle variant of world 0 is used");
    // The product is unsigned, so it wraps instead of overflowing a signed int. With MiniWorldSize
    // 25, levels 100 to 124 are world 4 and get seed 4 × 891 + 42 = 3606.
    engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(world) * kWorldSeedFactor + kWorldSeedOffset));
    // These four draws depend on their order; a draw added or moved here would change the variants
    // of existing mini-worlds.
    _pendulumObstacleRandom = LevelRandom::Range(0, 2);
    _plateformHazardRandom = LevelRandom::Range(0, 2);
    // The cell rules react to 0 (front spikes) and 1 (inversion spikes); with another value
    // neither is offered once the filter applies.
    _extraSpikeRandom = LevelRandom::Range(0, 4);
    _icedPlateformRandom = LevelRandom::Range(0, 2);
    const double seconds = SecondsSinceStart ? SecondsSinceStart() : engine::Time::realtimeSinceStartup();
    // A clock value that is not finite counts as 0 seconds. At 2 seconds the seed is 45 + 736 × 2
    // = 1517.
    const double seed = std::floor(kClockSeedOffset + kClockSeedFactor * (std::isfinite(seconds) ? seconds : 0.0));
    // Wraps like 32-bit arithmetic past the int range (after ~34 days of play).
    engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(std::fmod(seed, 4294967296.0)))));
}

// Either replays the kept level or builds a new one floor by floor from the bottom, each from left
// to right. A refusal or a cell that cannot be placed gives an empty grid.
LevelGrid WorldBuilder::GenerateLevel(int length, LevelGenContext& ctx) {
    const int L = ctx.LevelIdx;
    // Level index 5 lies halfway and gives 13. This also runs before a replay, so the height
    // matches the level index there too.
    FloorHeight = engine::Mathf::Lerp(kMinFloorHeight, kMaxFloorHeight, static_cast<float>(L) / kFloorHeightLevels);

    if (CreateSameLevel) {
        // The request is used up at once, so it covers a single generation even if there is
        // nothing to replay.
        CreateSameLevel = false;
        if (!_previousLevelChunks.empty()) {
            // The replayed level keeps its limit; the write-back must not clear it.
            ctx.XBuildLimit = _maxXPosition;
            // The cells and the end gate of the kept level are reused as they stand; just the
            // interactive objects are handled again.
            AddInteractiveObjects(_previousLevelChunks, true, ctx);
            return _previousLevelChunks;
        }
        engine::Log::Warning("WorldBuilder: no previous level to replay; a new one is generated");
    }
    // Tested before a cell is created, so a refused level leaves nothing half built in the scene.
    if (!CheckTemplates(ctx)) return {};
    if (length < 0) {
        engine::Log::Warning("WorldBuilder: negative level length " + std::to_string(length) + ", using 0");
        length = 0;
    }
    length = engine::TuningRange::Clamp("GameController.NBChunks", length, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    const int floors =
        engine::TuningRange::Clamp("WorldBuilder.NBFloors", NBFloors, LevelLimits::kMinFloors, LevelLimits::kMaxFloors);
    int startFloor = ctx.PlayerStartingFloor;
    if (startFloor < 0 || startFloor >= floors) {
        // The start cell must stand on a floor of the grid.
        startFloor = std::clamp(startFloor, 0, floors - 1);
        engine::Log::Warning("WorldBuilder: PlayerStartingFloor " + std::to_string(ctx.PlayerStartingFloor) +
                             " is not a floor of this level; the start cell goes on floor " + std::to_string(startFloor));
    }

    LevelGrid grid = StartGrid(floors, startFloor);

    // At index 100 the variants are drawn and the source is reseeded, but late is still false, so
    // they do not filter the offers below until index 101.
    if (L > kMiniWorldFromLevel - 1) RandomizeObstacles(L, ctx);
    const bool late = L >= kMiniWorldFilterFromLevel;
    const bool hardcore = ctx.HardcoreMode;
    const float ratio = ctx.DifficultyRatio;

    // Columns that must stay open on the current floor, collected while the floor below was built.
    // This is why the floors have to be built from the bottom up.
    std::deque<int> pendingGaps;
    float offset = kHalfChunk;
    for (int f = 0; f < floors; ++f) {
        offset = kHalfChunk;
        FloorInfo info(f);
        std::deque<int> pendingAbove;
        int combo = 0, platChained = 0, gapChained = 0;
        // Stays null for the first column: the leading cell does not count as a neighbour in the
        // spike and pass-through rules.
        Chunk* previous = nullptr;
        ChunkRow& row = grid[static_cast<size_t>(f)];
        // Room for the leading cell plus the length + 1 columns of the loop below, which includes
        // i = length.
        row.reserve(static_cast<size_t>(length) + 2);
        for (int i = 0; i <= length; ++i) {
            // Called for ground and safe start columns too, although its answer is ignored there.
            // Skipping the call would drop draws and shift the rest of the level.
            bool gap = CheckIfGapNeeded(info, gapChained, platChained);
            // The columns were queued in ascending order, so comparing the front one is enough.
            // The gap is forced whatever the chain rule answered.
            if (!pendingGaps.empty() && pendingGaps.front() == i) {
                pendingGaps.pop_front();
                gap = true;
            }
            combo = std::max(combo, 0);
            Chunk* placed = nullptr;
            if (f == 0 || (f == startFloor && i < kSafeStartColumns)) {
                // Drawn before the column is tested, so the safe columns use up a draw as well.
                const float r = LevelRandom::value();
                engine::Handle<Chunk> pick;
                if (i >= kSafeStartColumns && r < ratio && combo < MaxComboSpikes) {
                    pick = LevelRandom::RandomItem(LethalChunksFloor0);
                    // A lethal cell marked IsDownSpike can lower the combo instead of raising it,
                    // so such cells do not use up the MaxComboSpikes allowance.
                    combo = pick && pick->IsDownSpike ? DecreaseComboSpikes(combo) : combo + 1;
                } else {
                    pick = LevelRandom::RandomItem(ChunksFloor0);
                    combo = DecreaseComboSpikes(combo);
                }
                placed = CreateChunk(pick, offset, f);
                ++platChained;
                gapChained = 0;
            } else if (static_cast<float>(i) < static_cast<float>(length) - kFloorShrink * static_cast<float>(f) + 1 &&
                       !gap) {
                // This branch covers columns inside the upper floor's shortened length. With
                // length 20, floor 2 ends below 20 - 1.4 + 1 = 19.6, so column 19 is the last that
                // can hold a platform, while floor 1 still reaches column 20.
                std::vector<engine::Handle<Chunk>> candidates;
                const float r = LevelRandom::value();
                // The second cell of a platform run, where platChained is 1, can be lethal only
                // when ratio is above 0.5; the first cell after a gap has no such limit.
                const bool lethal = i >= kSafeStartColumns && r < ratio && combo < MaxComboSpikes &&
                                    (platChained != 1 || ratio > 0.5f);
                if (lethal) {
                    // Front and inversion spikes are offered on the first platform after a gap, in
                    // hardcore mode. Their two draws are taken whether or not the templates exist.
                    if (hardcore && previous && previous->IsEmpty) {
                        const float r2 = LevelRandom::value();
                        const Chunk* front = FrontSpikeChunkPrefab.Get();
                        if (r2 < ProbabilityOf(front, front ? front->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                            (!late || _extraSpikeRandom == 0))
                            candidates.push_back(FrontSpikeChunkPrefab);
                        const float r3 = LevelRandom::value();
                        const Chunk* inv = InversionSpikeChunkPrefab.Get();
                        if (r3 < ProbabilityOf(inv, inv ? inv->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                            (!late || _extraSpikeRandom == 1))
                            candidates.push_back(InversionSpikeChunkPrefab);
                    }
                    // An ordinary lethal cell is added in each case, so the choice below has a
                    // candidate even when no special spike qualified.
                    candidates.push_back(LevelRandom::RandomItem(LethalChunks));
                } else {
                    if (hardcore) {
                        // Takes one draw per special cell, even if it is not allowed or has no
                        // template. The probability is asked before allowed is tested, so a first
                        // appearance can be noted even when the variant rules the cell out.
                        auto offer = [&](const engine::Handle<Chunk>& special, bool allowed) {
                            const float draw = LevelRandom::value();
                            const Chunk* s = special.Get();
                            if (draw < ProbabilityOf(s, s ? s->AppearanceProbabilityRanges.get() : nullptr, ctx) && allowed)
                                candidates.push_back(special);
                        };
                        // The offers work in pairs: once late is true, _plateformHazardRandom lets
                        // one of the first two through and _icedPlateformRandom one of the last
                        // two. Their order is part of the draw sequence.
                        offer(UpDownFloorChunkPrefab, !late || _plateformHazardRandom == 0);
                        offer(PassThroughChunkPrefab, !late || _plateformHazardRandom == 1);
                        offer(IceFloorChunkPrefab, !late || _icedPlateformRandom == 0);
                        offer(IceRampChunkPrefab, !late || _icedPlateformRandom == 1);
                    }
                    candidates.push_back(LevelRandom::RandomItem(Chunks));
                }
                engine::Handle<Chunk> pick = LevelRandom::RandomItem(candidates);
                // Can replace the choice just made, including a lethal one, to lengthen a
                // pass-through run. The extra draw is taken only after a pass-through cell, and
                // before the template is tested.
                if (previous && IsPassThrough(previous) && LevelRandom::value() < kPassThroughRunChance &&
                    PassThroughChunkPrefab)
                    pick = PassThroughChunkPrefab;
                // An ice ramp needs the next column open on the floor above: a ramp in column 6 of
                // floor 1 queues column 7 for floor 2. The safe start columns ignore such a
                // request.
                if (pick && pick->GetComponent<IceRampChunk>()) pendingAbove.push_back(i + 1);
                combo = pick && pick->IsDownSpike ? DecreaseComboSpikes(combo) : combo + 1;
                placed = CreateChunk(pick, offset, f);
                auto* prevPass = dynamic_cast<PassThroughChunk*>(previous);
                auto* newPass = dynamic_cast<PassThroughChunk*>(placed);
                if (prevPass && newPass) {
                    // Both links are set before either InitMesh runs. The earlier platform gets a
                    // call too, because its Next has only now become known.
                    prevPass->Next = newPass;
                    newPass->Prev = prevPass;
                    newPass->InitMesh();
                    prevPass->InitMesh();
                }
                ++platChained;
                gapChained = 0;
            } else {
                // A gap is a real cell in the grid, so grid index i + 1 stays column i on each
                // floor and offset keeps advancing. Columns past the shortened end of an upper
                // floor land here as well.
                placed = CreateChunk(EmptyChunkPrefab, offset, f);
                platChained = 0;
                ++gapChained;
            }
            if (!placed) {
                // Only a missing template gets here (logged by CreateChunk): a gap keeps the grid whole.
                placed = CreateChunk(EmptyChunkPrefab, offset, f);
                if (!placed) return {};
            }
            placed->ColumnNumber = i;
            // Comes after CreateChunk has set the position, from which the column is worked out.
            AddObjectToColumn(placed->gameObject(), ctx);
            row.emplace_back(placed);
            offset += placed->GetSize(Axis::X);
            previous = placed;
        }
        // Handed over once the floor is complete. Requests left from the floor before, such as one
        // past the last column, are dropped.
        pendingGaps = std::move(pendingAbove);
    }

    // The right edge of the top floor. With 10-unit cells and length 20 it is 5 + 21 × 10 = 215,
    // and the gate goes to 220, the same x as EndLinePosX.
    _maxXPosition = offset;
    ctx.XBuildLimit = offset;
    CreateTree(grid, ctx);
    // Copied after CreateTree, so the kept grid includes what that step did to it, and before the
    // interactive objects, which a replay handles itself.
    _previousLevelChunks = grid;
    AddInteractiveObjects(grid, false, ctx);
    PlaceEnding(_maxXPosition + kHalfChunk);
    return grid;
}

// Builds the cells from a fixed layout, one row per floor, without drawing for them. A null
// levelData selects tuto01.
LevelGrid WorldBuilder::GenerateTutoLevel(const std::vector<std::vector<engine::Handle<Chunk>>>* levelData,
                                          LevelGenContext& ctx) {
    FloorHeight = kMinFloorHeight;
    // Drops a pending replay request, so it cannot carry over to the next random level.
    CreateSameLevel = false;
    const auto& data = levelData ? *levelData : tuto01;
    // An empty layout has to be refused here: the clamp below would otherwise get an upper bound
    // of -1, below its lower bound 0.
    if (!StartChunkPrefab || !EmptyChunkPrefab || !EndingPrefab || data.empty()) {
        engine::Log::Error("WorldBuilder: the tutorial level has no templates; it is not generated");
        return {};
    }
    const int floors = static_cast<int>(data.size());
    const int startFloor = std::clamp(ctx.PlayerStartingFloor, 0, floors - 1);
    LevelGrid grid = StartGrid(floors, startFloor);

    float offset = 0;
    for (int f = 0; f < floors; ++f) {
        // Starts at 0, not 5: the first column overlaps the leading cell by half a cell.
        offset = 0;
        for (const auto& cellTemplate : data[static_cast<size_t>(f)]) {
            // An empty handle in the layout stands for a gap, so the columns after it keep their
            // place.
            Chunk* placed = CreateChunk(cellTemplate ? cellTemplate : EmptyChunkPrefab, offset, f);
            if (!placed) return {};
            grid[static_cast<size_t>(f)].emplace_back(placed);
            offset += placed->GetSize(Axis::X);
        }
    }
    // Taken from the last row, so the top floor decides where the level ends. Nine 10-unit cells
    // end at 90, and the gate stands at 95.
    _maxXPosition = offset;
    ctx.XBuildLimit = offset;
    CreateTree(grid, ctx);
    _previousLevelChunks = grid;
    AddInteractiveObjects(grid, false, ctx);
    PlaceEnding(offset + kHalfChunk);
    // Does the filing that AddObjectToColumn skips for tutorial levels: the whole grid, leading
    // cells included, goes under the first column. Without a usable column the cells stay under
    // the builder.
    if (ctx.Columns && !ctx.Columns->empty())
        if (engine::GameObject* column0 = ctx.Columns->front().Get())
            for (const ChunkRow& row : grid)
                for (const auto& cell : row)
                    if (Chunk* c = cell.Get()) c->transform()->SetParent(column0->transform(), true);
    return grid;
}

}  // namespace Nivra
