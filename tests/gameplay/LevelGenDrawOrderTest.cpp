// The generator's rules draw by draw, with a scripted random source.
#include "LevelGenTestSupport.h"
#include "gameplay/Collectible.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/PassThroughChunk.h"

namespace levelgentest {
namespace {

using Draw = Nivra::LevelRandom::Draw;
using Nivra::Chunk;
constexpr Draw V{false, 0, 0};
constexpr Draw R2{true, 0, 2};

class LevelGenDrawOrderTest : public LevelGenTest {
protected:
    void Script(std::initializer_list<float> values) {
        script_ = {};
        script_.values.assign(values);
        Nivra::LevelRandom::SetScript(&script_);
    }
    const std::vector<Draw>& Draws() const { return script_.draws; }
    Nivra::LevelRandom::Script script_;
};

struct GapCase {
    int platChained, gapChained;
    float scripted;
    bool gap;
    int draws;
};

TEST_F(LevelGenDrawOrderTest, GapRuleDrawsOnlyWhenItIsUndecided) {
    const GapCase cases[] = {
        {1, 0, 0, false, 0},  // platforms come two at least
        {1, 2, 0, false, 0},  //   whatever the gaps before
        {0, 1, 1, true, 0},   // gaps come two at least
        {5, 0, 1, true, 0},   // five platforms end in a gap
        {6, 2, 1, true, 0},
        {2, 0, 0, true, 1},   // else a coin flip: 0 is a gap
        {2, 0, 1, false, 1},
        {0, 2, 0, true, 1},
        {0, 3, 0, false, 0},  // three gaps: no more
        {4, 3, 0, false, 0},
    };
    for (const GapCase& c : cases) {
        Script({c.scripted});
        Nivra::FloorInfo info(0);
        EXPECT_EQ(builder->CheckIfGapNeeded(info, c.gapChained, c.platChained), c.gap)
            << "plat " << c.platChained << " gap " << c.gapChained;
        ASSERT_EQ(Draws().size(), static_cast<size_t>(c.draws)) << "plat " << c.platChained << " gap " << c.gapChained;
        if (c.draws) { EXPECT_EQ(Draws()[0], R2); }
    }
}

TEST_F(LevelGenDrawOrderTest, SpikeComboDecreasesByADrawAndNeverBelowZero) {
    const struct { int combo; float draw; int result; } cases[] = {{0, 1, 0}, {0, 0, 0}, {3, 1, 2}, {3, 0, 3}, {5, 1, 4}};
    for (const auto& c : cases) {
        Script({c.draw});
        EXPECT_EQ(builder->DecreaseComboSpikes(c.combo), c.result);
        ASSERT_EQ(Draws().size(), 1u);
        EXPECT_EQ(Draws()[0], R2);
    }
}

TEST_F(LevelGenDrawOrderTest, ChooseInteractiveObjectKeepsTheDrawnMarkInOrder) {
    Nivra::Chunk* cell = engine::GameObject::Create("Cell")->AddComponent<Nivra::Chunk>();
    Script({});
    builder->ChooseInteractiveObject(cell);
    EXPECT_TRUE(Draws().empty()) << "no mark, no draw";

    cell->CanHaveBigAerialPattern = true;
    cell->CanHaveSpikeBall = true;
    cell->CanHaveBalancingSpikes = true;
    cell->CanHaveFloorPattern = true;
    cell->CanHaveArrowPattern = true;
    Script({1});
    builder->ChooseInteractiveObject(cell);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0], (Draw{true, 0, 3}));
    EXPECT_FALSE(cell->CanHaveBigAerialPattern);
    EXPECT_TRUE(cell->CanHaveSpikeBall);
    EXPECT_FALSE(cell->CanHaveBalancingSpikes);
    EXPECT_TRUE(cell->CanHaveFloorPattern) << "floor and arrow patterns are not part of the choice";
    EXPECT_TRUE(cell->CanHaveArrowPattern);

    Script({0});
    builder->ChooseInteractiveObject(cell);
    EXPECT_EQ(Draws().size(), 1u) << "a single mark still draws";
    EXPECT_TRUE(cell->CanHaveSpikeBall);
}

TEST_F(LevelGenDrawOrderTest, RandomItemDrawsNothingForOneItem) {
    Script({1});
    const std::vector<int> none, one{7}, two{7, 8};
    EXPECT_EQ(Nivra::LevelRandom::RandomItem(none), 0);
    EXPECT_EQ(Nivra::LevelRandom::RandomItem(one), 7);
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(Nivra::LevelRandom::RandomItem(two), 8);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0], R2);
    // Unscripted it is the shared helper on the engine's source.
    Nivra::LevelRandom::SetScript(nullptr);
    const uint64_t before = engine::Random::DrawCount();
    EXPECT_EQ(Nivra::LevelRandom::RandomItem(one), 7);
    EXPECT_EQ(engine::Random::DrawCount(), before);
}

