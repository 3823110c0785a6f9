// Size-like tuning values and counters at their limits, on the shipped scene:
// a value far out of range is clamped where it is used, with one warning
// naming the field; counters at the 32-bit edge stop there.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "GameControllerTestSupport.h"
#include "engine/core/TuningRange.h"
#include "gameplay/AppearanceProbabilityRanges.h"
#include "gameplay/IceCube.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/PlayerController.h"
#include "gameplay/WorldBuilder.h"

namespace Nivra::testing {
namespace {

// Runs each test on the started game with the tuning warnings reset, so a warning given in one
// test can't hide or add to those counted in the next.
class TuningLimitsTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        engine::TuningRange::ResetWarningsForTests();
    }
    // Sums the row lengths, since the rows needn't be equally long.
    size_t Cells() const {
        size_t n = 0;
        for (const auto& row : GameController::Instance()->_curChunks) n += row.size();
        return n;
    }
};

TEST_F(TuningLimitsTest, HugeLevelSizesAreClampedWhereTheLevelIsBuilt) {
    GameController& game = StartedGame();
    struct Case {
        const char* field;
        std::function<void()> set;
    };
    // The cases share one game and nothing is put back, so each runs with the earlier huge values
    // still set.
    const Case cases[] = {
        {"GameController.MaxChunkNB", [&] { game.MaxChunkNB = INT_MAX; }},
        {"GameController.MaxFloorNB", [&] { game.MaxFloorNB = 1000000; }},
        {"WorldBuilder.CollectibleDensity", [&] { WorldBuilder::Instance()->CollectibleDensity = 1e6f; }},
        {"GameController.NBChunks", [&] {
             // ValueTesting stays on afterwards; a case added below this one would run with it.
             game.ValueTesting = true;
             game.NBChunks = 5000000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        c.set();
        // A new capture for each case, opened before the builds, so the count covers this case's
        // log alone.
        engine::LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        // Building levels 40 and 41 uses the field at least twice, which shows that the warning
        // isn't repeated.
        for (int i = 0; i < 2; ++i) game.GenerateNextLevel(40 + i);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
        EXPECT_TRUE(game.LevelBuilt());
        EXPECT_LE(game._curChunks.size(), static_cast<size_t>(LevelLimits::kMaxFloors));
        EXPECT_LE(Cells(), static_cast<size_t>((LevelLimits::kMaxChunks + 3) * LevelLimits::kMaxFloors));
        EXPECT_LE(game.Columns.size(), static_cast<size_t>(LevelLimits::kMaxChunks + 2));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("Tuning> ") + c.field + " = "), 1u)
            << "one warning naming the field, however often it is used";
    }
}

TEST_F(TuningLimitsTest, AHugeStartCapacityIsClampedForTheIceStack) {
    GameController& game = StartedGame();
    // Set before SetSaveLevel, and the ice cube is fetched after it, so the capacity checked comes
    // from the huge value.
    game.PlateformStartCapacity = INT_MAX;
    game.SetSaveLevel(1);
    IceCube* ice = game.playerReference->IceBucket.Get();
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->PlateformCapacity(), LevelLimits::kMaxStartCapacity);
    ice->IncreaseCapacity(true);  // adding on top never wraps
    // 3e9 is already past INT_MAX (2147483647), so the sum has to be limited before it becomes an
    // int; converting a float that large is undefined.
    ice->IncreaseCapacity(3e9f);
    EXPECT_EQ(ice->PlateformCapacity(), INT_MAX);
}

TEST_F(TuningLimitsTest, CountersAtTheThirtyTwoBitEdgeStopThere) {
    GameController& game = StartedGame();
    game.SetSaveLevel(INT_MAX);  // far levels reach the obstacle odds and the seed
    ASSERT_TRUE(game.LevelBuilt());
    game.StartLevel(false);
    // Completing a level at INT_MAX must leave the index there; one more would wrap to a negative
    // level.
    game.LevelComplete(1);
    EXPECT_EQ(Save().LevelIdx, INT_MAX);

    Save().SessionNumber = INT_MAX;
    StopEngine();  // quitting ends the session and writes it
    // Read only after StopEngine, which writes the file. The text searched for has no space after
    // the colon, so it relies on compact JSON.
    EXPECT_NE(dir.Read("save.json").find("\"SessionNumber\":2147483647"), std::string::npos);
}

TEST(AppearanceOdds, TheLastLevelIndexAndExtremeRowsDoNotOverflow) {
    AppearanceProbabilityRanges ranges;
    ranges.Ranges = std::vector<LevelRange>{{INT_MIN, INT_MAX, 0.25f}, {INT_MAX, INT_MAX, 0.75f}};
    // Index INT_MAX means level number 2147483648, which must be worked out in a type wider than
    // 32 bits; wrapped to INT_MIN, it would land in the first row and give 0.25.
    const AppearanceAnswer last = AppearanceProbability::FromLevel(&ranges, INT_MAX, 5);
    EXPECT_FLOAT_EQ(last.probability, 0) << "level number 2^31 lies past every row's end";
    EXPECT_FALSE(last.firstAppearance);
    // One index lower is level number 2147483647, exactly where the second row starts and ends, so
    // 0.75 is expected and not the first row's 0.25.
    const AppearanceAnswer edge = AppearanceProbability::FromLevel(&ranges, INT_MAX - 1, 5);
    EXPECT_FLOAT_EQ(edge.probability, 0.75f);

    AppearanceProbabilityRangesMiniWorldVariant mini;
    mini.Ranges = std::vector<LevelRange>{};
    // INT_MAX sits in the only row, so arithmetic on it must not wrap and make index 99 look like
    // a first appearance.
    mini.MiniWorldRanges = {{INT_MAX, 0.5f}};
    EXPECT_FALSE(AppearanceProbability::FromLevel(&mini, 99, 6).firstAppearance);
}

}  // namespace
}  // namespace Nivra::testing
