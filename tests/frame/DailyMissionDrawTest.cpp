// Drawing the three daily missions, the pools' file, and the countdown text.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "frame/DailyMissionDraw.h"
#include "frame/DailyRewardRules.h"

namespace Nivra {
namespace {

// Builds a pool entry. No reward passed in these tests equals 999, so a draw that kept the entry's
// own reward would fail the comparison.
DailyMission M(DailyMissionGoal goal, int objective) {
    DailyMission m;
    m.Goal = goal;
    m.Objective = objective;
    m.CoinReward = 999;  // the tier reward replaces it
    return m;
}

using G = DailyMissionGoal;

// The pools overlap on purpose. If the easy slot takes FinishXLevels and the medium one
// CollectXKeys, the hard slot has only CollectXIceCubes left. Whatever the first two slots take,
// the hard pool still holds a free goal.
TEST(DailyMissionDraw, ThreeDifferentGoalsWithTheTierRewards) {
    DailyMissions pools;
    pools.easyMissions = {M(G::FinishXLevels, 3), M(G::CollectXIceCubes, 30)};
    pools.mediumMissions = {M(G::FinishXLevels, 5), M(G::CollectXIceCubes, 80), M(G::CollectXKeys, 2)};
    pools.hardMissions = {M(G::FinishXLevels, 9), M(G::CollectXIceCubes, 200), M(G::CollectXKeys, 5)};
    for (int seed = 0; seed < 200; ++seed) {
        // Seeding makes each round repeatable, and the seed printed with a failed goal count is
        // enough to run that draw again.
        engine::Random::InitState(seed);
        // Level 5 is past the beginners' rule, so all three slots draw from their pools.
        const auto drawn = DrawDailyMissions(pools, 5, {10, 20, 30});
        ASSERT_EQ(drawn.size(), 3u);
        std::set<G> goals;
        for (const auto& p : drawn) {
            ASSERT_TRUE(p.Mission);
            goals.insert(p.Mission->Goal);
            EXPECT_EQ(p.progress, 0);
            EXPECT_FALSE(p.claimed);
        }
        EXPECT_EQ(goals.size(), 3u) << seed;
        EXPECT_EQ(drawn[0].Mission->CoinReward, 10);
        EXPECT_EQ(drawn[1].Mission->CoinReward, 20);
        EXPECT_EQ(drawn[2].Mission->CoinReward, 30);
    }
}

// No seed is needed, because each slot has a single possible result. Levels 0 and 1 get two levels
// to finish even though the easy pool holds only EarnXCoins. That uses up FinishXLevels, so medium
// is left with CollectXKeys and hard with EnterXFury.
TEST(DailyMissionDraw, BeginnersFinishTwoLevelsFirst) {
    DailyMissions pools;
    pools.easyMissions = {M(G::EarnXCoins, 300)};
    pools.mediumMissions = {M(G::FinishXLevels, 5), M(G::CollectXKeys, 2)};
    pools.hardMissions = {M(G::FinishXLevels, 9), M(G::CollectXKeys, 5), M(G::EnterXFury, 3)};
    for (int level : {0, 1}) {
        const auto drawn = DrawDailyMissions(pools, level, {100, 100, 100});
        EXPECT_EQ(drawn[0].Mission->Goal, G::FinishXLevels);
        EXPECT_EQ(drawn[0].Mission->Objective, 2);
        EXPECT_EQ(drawn[1].Mission->Goal, G::CollectXKeys) << "the only medium goal left";
        EXPECT_EQ(drawn[2].Mission->Goal, G::EnterXFury);
    }
    // From level 2 on the rule no longer applies, and the easy pool's only entry is drawn.
    EXPECT_EQ(DrawDailyMissions(pools, 2, {})[0].Mission->Goal, G::EarnXCoins);
}

// Pools that leave a slot without a free goal end anyway (no retry loop) and
// still give three goals.
TEST(DailyMissionDraw, PoorPoolsStillEndWithThreeGoals) {
    DailyMissions onlyLevels;
    onlyLevels.easyMissions = {M(G::FinishXLevels, 3)};
    // The easy slot has already taken FinishXLevels, so this pool has nothing free to offer and
    // the slot must be filled some other way.
    onlyLevels.mediumMissions = {M(G::FinishXLevels, 5)};
    onlyLevels.hardMissions = {M(G::FinishXLevels, 9), M(G::CollectXKeys, 4)};
    DailyMissions empty;
    for (const DailyMissions* pools : {&onlyLevels, &empty}) {
        const auto drawn = DrawDailyMissions(*pools, 7, {});
        std::set<G> goals;
        for (const auto& p : drawn) {
            goals.insert(p.Mission->Goal);
            // A mission that didn't come from a pool still needs an objective of at least 1, or it
            // would count as complete from the start.
            EXPECT_GE(p.Mission->Objective, 1);
        }
        EXPECT_EQ(goals.size(), 3u);
    }
}

// Each bad entry is dropped alone: an unknown goal, an objective of 0, a missing objective and a
// bare number. The good one beside them stays, and a pool that isn't a list reads as empty.
TEST(DailyMissionsFile, BadEntriesAreSkipped) {
    const Json doc = Json::parse(R"({"easyMissions":[{"Goal":"FinishXLevels","Objective":3},
        {"Goal":"Dance","Objective":2},{"Goal":"EarnXCoins","Objective":0},{"Goal":"EarnXCoins"}, 7],
        "mediumMissions":"none"})");
    const DailyMissions pools = DailyMissions::FromJson(doc);
    ASSERT_EQ(pools.easyMissions.size(), 1u);
    EXPECT_EQ(pools.easyMissions[0].Objective, 3);
    EXPECT_TRUE(pools.mediumMissions.empty());
    // A negative amount falls back to its default of 300, a valid 40 is kept, and an absent key
    // gets its default of 5000.
    const DailyRewardAmounts amounts = DailyRewardAmounts::FromJson(Json::parse(R"({"Day1Coins":-5,"Day2Coins":40})"));
    EXPECT_EQ(amounts.Day1Coins, 300);
    EXPECT_EQ(amounts.Day2Coins, 40);
    EXPECT_EQ(amounts.NoSkinCoins, 5000);
}

TEST(DailyCountdown, WholeHoursNeverWrap) {
    using engine::TimeSpan;
    // Hours are the total and not the hours of the day: 26 hours and 5 seconds give 26:00:05,
    // where a day's clock would show 02. Fractions of a second are cut off, and negative spans
    // show as zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromMinutes(2), "00:02:00"},
        {TimeSpan::FromHours(24), "24:00:00"},
        {TimeSpan::FromHours(26) + TimeSpan::FromSeconds(5), "26:00:05"},
        {TimeSpan::FromHours(-1), "00:00:00"},
        {TimeSpan::FromSeconds(59.9), "00:00:59"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(FormatCountdown(span), text);
}

}  // namespace
}  // namespace Nivra