TEST_F(LevelGenDrawOrderTest, RandomizeObstaclesDrawsTheFourVariantsInOrder) {
    builder->SecondsSinceStart = [] { return 0.0; };
    Nivra::LevelGenContext ctx = Context(140, 0, false, 1);
    Script({1, 0, 3, 1});
    builder->RandomizeObstacles(140, ctx);
    const std::vector<Draw> expected{R2, R2, {true, 0, 4}, R2};
    EXPECT_EQ(Draws(), expected);
    EXPECT_EQ(builder->_pendulumObstacleRandom, 1);
    EXPECT_EQ(builder->_plateformHazardRandom, 0);
    EXPECT_EQ(builder->_extraSpikeRandom, 3);
    EXPECT_EQ(builder->_icedPlateformRandom, 1);
}

// One floor that is both the bottom and the start floor, one column: the gap
// rule (always evaluated), the bottom rule's draw, the floor-0 pick (two
// templates) and the combo decrease; the start cell gets no mark.
TEST_F(LevelGenDrawOrderTest, BottomRuleDrawsGapThenValueThenPickThenCombo) {
    Nivra::LevelGenContext ctx = Context(3, 0.9f, false, 0);
    ctx.PlayerStartingFloor = 0;
    builder->NBFloors = 1;
    ASSERT_EQ(builder->ChunksFloor0.size(), 2u);
    Script({0, 0.1f, 1, 1});
    Nivra::LevelGrid grid = builder->GenerateLevel(0, ctx);
    const std::vector<Draw> expected{R2, V, R2, R2};
    ASSERT_EQ(Draws(), expected);
    ASSERT_EQ(grid.size(), 1u);
    ASSERT_EQ(grid[0].size(), 2u);
    EXPECT_TRUE(grid[0][0]->StartingChunk);
    EXPECT_EQ(TemplateName(grid[0][1].Get()), TemplateName(builder->ChunksFloor0[1].Get()))
        << "column 0 is never lethal, whatever the draw";
    EXPECT_FALSE(grid[0][1]->IsEmpty) << "the gap decision is ignored on the bottom floor";
}

// On the bottom floor from column 3: a draw below the difficulty picks a
// lethal cell; the combo then counts up instead of drawing a decrease.
TEST_F(LevelGenDrawOrderTest, BottomRuleLethalPickCountsTheComboUp) {
    Nivra::LevelGenContext ctx = Context(3, 0.5f, false, 3);
    ctx.PlayerStartingFloor = 0;
    builder->NBFloors = 1;
    // Column 0: gap rule, value, pick, combo; column 1: no gap draw (a single
    // platform never ends in a gap); column 2 as column 0; column 3: value
    // 0.2 < 0.5 gives a lethal pick and no combo draw.
    Script({1, 0.9f, 0, 0, 0.9f, 0, 0, 1, 0.9f, 0, 0, 1, 0.2f, 0});
    builder->GenerateLevel(3, ctx);
    std::vector<Draw> expected{R2, V, R2, R2, V, R2, R2, R2, V, R2, R2, R2, V, R2};
    ASSERT_GE(Draws().size(), expected.size());
    EXPECT_EQ(std::vector<Draw>(Draws().begin(), Draws().begin() + static_cast<long>(expected.size())), expected);
    EXPECT_TRUE(IsLethal(builder->previousLevelChunks()[0][4].Get()));
}

// Floor 0 of the two-floor levels below: every column safe (value 0.99), the
// first template, no combo decrease; the gap draw is made where undecided.
std::vector<float> SafeBottomFloor(int length, std::vector<Draw>& draws) {
    std::vector<float> v;
    for (int i = 0; i <= length; ++i) {
        if (i != 1) {  // a single platform never ends in a gap: no draw at column 1
            v.push_back(1);
            draws.push_back(R2);
        }
        v.insert(v.end(), {0.99f, 0, 0});
        draws.insert(draws.end(), {V, R2, R2});
    }
    return v;
}

