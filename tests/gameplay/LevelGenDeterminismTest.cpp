// Same index, same level: the grid and the number of draws below level 100;
// from 100 on the clock reseeds; a failed level replays its grid.
#include "LevelGenTestSupport.h"
#include "gameplay/Collectible.h"

namespace levelgentest {
namespace {

// Generates levels through Run and compares what comes out, so a test can vary the level index or
// the clock alone.
class LevelGenDeterminismTest : public LevelGenTest {
protected:
    // What two runs are compared by. The draw count catches a run that reaches the same grid
    // through a different number of random draws.
    struct Result {
        std::string text;
        uint64_t draws = 0;
        size_t collectibles = 0;
    };
    Result Run(int level, bool hardcore, double clock) {
        // The clock is captured by value because the builder keeps the function after Run has
        // returned.
        builder->SecondsSinceStart = [clock] { return clock; };
        const Difficulty d = DifficultyFor(builder->Tuning(), level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, hardcore, d.chunks);
        // DrawCount is a running total, so the cost of one level is the difference around its
        // generation.
        const uint64_t before = engine::Random::DrawCount();
        Nivra::LevelGrid grid = Generate(ctx, d.chunks, d.floors);
        return {Describe(grid), engine::Random::DrawCount() - before, collectibles.size()};
    }
};

TEST_F(LevelGenDeterminismTest, BelowLevel100TheSameIndexGivesTheSameGridAndDraws) {
    for (int level : {1, 2, 5, 20, 57, 99}) {
        const Result a = Run(level, true, 3.0);
        const Result b = Run(level, true, 777.0);  // the clock plays no part below 100
        EXPECT_EQ(a.text, b.text) << "level " << level;
        EXPECT_EQ(a.draws, b.draws) << "level " << level;
        EXPECT_EQ(a.collectibles, b.collectibles) << "level " << level;
        // Guards against a trivial match: two runs that drew nothing would also have equal counts.
        EXPECT_GT(a.draws, 0u);
    }
}

TEST_F(LevelGenDeterminismTest, NeighbouringLevelsDiffer) {
    EXPECT_NE(Run(5, true, 0).text, Run(6, true, 0).text);
}

TEST_F(LevelGenDeterminismTest, FromLevel100TheClockReseedsTheLayout) {
    const Result a = Run(120, true, 10.0);
    const Result b = Run(120, true, 10.0);
    const Result c = Run(120, true, 11.5);
    EXPECT_EQ(a.text, b.text) << "same clock, same level";
    EXPECT_NE(a.text, c.text) << "another clock, another layout";
}

TEST_F(LevelGenDeterminismTest, MiniWorldVariantDependsOnTheWorldOnly) {
    Run(120, true, 1.0);
    // Copied out now, since the next Run writes the same four fields again.
    const int variant[] = {builder->_pendulumObstacleRandom, builder->_plateformHazardRandom,
                           builder->_extraSpikeRandom, builder->_icedPlateformRandom};
    // 120 / 5 and 124 / 5 both give world 24, while level and clock differ, so a variant that
    // depended on either could show up here.
    Run(124, true, 99.0);  // same world of 5 levels
    const int again[] = {builder->_pendulumObstacleRandom, builder->_plateformHazardRandom,
                         builder->_extraSpikeRandom, builder->_icedPlateformRandom};
    EXPECT_TRUE(std::equal(std::begin(variant), std::end(variant), std::begin(again)));
    // The variant is the first four draws of the world's seed.
    engine::Random::InitState(124 / 5 * 891 + 42);
    // The seed is 24 * 891 + 42 = 21426. The draws must stay in this order, with these ranges,
    // because each one advances the shared source.
    EXPECT_EQ(variant[0], engine::Random::Range(0, 2));
    EXPECT_EQ(variant[1], engine::Random::Range(0, 2));
    EXPECT_EQ(variant[2], engine::Random::Range(0, 4));
    EXPECT_EQ(variant[3], engine::Random::Range(0, 2));
}

TEST_F(LevelGenDeterminismTest, ClockReseedIsFloorOf45Plus736TimesSeconds) {
    builder->SecondsSinceStart = [] { return 2.5; };
    Nivra::LevelGenContext ctx = Context(100, 0, false, 1);
    builder->RandomizeObstacles(100, ctx);
    // Saved before the next InitState overwrites it. Comparing whole states also shows that
    // nothing is drawn after the reseed.
    const engine::Random::State after = engine::Random::GetState();
    // 736 * 2.5 = 1840, so the expected seed is 1885.
    engine::Random::InitState(45 + 1840);
    EXPECT_EQ(after, engine::Random::GetState());
}

TEST_F(LevelGenDeterminismTest, ZeroMiniWorldSizeCountsWorldZeroWithoutDividing) {
    engine::LogCapture log;
    builder->SecondsSinceStart = [] { return 0.0; };
    Nivra::LevelGenContext ctx = Context(130, 0, false, 1);
    // An integer division by this value would be undefined, so the builder has to handle 0 before
    // it computes the world.
    ctx.MiniWorldSize = 0;
    builder->RandomizeObstacles(130, ctx);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MiniWorldSize"));
    // World 0 gives the seed 0 * 891 + 42 = 42, and the pendulum variant is its first draw.
    engine::Random::InitState(42);
    EXPECT_EQ(builder->_pendulumObstacleRandom, engine::Random::Range(0, 2));
    ctx.MiniWorldSize = -1;
    EXPECT_NO_FATAL_FAILURE(builder->RandomizeObstacles(130, ctx));
}

TEST_F(LevelGenDeterminismTest, AFailedLevelReplaysTheSameGridWithFreshCollectibles) {
    // One level on each side of 100, so the replay is checked with and without the clock's reseed.
    for (int level : {7, 130}) {
        const Difficulty d = DifficultyFor(builder->Tuning(), level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, true, d.chunks);
        Nivra::LevelGrid first = Generate(ctx, d.chunks, d.floors);
        const std::string before = Describe(first);
        // Destroys are deferred; flushing them first keeps objects already on their way out from
        // being counted as children.
        engine::Scene::Active().FlushDestroys();
        const size_t cellsBefore = builder->transform()->childCount();
        // The level flow on failure: the same grid next time, old collectibles gone.
        builder->CreateSameLevel = true;
        // Destroy goes through the handles, so it has to come before the list is cleared; the
        // flush then really removes the objects.
        for (auto& c : collectibles) engine::Object::Destroy(c.Get());
        const size_t oldCount = collectibles.size();
        collectibles.clear();
        engine::Scene::Active().FlushDestroys();
        // The replay keeps its cells but still makes random draws for its objects, so the source
        // is put in a known state; level 7 gives 94192 + 456 = 94648.
        engine::Random::InitState(level * 13456 + 456);
        ctx.XBuildLimit = 0;  // the controller's context is made afresh for each generation
        Nivra::LevelGrid again = builder->GenerateLevel(d.chunks, ctx);
        EXPECT_FALSE(builder->CreateSameLevel);
        EXPECT_FLOAT_EQ(ctx.XBuildLimit, builder->MaxXPosition()) << "the replay keeps the build limit";
        EXPECT_FLOAT_EQ(builder->EndLinePosX(), builder->MaxXPosition() + 5);
        ASSERT_EQ(again.size(), first.size());
        // Compares the cell handles themselves, so an equal-looking but rebuilt cell would fail;
        // the description below compares the content.
        for (size_t f = 0; f < first.size(); ++f) EXPECT_EQ(again[f], first[f]) << "level " << level << " floor " << f;
        EXPECT_EQ(Describe(again), before);
        EXPECT_EQ(builder->transform()->childCount(), cellsBefore) << "no cell rebuilt";
        EXPECT_EQ(collectibles.size(), oldCount) << "the same trails and pattern kinds come back";
        // The handle is tested before its component, so a destroyed collectible left in the list
        // fails the check instead of being dereferenced.
        for (auto& c : collectibles) EXPECT_TRUE(c && c->GetComponent<Nivra::Collectible>());
    }
}

}  // namespace
}  // namespace levelgentest
