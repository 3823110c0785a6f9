// Trails and object placement: the mark pass (CreateTree) and the object
// pass (AddInteractiveObjects), with every draw in order.
#include <cmath>

#include "engine/core/TuningRange.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/AppearanceProbabilityRanges.h"
#include "gameplay/LevelRandom.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra {

namespace {

// Mark probabilities of the trail pass.
constexpr float kFloor0PatternChance = 0.12f;
// A non-empty path end on an upper floor that is no up spike gets two tries, this one and then
// kUpperPatternChance: 0.8 + 0.2 * 0.18 = 0.836 over even draws.
constexpr float kElevatingEndPatternChance = 0.8f;
constexpr float kUpperPatternChance = 0.18f;
constexpr float kStraightChance = 0.5f;
constexpr float kClimbFromGapChance = 0.3f;
constexpr float kDirectClimbChance = 0.5f;
// A descent needs this draw and the next one to succeed: 0.3 * 0.5 = 0.15 where the cells allow
// it.
constexpr float kDescentChance = 0.3f;
constexpr float kDescentTakenChance = 0.5f;
// Aerial pattern bound: f / floors + this, inside or past the floor's platforms.
constexpr float kAerialInsideBias = -0.4f;
// With f = 6 of 10 floors the bound is 0.6 - 0.4 = 0.2 inside and 0.6 - 0.7 = -0.1 outside; a draw
// from 0 to 1 cannot fall below a negative bound, so nothing is marked there.
constexpr float kAerialOutsideBias = -0.7f;
constexpr float kMovingAxisSplit = 0.5f;

// Where objects sit relative to their cell.
const engine::Vector3 kTrailOffset(-6, 2, 0);
const engine::Vector3 kFloorPatternOffset(-2.5f, 2, 0);
// Shared by the big and the medium pattern, which would land on the same spot if one cell kept
// both marks.
const engine::Vector3 kAerialPatternOffset(0, 7, 0);
const engine::Vector3 kArrowPatternOffset(-4, 11, 0);
const engine::Vector3 kSpikeBallOffset(0, 5, 0);
const engine::Vector3 kPendulumOffset(0, 13, 0);

}  // namespace