// The upper rule in hardcore mode at a level where every special cell is
// offered: gap, value, four offers in their order, the safe pick, the
// candidate pick; a lethal cell after a gap draws the front and inversion
// offers before the lethal pick.
TEST_F(LevelGenDrawOrderTest, UpperRuleDrawsTheOffersInOrderBeforeThePicks) {
    Nivra::LevelGenContext ctx = Context(40, 0.9f, true, 4);
    ctx.PlayerStartingFloor = 0;
    builder->NBFloors = 2;
    ASSERT_EQ(builder->Chunks.size(), 2u);
    ASSERT_EQ(builder->LethalChunks.size(), 2u);
    std::vector<Draw> expected;
    std::vector<float> v = SafeBottomFloor(4, expected);
    const Draw offers[] = {V, V, V, V};
    // Column 0: no gap, safe, no offer taken, the first safe template.
    v.insert(v.end(), {1, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0});
    expected.insert(expected.end(), {R2, V});
    expected.insert(expected.end(), std::begin(offers), std::end(offers));
    expected.push_back(R2);
    // Column 1: no gap draw after a single platform; the same again.
    v.insert(v.end(), {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0});
    expected.push_back(V);
    expected.insert(expected.end(), std::begin(offers), std::end(offers));
    expected.push_back(R2);
    // Column 2: a gap (no more draws); column 3: a gap without a draw.
    v.push_back(0);
    expected.push_back(R2);
    // Column 4: no gap; lethal (0.5 < 0.9) after a gap: front and inversion
    // offers taken, the lethal template, then the second of three candidates.
    v.insert(v.end(), {1, 0.5f, 0, 0, 0, 1});
    expected.insert(expected.end(), {R2, V, V, V, R2, {true, 0, 3}});
    Script(std::initializer_list<float>{});
    script_.values.assign(v.begin(), v.end());
    Nivra::LevelGrid grid = builder->GenerateLevel(4, ctx);
    ASSERT_GE(Draws().size(), expected.size());
    EXPECT_EQ(std::vector<Draw>(Draws().begin(), Draws().begin() + static_cast<long>(expected.size())), expected);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(TemplateName(grid[1][1].Get()), TemplateName(builder->Chunks[0].Get()));
    EXPECT_TRUE(grid[1][3]->IsEmpty);
    EXPECT_TRUE(grid[1][4]->IsEmpty) << "gaps are two wide";
    EXPECT_EQ(TemplateName(grid[1][5].Get()), TemplateName(builder->InversionSpikeChunkPrefab.Get()));
}

// A pass-through cell continues with a draw below 0.5 and the two are linked.
TEST_F(LevelGenDrawOrderTest, PassThroughRunContinuesOnADrawBelowOneHalf) {
    Nivra::LevelGenContext ctx = Context(40, 0, true, 1);
    ctx.PlayerStartingFloor = 0;
    builder->NBFloors = 2;
    std::vector<Draw> expected;
    std::vector<float> v = SafeBottomFloor(1, expected);
    // Column 0: up-down and pass-through offers taken; the pass-through (1 of 3) picked.
    v.insert(v.end(), {1, 0.99f, 0, 0, 0.99f, 0.99f, 0, 1});
    expected.insert(expected.end(), {R2, V, V, V, V, V, R2, {true, 0, 3}});
    // Column 1: nothing offered, the safe template, then the run's draw 0.2.
    v.insert(v.end(), {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0, 0.2f});
    expected.insert(expected.end(), {V, V, V, V, V, R2, V});
    Script(std::initializer_list<float>{});
    script_.values.assign(v.begin(), v.end());
    Nivra::LevelGrid grid = builder->GenerateLevel(1, ctx);
    ASSERT_GE(Draws().size(), expected.size());
    EXPECT_EQ(std::vector<Draw>(Draws().begin(), Draws().begin() + static_cast<long>(expected.size())), expected);
    auto* first = dynamic_cast<Nivra::PassThroughChunk*>(grid[1][1].Get());
    auto* second = dynamic_cast<Nivra::PassThroughChunk*>(grid[1][2].Get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Next.Get(), second);
    EXPECT_EQ(second->Prev.Get(), first);
}

// A grid from rows of S (solid) and E (gap), floor 0 first.
Nivra::LevelGrid HandGrid(std::initializer_list<const char*> rows) {
    Nivra::LevelGrid grid;
    for (const char* row : rows) {
        grid.emplace_back();
        for (const char* k = row; *k; ++k) {
            auto* cell = engine::GameObject::Create("Cell")->AddComponent<Chunk>();
            cell->IsEmpty = *k == 'E';
            cell->HaveFloor = !cell->IsEmpty;
            grid.back().emplace_back(cell);
        }
    }
    return grid;
}

