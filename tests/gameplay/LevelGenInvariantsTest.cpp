// Invariants of generated levels over many seeds, under the tuning the game
// ships with (difficulty from the level index, hardcore cells) and under the
// design-time values that stand while ValueTesting is set.
#include <cmath>
#include <set>

#include "LevelGenTestSupport.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/IceFloorChunk.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/PassThroughChunk.h"
#include "gameplay/UpDownFloorChunk.h"

namespace levelgentest {
namespace {

using Nivra::Chunk;
using Nivra::LevelGrid;

// One parameter set for the layout test. Both firstLevel and lastLevel are included in the range.
struct Setting {
    const char* name;
    bool valueTesting;  // true: design-time values (no difficulty from the level)
    bool hardcore;
    int firstLevel, lastLevel;
};

class LevelGenInvariantsTest : public LevelGenTest, public ::testing::WithParamInterface<Setting> {};

// Checks one floor's columns and returns a description of the first fault.
void CheckGrid(const LevelGrid& grid, int length, float ratio, int startFloor, bool hardcore, int maxCombo,
               const std::string& where) {
    const int floors = static_cast<int>(grid.size());
    // A row holds length + 2 cells: the leading cell at index 0, then columns 0 to length at index
    // i + 1. The asserts here guard the indexing further down.
    for (int f = 0; f < floors; ++f)
        ASSERT_EQ(grid[f].size(), static_cast<size_t>(length) + 2) << where << " floor " << f;
    ASSERT_TRUE(grid[startFloor][0]->StartingChunk) << where;

    // Columns where an ice-ramp cell below forces a gap.
    std::set<std::pair<int, int>> forced;
    // Pairs hold a floor and a row index, not a column number. A ramp in column 4 of floor 0
    // stores {1, 6}, which is column 5 of floor 1: the cell above and one to the right.
    for (int f = 0; f + 1 < floors; ++f)
        for (int i = 0; i <= length; ++i)
            if (LevelGenTest::IsIceRamp(grid[f][i + 1].Get())) forced.insert({f + 1, i + 2});

    for (int f = 0; f < floors; ++f) {
        const std::string at = where + " floor " + std::to_string(f);
        // First column of the closing gap, which starts earlier on higher floors. With length 20,
        // floor 1 gives 20.3, so no column qualifies; floor 3 gives 18.9, so columns 19 and 20
        // must be empty.
        const float tailFrom = static_cast<float>(length) - 0.7f * static_cast<float>(f) + 1;
        // Counts the platforms directly before the current column; it is updated at the end of the
        // loop so the lethal check still sees the old value.
        int platChained = 0;
        int run = 0;          // current run length
        bool runIsGap = false;
        bool runTouchesForced = false;
        int runStart = 0;
        // Checks the length of the run that just ended. It reads the run variables by reference,
        // so it has to be called before they are reset.
        auto closeRun = [&](int endColumn, bool touchesTail) {
            if (run == 0 || runTouchesForced || touchesTail) return;
            // Only runs fully decided by the gap rule are bounded.
            const bool bottomRule = f == 0 || (f == startFloor && runStart < 3);
            // Floor 0 and the first three columns of the start floor are solid whatever the gap
            // rule says, so runs beginning there have no bounds to check.
            if (bottomRule) return;
            if (runIsGap) {
                EXPECT_GE(run, 2) << at << " gap ending at column " << endColumn;
                EXPECT_LE(run, 3) << at << " gap ending at column " << endColumn;
            } else if (runStart > 0) {
                EXPECT_GE(run, 2) << at << " platform run ending at column " << endColumn;
                EXPECT_LE(run, 5) << at << " platform run ending at column " << endColumn;
            }
        };
        for (int i = 0; i <= length; ++i) {
            const Chunk* c = grid[f][i + 1].Get();
            ASSERT_TRUE(c) << at << " column " << i;
            EXPECT_EQ(c->ColumnNumber, i) << at;
            EXPECT_EQ(c->FloorNumber, f) << at;
            // Column i is entered at its left edge: column 0 at x = 5, column 3 at x = 35.
            EXPECT_FLOAT_EQ(c->XEntryPos, 5.0f + 10.0f * static_cast<float>(i)) << at;
            const bool bottom = f == 0 || (f == startFloor && i < 3);
            if (bottom) { EXPECT_FALSE(c->IsEmpty) << at << " column " << i << " is a gap"; }
            if (i < 3) { EXPECT_FALSE(LevelGenTest::IsLethal(c)) << at << " column " << i << " is lethal"; }
            // A zero difficulty or a zero combo limit each rule out lethal cells on their own.
            if (ratio == 0 || maxCombo == 0) { EXPECT_FALSE(LevelGenTest::IsLethal(c)) << at << " column " << i; }
            if (!bottom && static_cast<float>(i) >= tailFrom) { EXPECT_TRUE(c->IsEmpty) << at << " tail column " << i; }
            if (!bottom && forced.count({f, i + 1})) { EXPECT_TRUE(c->IsEmpty) << at << " forced gap " << i; }
            if (!bottom && !c->IsEmpty && LevelGenTest::IsLethal(c) && ratio <= 0.5f) {
                // A lethal cell straight after a gap (0) or after two or more platforms is
                // allowed; exactly one platform before it is not. This is required up to a ratio
                // of 0.5.
                EXPECT_NE(platChained, 1) << at << " lethal after a single platform at column " << i;
            }
            // Without hardcore, neither the special cell types nor the obstacle marks may appear
            // anywhere in the grid.
            if (!hardcore) {
                EXPECT_FALSE(dynamic_cast<const Nivra::PassThroughChunk*>(c)) << at;
                EXPECT_FALSE(dynamic_cast<const Nivra::UpDownFloorChunk*>(c)) << at;
                EXPECT_FALSE(c->GetComponent<Nivra::IceFloorChunk>()) << at;
                EXPECT_FALSE(LevelGenTest::IsIceRamp(c)) << at;
                EXPECT_FALSE(c->CanHaveSpikeBall || c->CanHaveMovingSpikeBall || c->CanHaveBalancingBoulder ||
                             c->CanHaveBalancingSpikes)
                    << at;
            }
            // Runs of gaps and platforms.
            const bool touchesTail = !bottom && static_cast<float>(i) + 1 >= tailFrom;
            // The kind of cell changed, so the run ended one column earlier. Setting the length to
            // 0 lets the next block open a new run at this column.
            if (run > 0 && c->IsEmpty != runIsGap) {
                closeRun(i - 1, false);
                run = 0;
            }
            if (run == 0) {
                runIsGap = c->IsEmpty;
                runStart = i;
                runTouchesForced = false;
            }
            ++run;
            // Looks at this column and both neighbours. A forced gap can cut a platform run short
            // or lengthen a gap, so runs that contain it or border on it are not measured.
            if (forced.count({f, i + 1}) || forced.count({f, i + 2}) || forced.count({f, i})) runTouchesForced = true;
            // This also takes in the column just before the tail: with the tail from 18.9, column
            // 18 already counts, since 19 >= 18.9.
            if (touchesTail) runTouchesForced = true;
            platChained = c->IsEmpty ? 0 : platChained + 1;
        }
        // The last run is cut off by the end of the floor, so it is passed as touching the tail
        // and not measured.
        closeRun(length, true);
    }
}

TEST_P(LevelGenInvariantsTest, EveryLevelKeepsTheLayoutRules) {
    const Setting s = GetParam();
    const Nivra::LevelTuning& tuning = builder->Tuning();
    for (int level = s.firstLevel; level <= s.lastLevel; ++level) {
        // Under design-time values the ratio stays 0 and the size comes from the tuning, so
        // CheckGrid then expects no lethal cell at all.
        Difficulty d{0, tuning.NBFloors, tuning.NBChunks};
        if (!s.valueTesting) d = DifficultyFor(tuning, level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, s.hardcore, d.chunks);
        // A fixed clock per level, such as 101.5 for level 100, keeps reseeded levels different
        // from each other yet repeatable.
        builder->SecondsSinceStart = [level] { return 1.5 + level; };
        LevelGrid grid = Generate(ctx, d.chunks, d.floors);
        const std::string where = std::string(s.name) + " level " + std::to_string(level);
        ASSERT_EQ(grid.size(), static_cast<size_t>(d.floors)) << where;
        CheckGrid(grid, d.chunks, d.ratio, 1, s.hardcore, builder->MaxComboSpikes, where);
        // End line: the right edge of the last column plus 5, the gate on it.
        EXPECT_FLOAT_EQ(builder->MaxXPosition(), 5.0f + 10.0f * static_cast<float>(d.chunks + 1)) << where;
        EXPECT_FLOAT_EQ(builder->EndLinePosX(), builder->MaxXPosition() + 5) << where;
        EXPECT_FLOAT_EQ(ctx.XBuildLimit, builder->MaxXPosition()) << where;
        ASSERT_TRUE(builder->Ending) << where;
        EXPECT_FLOAT_EQ(builder->Ending->transform()->position().x, builder->EndLinePosX()) << where;
        // A failed assert inside CheckGrid leaves only that function, so the failure has to be
        // picked up here to stop at the first bad level.
        if (HasFailure()) return;
    }
}

// The first range runs past level 100, where the clock starts to reseed the layout. The names
// become part of the test names, so they must be unique and use letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, LevelGenInvariantsTest,
    ::testing::Values(Setting{"shipped", false, true, 1, 120}, Setting{"difficultyNoHardcore", false, false, 1, 60},
                      Setting{"valueTesting", true, false, 1, 40}, Setting{"valueTestingHardcore", true, true, 1, 40},
                      Setting{"lateShipped", false, true, 300, 315}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levelgentest