// Walks the floors bottom up and each floor left to right, and the marks depend on that order: a
// climb marks its landing one floor up before that floor is visited, and a descent takes back
// paths and patterns already given to the floor below. Nothing is placed here;
// AddInteractiveObjects turns the marks and coin paths into objects afterwards. Many draws sit
// behind short-circuit conditions, so moving a condition or a draw changes which number the later
// decisions get.
void WorldBuilder::CreateTree(LevelGrid& grid, LevelGenContext& ctx) {
    const bool tuto = ctx.IsTutoLevel();
    const int N = static_cast<int>(grid.size());
    const int L = ctx.LevelIdx;
    const bool late = L >= kMiniWorldFilterFromLevel;
    auto at = [&grid](int f, int c) { return SafeGetChunk(grid, f, c).Get(); };
    for (int f = 0; f < N; ++f) {
        const int W = static_cast<int>(grid[static_cast<size_t>(f)].size());
        for (int c = 0; c < W; ++c) {
            // Floor f begins at column f: on floor 3 the first cell handled is column 3.
            if (c < f) continue;
            Chunk* cell = at(f, c);
            if (!cell) continue;
            const bool easy = c <= EasyStartZoneEndIndex && f <= EasyStartZoneEndFloor;
            std::vector<Chunk*> candidates;
            Chunk* next = at(f, c + 1);
            // A cell without a right-hand neighbour takes no draw and gives no marks, hazards
            // included.
            if (!next) continue;
            Chunk* prev = at(f, c - 1);
            Chunk* up = at(f + 1, c);
            Chunk* upNext = at(f + 1, c + 1);
            Chunk* upNext2 = at(f + 1, c + 2);
            Chunk* down = at(f - 1, c);

            if (!tuto) {
                if (!cell->StartingChunk) {
                    if (f == 0) {
                        cell->CanHaveFloorPattern = LevelRandom::value() < kFloor0PatternChance;
                    } else if (!cell->IsUpSpike) {
                        // The path-end test guards its draw, but the next branch draws before
                        // testing IsEmpty, so an empty cell uses up a number without getting a
                        // pattern.
                        if (cell->IsElevatingPathEnd && LevelRandom::value() < kElevatingEndPatternChance)
                            cell->CanHaveFloorPattern = true;
                        else if (LevelRandom::value() < kUpperPatternChance && !cell->IsEmpty)
                            cell->CanHaveFloorPattern = true;
                    }
                    // A straight trail is offered when this cell has no floor pattern and the next
                    // one is not a climb's landing. The easy zone skips the draw, so the offer is
                    // then certain.
                    if (!cell->CanHaveFloorPattern && !next->IsElevatingPathEnd &&
                        (easy || LevelRandom::value() < kStraightChance))
                        candidates.push_back(next);
                }
                // A climb needs a gap at (f + 1, c + 1) and a platform right after it at (f + 1, c
                // + 2).
                if (upNext && upNext->IsEmpty && upNext2 && !upNext2->IsEmpty && !cell->StartingChunk) {
                    const bool climb = !cell->IsEmpty || LevelRandom::value() < kClimbFromGapChance;
                    if (climb) {
                        // Either coins lead straight to the landing, independent of the candidate
                        // choice below, or an arrow pattern goes over the next cell, which lies
                        // under the gap.
                        if (LevelRandom::value() < kDirectClimbChance) cell->AddCoinPath(upNext2);
                        else next->CanHaveArrowPattern = true;
                        // Set in both cases. Floor f + 1 reads it for its floor patterns and
                        // straight trails, and column c + 1 reads it through upNext to keep a
                        // medium aerial pattern away from the climb.
                        upNext2->IsElevatingPathEnd = true;
                    }
                }
                // A descent starts at a gap that follows a platform. The draw comes before the
                // test of prev, so it is spent even when there is no platform to leave from.
                if (down && cell->IsEmpty && LevelRandom::value() < kDescentChance && prev && !prev->IsEmpty) {
                    Chunk* downNext2 = at(f - 1, c + 2);
                    if (downNext2 && !cell->StartingChunk && !downNext2->IsEmpty &&
                        LevelRandom::value() < kDescentTakenChance) {
                        // Climbs go one floor up and two columns on, so those crossing this
                        // descent start below at c - 1, c and c + 1. With c = 5 the descent ends
                        // at column 7 and the climbs removed are 4 to 6, 5 to 7 and 6 to 8. Floor
                        // f - 1 has been handled already, so they are not added again.
                        if (Chunk* downPrev = at(f - 1, c - 1)) downPrev->RemoveCoinPath(next);
                        if (Chunk* downNext = at(f - 1, c + 1)) {
                            downNext->CanHaveBigAerialPattern = false;
                            downNext->CanHaveMediumAerialPattern = false;
                            downNext->RemoveCoinPath(at(f, c + 3));
                        }
                        down->RemoveCoinPath(at(f, c + 2));
                        candidates.push_back(downNext2);
                    }
                }
            } else if (!(f == 0 || (f == 2 && c < 10))) {
                // Tutorial trails need no draw: they aim past a gap in the floor above, or else at
                // the next cell. The ground floor and columns 0 to 9 of f = 2 get none.
                if (upNext && upNext->IsEmpty) {
                    if (upNext2 && !cell->StartingChunk) candidates.push_back(upNext2);
                } else if (!cell->StartingChunk) {
                    candidates.push_back(next);
                }
            }

            if (cell->IsEmpty) {
                const bool inside = static_cast<float>(c) < static_cast<float>(W) - kFloorShrink * static_cast<float>(f);
                const float bound = static_cast<float>(f) / static_cast<float>(N) +
                                    (inside ? kAerialInsideBias : kAerialOutsideBias);
                // The big pattern needs the upper right cell to be absent, the medium one just
                // needs it not to be a landing. Each has its own draw against the same bound, so
                // both marks can be set.
                if (!upNext) cell->CanHaveBigAerialPattern = LevelRandom::value() < bound;
                if (!upNext || !upNext->IsElevatingPathEnd)
                    cell->CanHaveMediumAerialPattern = LevelRandom::value() < bound;
            }

            if (ctx.HardcoreMode && c > 3) {
                if (cell->IsEmpty) {
                    // Drawn before the prefab and the level filter are consulted, so the number is
                    // spent either way. In late levels _extraSpikeRandom must be 2 for this hazard
                    // and 3 for the next, so at most one of the two kinds is marked.
                    float r = LevelRandom::value();
                    const MovingSpikeBall* moving = MovingSpikeBallPrefab.Get();
                    if (r < ProbabilityOf(moving, moving ? moving->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                        (!late || _extraSpikeRandom == 2))
                        cell->CanHaveMovingSpikeBall = true;
                    r = LevelRandom::value();
                    const MovingSpikeBall* ball = SpikeBallPrefab.Get();
                    if (r < ProbabilityOf(ball, ball ? ball->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                        (!late || _extraSpikeRandom == 3))
                        cell->CanHaveSpikeBall = true;
                }
                // Both kinds need a solid cell with a floor overhead and a left neighbour carrying
                // neither, so neighbouring columns of a floor do not both get one. The left cell
                // was marked first, which makes the test reliable.
                if (up && up->HaveFloor && !up->IsEmpty && prev && !prev->CanHaveBalancingBoulder &&
                    !prev->CanHaveBalancingSpikes) {
                    float r = LevelRandom::value();
                    const BalancingBoulder* boulder = BalancingBoulderPrefab.Get();
                    if (r < ProbabilityOf(boulder, boulder ? boulder->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                        (!late || _pendulumObstacleRandom == 0))
                        cell->CanHaveBalancingBoulder = true;
                    r = LevelRandom::value();
                    const BalancingBoulder* spikes = BalancingSpikesPrefab.Get();
                    if (r < ProbabilityOf(spikes, spikes ? spikes->AppearanceProbabilityRanges.get() : nullptr, ctx) &&
                        (!late || _pendulumObstacleRandom == 1))
                        cell->CanHaveBalancingSpikes = true;
                }
            }

            if (easy || tuto) {
                for (Chunk* candidate : candidates) cell->AddCoinPath(candidate);
            } else {
                // The chance grows with height: f = 3 with NBFloors = 6 gives the midpoint of the
                // two probabilities. The lower limit of 1 avoids dividing by zero.
                const float floors = static_cast<float>(std::max(1, NBFloors));
                const float chance =
                    engine::Mathf::Lerp(MinCollectibleProba, MaxCollectibleProba, static_cast<float>(f) / floors);
                // The chance is drawn even without candidates, but the empty test comes before
                // RandomItem, which therefore gets a non-empty list.
                if (LevelRandom::value() < chance && !candidates.empty())
                    cell->AddCoinPath(LevelRandom::RandomItem(candidates));
            }
        }
    }
}

// Reduces the competing marks of a chunk to one, since several share an offset and would overlap.
// Floor and arrow patterns are not in the list and stay as they are. An unmarked chunk costs no
// draw.
void WorldBuilder::ChooseInteractiveObject(Chunk* chunk) const {
    if (!chunk) return;
    bool* marks[] = {&chunk->CanHaveBigAerialPattern, &chunk->CanHaveMediumAerialPattern,
                     &chunk->CanHaveMovingSpikeBall,  &chunk->CanHaveSpikeBall,
                     &chunk->CanHaveBalancingBoulder, &chunk->CanHaveBalancingSpikes};
    int count = 0;
    for (bool* m : marks) count += *m ? 1 : 0;
    if (count == 0) return;
    // The index counts set marks, not array slots. With three set and keep = 1, the first is
    // cleared, the second stays and the third is cleared because keep is -1 by then.
    int keep = LevelRandom::Range(0, count);
    for (bool* m : marks) {
        if (!*m) continue;
        *m = keep == 0;
        --keep;
    }
}

// Spaces items evenly strictly between the two ends: a length of 10 at density 0.5 gives n = 5 and
// four items, at 1/5 to 4/5 of the way.
void WorldBuilder::CreateCollectibles(engine::Vector3 from, engine::Vector3 to, Chunk* chunk, LevelGenContext& ctx) {
    (void)chunk;
    const engine::Vector3 d = to - from;
    const float density = engine::TuningRange::Clamp("WorldBuilder.CollectibleDensity", CollectibleDensity, 0.0f,
                                                     LevelLimits::kMaxCollectibleDensity);
    const float count = std::floor(d.Magnitude() * density);
    // Written as a negation so that a NaN count is refused too; below 2 there is no inner point to
    // fill.
    if (!(count >= 2)) return;
    // Capped while still a float, because converting a value beyond the int range is undefined.
    const int n = static_cast<int>(std::min(count, 100000.0f));
    if (n < 2) return;
    const bool rising = from.y < to.y;
    for (int k = 1; k < n; ++k) {
        engine::Vector3 p = from + d * (static_cast<float>(k) / static_cast<float>(n));
        p.z = 0;
        // On a rising trail the last item, nearest the landing, is the bonus one.
        const Collectible* source = (k == n - 1 && rising) ? BonusCollectiblePrefab.Get() : CollectiblePrefab.Get();
        if (!source) continue;
        engine::GameObject* go =
            engine::GameObject::Instantiate(source->gameObject(), p, engine::Quaternion::identity(), nullptr);
        AddObjectToColumn(go, ctx);
        if (ctx.Collectibles) ctx.Collectibles->emplace_back(go);
    }
}

// An unset pattern gives null and places nothing. Otherwise the pattern gets the shared
// collectible list before the object is filed under its column.
engine::GameObject* WorldBuilder::PlacePattern(const engine::Handle<CollectiblePattern>& pattern,
                                               engine::Vector3 position, LevelGenContext& ctx) {
    const CollectiblePattern* source = pattern.Get();
    if (!source) return nullptr;
    engine::GameObject* go =
        engine::GameObject::Instantiate(source->gameObject(), position, engine::Quaternion::identity(), nullptr);
    if (auto* placed = go->GetComponent<CollectiblePattern>(); placed && ctx.Collectibles)
        placed->AddCollectiblesToGM(*ctx.Collectibles);
    AddObjectToColumn(go, ctx);
    return go;
}

// Unlike patterns and trail items, which have no parent, obstacles are created under
// ctx.CleanRoot. A null prefab gives null, which callers must expect.
engine::GameObject* WorldBuilder::PlaceObstacle(const engine::Component* prefab, engine::Vector3 position,
                                                LevelGenContext& ctx) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(prefab->gameObject(), position,
                                                             engine::Quaternion::identity(), ctx.CleanRoot);
    AddObjectToColumn(go, ctx);
    return go;
}

// Spends the marks left by CreateTree, reading chunk positions, so the chunks must already stand
// in their final places. Colours come last, once the list holds the items of the whole grid.
void WorldBuilder::AddInteractiveObjects(LevelGrid& grid, bool sameLevel, LevelGenContext& ctx) {
    for (ChunkRow& row : grid) {
        for (const auto& handle : row) {
            Chunk* cell = handle.Get();
            if (!cell) continue;
            const engine::Vector3 p = cell->transform()->position();
            // Loops over a copy, so a change to NextCoinPaths during placement cannot invalidate
            // the iteration.
            for (const auto& target : std::vector<engine::Handle<Chunk>>(cell->NextCoinPaths))
                if (Chunk* t = target.Get())
                    CreateCollectibles(p + kTrailOffset, t->transform()->position() + kTrailOffset, cell, ctx);
            if (cell->CanHaveFloorPattern) PlacePattern(LevelRandom::RandomItem(FloorPatterns), p + kFloorPatternOffset, ctx);
            ChooseInteractiveObject(cell);
            if (cell->CanHaveBigAerialPattern)
                PlacePattern(LevelRandom::RandomItem(BigAerialPatterns), p + kAerialPatternOffset, ctx);
            if (cell->CanHaveMediumAerialPattern)
                PlacePattern(LevelRandom::RandomItem(MediumAerialPatterns), p + kAerialPatternOffset, ctx);
            if (cell->CanHaveArrowPattern) PlacePattern(ArrowPattern, p + kArrowPatternOffset, ctx);
            // The same level gets trails and patterns but no obstacles. The choice above has
            // already run, so an obstacle mark that won still displaces an aerial pattern.
            if (sameLevel) continue;
            if (cell->CanHaveMovingSpikeBall) {
                engine::GameObject* go = PlaceObstacle(MovingSpikeBallPrefab.Get(), p + kSpikeBallOffset, ctx);
                // Drawn even when no ball was placed, which keeps the later draws in step. Exactly
                // one axis is switched on: 0.5 gives vertical, anything above it horizontal.
                const float r = LevelRandom::value();
                if (auto* ball = go ? go->GetComponent<MovingSpikeBall>() : nullptr) {
                    ball->MovingHorizontaly = r > kMovingAxisSplit;
                    ball->MovingVerticaly = r <= kMovingAxisSplit;
                }
            }
            if (cell->CanHaveSpikeBall) PlaceObstacle(SpikeBallPrefab.Get(), p + kSpikeBallOffset, ctx);
            if (cell->CanHaveBalancingBoulder) PlaceObstacle(BalancingBoulderPrefab.Get(), p + kPendulumOffset, ctx);
            if (cell->CanHaveBalancingSpikes) PlaceObstacle(BalancingSpikesPrefab.Get(), p + kPendulumOffset, ctx);
        }
    }
    if (!ctx.Collectibles) return;
    for (const auto& item : *ctx.Collectibles) {
        // Drawn before the item is checked, so one that is gone still uses up its number.
        const float t = LevelRandom::value();
        engine::GameObject* go = item.Get();
        Collectible* c = go ? go->GetComponent<Collectible>() : nullptr;
        if (c) c->SetColor(ctx.CollectibleColor ? ctx.CollectibleColor->Evaluate(t) : engine::Color::white());
    }
}

}  // namespace Nivra