// The mark pass on a hand-made grid of two floors (S solid, E gap):
//   floor 1: -  S S S S E S
//   floor 0: S  S S S S S S
// Easy-zone cells draw only their floor-pattern chance; (0, 4) climbs
// straight to (1, 6) past the gap; the gap (1, 5) looks for a descent that
// has no landing and draws its aerial marks.
TEST_F(LevelGenDrawOrderTest, MarkPassDrawsCellByCellInItsOrder) {
    Nivra::LevelGenContext ctx = Context(5, 0, false, 6);
    builder->NBFloors = 2;
    Nivra::LevelGrid grid = HandGrid({"SSSSSSS", "ESSSSES"});
    Script({// floor 0, cells 0 to 3: the pattern chance only
            0.5f, 0.5f, 0.5f, 0.5f,
            // (0, 4): pattern, straight taken, direct climb, trail drawn
            0.5f, 0.1f, 0.2f, 0.1f,
            // (0, 5): pattern, straight refused, no trail
            0.5f, 0.9f, 0.9f,
            // floor 1, cells 1 to 3: the pattern chance only
            0.5f, 0.5f, 0.5f,
            // (1, 4): pattern, straight taken, trail drawn
            0.5f, 0.1f, 0.1f,
            // (1, 5): pattern, descent taken (no landing), big then medium aerial, trail
            0.5f, 0.1f, 0.05f, 0.5f, 0.9f});
    builder->CreateTree(grid, ctx);
    EXPECT_EQ(Draws().size(), 22u);
    for (const Draw& d : Draws()) EXPECT_EQ(d, V);
    auto edges = [&](int f, int c) {
        std::vector<Chunk*> out;
        for (const auto& h : grid[f][c]->NextCoinPaths) out.push_back(h.Get());
        return out;
    };
    for (int c = 0; c < 4; ++c) EXPECT_EQ(edges(0, c), std::vector<Chunk*>{grid[0][c + 1].Get()}) << "easy (0, " << c << ")";
    EXPECT_EQ(edges(0, 4), (std::vector<Chunk*>{grid[1][6].Get(), grid[0][5].Get()})) << "climb, then the straight trail";
    EXPECT_TRUE(edges(0, 5).empty());
    EXPECT_TRUE(grid[1][6]->IsElevatingPathEnd);
    EXPECT_TRUE(edges(1, 0).empty()) << "the leading cell of floor 1 is never visited";
    EXPECT_EQ(edges(1, 4), std::vector<Chunk*>{grid[1][5].Get()});
    EXPECT_TRUE(grid[1][5]->CanHaveBigAerialPattern);
    EXPECT_FALSE(grid[1][5]->CanHaveMediumAerialPattern);
    EXPECT_TRUE(edges(1, 5).empty()) << "no straight candidate before an elevating end";
    for (const auto& row : grid)
        for (const auto& h : row) EXPECT_FALSE(h->CanHaveFloorPattern || h->CanHaveArrowPattern);
}

// A descent from the gap (1, 5) to (0, 7):
//   floor 1: -  S S S S E S S
//   floor 0: S  S S S S S S S
// it takes away the climb (0, 4) -> (1, 6) and the edge (0, 5) -> (1, 7)
// that would cross it, and the aerial marks of (0, 6) below its path.
TEST_F(LevelGenDrawOrderTest, DescentClearsTheCrossingEdgesOfTheFloorBelow) {
    Nivra::LevelGenContext ctx = Context(5, 0, false, 7);
    builder->NBFloors = 2;
    Nivra::LevelGrid grid = HandGrid({"SSSSSSSS", "ESSSSESS"});
    grid[0][5]->AddCoinPath(grid[1][7].Get());
    grid[0][6]->CanHaveBigAerialPattern = true;
    grid[0][6]->CanHaveMediumAerialPattern = true;
    Script({// floor 0: easy cells; (0, 4) climbs straight to (1, 6); (0, 5) and (0, 6) refuse
            0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.2f, 0.9f, 0.5f, 0.9f, 0.9f, 0.5f, 0.9f, 0.9f,
            // floor 1: easy cells; (1, 4) refuses
            0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.9f,
            // (1, 5): pattern, descent chance, landing taken, no aerial marks, trail
            0.5f, 0.1f, 0.2f, 0.9f, 0.9f, 0.1f,
            // (1, 6), an elevating end: its pattern chances, straight refused, no trail
            0.9f, 0.5f, 0.9f, 0.9f});
    builder->CreateTree(grid, ctx);
    EXPECT_EQ(Draws().size(), 30u);
    for (const Draw& d : Draws()) EXPECT_EQ(d, V);
    EXPECT_TRUE(grid[1][6]->IsElevatingPathEnd);
    EXPECT_TRUE(grid[0][4]->NextCoinPaths.empty()) << "the climb across the descent is gone";
    EXPECT_TRUE(grid[0][5]->NextCoinPaths.empty());
    EXPECT_FALSE(grid[0][6]->CanHaveBigAerialPattern);
    EXPECT_FALSE(grid[0][6]->CanHaveMediumAerialPattern);
    ASSERT_EQ(grid[1][5]->NextCoinPaths.size(), 1u);
    EXPECT_EQ(grid[1][5]->NextCoinPaths[0].Get(), grid[0][7].Get());
    EXPECT_FALSE(grid[1][6]->CanHaveFloorPattern) << "0.9 misses the 0.8 of an elevating end, 0.5 the 0.18";
}

// The object pass: per cell the floor-pattern pick, the choice among the
// object marks, the kept pattern's pick or the moving ball's axis; then one
// colour per collectible of the level. A replay places no obstacle and so
// draws no axis.
TEST_F(LevelGenDrawOrderTest, ObjectPassDrawsPicksChoiceAxisThenColours) {
    Nivra::LevelGenContext ctx = Context(5, 0, true, 2);
    Nivra::LevelGrid grid = HandGrid({"SS"});
    grid[0][1]->transform()->SetPosition({10, 0, 0});
    Chunk* cell = grid[0][0].Get();
    cell->AddCoinPath(grid[0][1].Get());
    cell->CanHaveFloorPattern = true;
    cell->CanHaveBigAerialPattern = true;
    cell->CanHaveMovingSpikeBall = true;
    ASSERT_EQ(builder->FloorPatterns.size(), 2u);
    // Floor pattern 0, keep the second mark (the moving ball), axis 0.7:
    // horizontal; then the colours.
    Script({0, 1, 0.7f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    builder->AddInteractiveObjects(grid, false, ctx);
    const size_t collectibleCount = collectibles.size();
    EXPECT_EQ(collectibleCount, 4u + builder->FloorPatterns[0]->Collectibles.size()) << "the trail's 4 and the pattern's";
    std::vector<Draw> expected{R2, {true, 0, 2}, V};
    expected.insert(expected.end(), collectibleCount, V);
    EXPECT_EQ(Draws(), expected);
    EXPECT_FALSE(cell->CanHaveBigAerialPattern);
    const auto* ball = columns[0]->GetComponentInChildren<Nivra::MovingSpikeBall>(true);
    ASSERT_TRUE(ball) << "obstacles are filed under their column";
    EXPECT_TRUE(ball->MovingHorizontaly);
    EXPECT_FALSE(ball->MovingVerticaly);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 5);

    collectibles.clear();
    Script({1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    builder->AddInteractiveObjects(grid, true, ctx);
    expected = {R2, {true, 0, 1}};
    expected.insert(expected.end(), collectibles.size(), V);
    EXPECT_EQ(Draws(), expected) << "the one mark left still draws; no axis in a replay";
    size_t balls = 0;
    for (const auto& column : columns) balls += column->GetComponentsInChildren<Nivra::MovingSpikeBall>(true).size();
    EXPECT_EQ(balls, 1u) << "no second ball";
    EXPECT_EQ(collectibles.size(), 4u + builder->FloorPatterns[1]->Collectibles.size());
}

TEST_F(LevelGenDrawOrderTest, TrailEdgesCarryCollectiblesWithoutDraws) {
    Nivra::LevelGenContext ctx = Context(3, 0, false, 1);
    Script({});
    builder->CreateCollectibles({0, 0, 0}, {10, 0, 0}, nullptr, ctx);
    EXPECT_EQ(collectibles.size(), 4u) << "a 10-unit edge at density 0.5";
    for (auto& c : collectibles) EXPECT_FALSE(c->GetComponent<Nivra::Collectible>()->IsBonus);
    collectibles.clear();
    builder->CreateCollectibles({0, 0, 0}, {3.9f, 0, 0}, nullptr, ctx);
    EXPECT_TRUE(collectibles.empty()) << "below 4 units nothing";
    builder->CreateCollectibles({0, 0, 0}, {10, 15, 0}, nullptr, ctx);
    ASSERT_EQ(collectibles.size(), 8u);
    EXPECT_TRUE(collectibles.back()->GetComponent<Nivra::Collectible>()->IsBonus) << "a rising edge ends in a bonus";
    for (size_t i = 0; i + 1 < collectibles.size(); ++i)
        EXPECT_FALSE(collectibles[i]->GetComponent<Nivra::Collectible>()->IsBonus);
    EXPECT_TRUE(Draws().empty());
}

}  // namespace
}  // namespace levelgentest
