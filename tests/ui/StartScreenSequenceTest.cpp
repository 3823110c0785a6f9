// The start-screen sequence as a table: one snapshot of the game and the
// clocks in, the step it leads to out.
#include <gtest/gtest.h>

#include <functional>

#include "ui/screens/StartScreenSequence.h"

namespace Nivra {
namespace {

using Step = StartScreenDecision::Step;
using engine::DateTime;

// A player at level 5 of worlds of 5, just back from a level, midday on
// 10 March; nothing waits.
StartScreenInputs Base() {
    StartScreenInputs in;
    // The starting point leads to the plain start screen, so each row of the table changes just
    // the inputs it is about.
    in.fromGameplay = true;
    // Late enough for an interstitial; the row with 29.9 seconds shows the side where it is still
    // held back.
    in.gameSeconds = 100;
    // 6 % 5 is 1, so this is not the first level of a world; rows that need a new world use 10
    // instead.
    in.levelIdx = 6;
    in.miniWorldSize = 5;
    in.lastLevelWorldUnlocked = 5;
    in.now = DateTime(2026, 3, 10, 12, 0, 0);
    // Four hours earlier on the same date, so the day's first reward has already been shown.
    in.firstTimeDailyRewardsShownToday = DateTime(2026, 3, 10, 8, 0, 0);
    // The earliest possible time puts the last mission pop-up far in the past, so its cooldown is
    // over unless a row sets it.
    in.lastDailyMissionPopupSeen = DateTime::MinValue();
    return in;
}

TEST(StartScreenSequenceTest, EachSnapshotLeadsToItsStep) {
    // A change to the base inputs, the step it must lead to, and whether the decision asks for the
    // day's first reward to be marked.
    struct Case {
        const char* what;
        std::function<void(StartScreenInputs&)> arrange;
        Step step;
        bool markDay;
    };
    // Rows with several things waiting at once fix the priority: interstitial, open pop-ups, new
    // world, daily reward, missions, and the plain start screen when nothing applies.
    const Case cases[] = {
        {"nothing waits", [](StartScreenInputs&) {}, Step::StartScreen, false},
        {"interstitial once the clock passed its start", [](auto& in) { in.showIS = true; }, Step::Interstitial, false},
        {"no interstitial before it", [](auto& in) { in.showIS = true; in.gameSeconds = 29.9; }, Step::StartScreen, false},
        {"the interstitial before everything", [](auto& in) {
             // Four reasons hold at once here, and the interstitial wins over the open pop-up, the
             // new world and the reward.
             in.showIS = true; in.popupOpen = true; in.levelIdx = 10; in.rewardClaimable = true;
         }, Step::Interstitial, false},
        {"a pop-up open waits, even with a new world", [](auto& in) { in.popupOpen = true; in.levelIdx = 10; },
         Step::WaitForPopups, false},
        {"a new world at its first level", [](auto& in) { in.levelIdx = 10; }, Step::NewWorld, false},
        {"level 0 is no new world", [](auto& in) { in.levelIdx = 0; in.lastLevelWorldUnlocked = 3; }, Step::StartScreen, false},
        {"an announced world is not announced again", [](auto& in) { in.levelIdx = 10; in.lastLevelWorldUnlocked = 10; },
         Step::StartScreen, false},
        {"no new world when not from gameplay", [](auto& in) { in.levelIdx = 10; in.fromGameplay = false; },
         Step::StartScreen, false},
        {"a world size below 1 has no new worlds", [](auto& in) { in.levelIdx = 10; in.miniWorldSize = -1; },
         Step::StartScreen, false},
        {"the new world before the reward", [](auto& in) { in.levelIdx = 10; in.rewardClaimable = true; },
         Step::NewWorld, false},
        {"a claimable reward after gameplay", [](auto& in) { in.rewardClaimable = true; }, Step::DailyReward, false},
        {"no reward pop-up at level 3", [](auto& in) { in.rewardClaimable = true; in.levelIdx = 3; }, Step::StartScreen, false},
        {"no reward pop-up twice", [](auto& in) { in.rewardClaimable = true; in.dailyRewardPopUpShown = true; },
         Step::StartScreen, false},
        {"closing the shop the same day: no reward pop-up", [](auto& in) { in.rewardClaimable = true; in.fromGameplay = false; },
         Step::StartScreen, false},
        {"closing the shop on a new day: the reward pop-up", [](auto& in) {
             in.rewardClaimable = true; in.fromGameplay = false;
             // 23:00 to 12:00 the next day is 13 hours, so it is the calendar date that counts and
             // not a full 24 hours.
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 3, 9, 23, 0, 0);
         }, Step::DailyReward, true},
        {"a new day at level 1 still opens it", [](auto& in) {
             // Being this low keeps the reward pop-up away on an ordinary return from a level, as
             // the level 3 row shows, but the first reward of a new day ignores the level.
             in.rewardClaimable = true; in.levelIdx = 1;
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 3, 9, 23, 0, 0);
         }, Step::DailyReward, true},
        {"a new day with nothing to claim changes nothing", [](auto& in) {
             // The day is not marked either, so the new day is not used up by a visit with nothing
             // to claim.
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 3, 9, 23, 0, 0);
         }, Step::StartScreen, false},
        {"the 31st to the 1st is a new day", [](auto& in) {
             // Just over two hours apart, and the day number drops from 31 to 1, so a test for a
             // larger day number would miss it.
             in.rewardClaimable = true; in.fromGameplay = false; in.now = DateTime(2026, 4, 1, 0, 5, 0);
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 3, 31, 22, 0, 0);
         }, Step::DailyReward, true},
        {"31 December to 1 January is a new day", [](auto& in) {
             // Day and month both get smaller here; the year alone shows that the date moved on.
             in.rewardClaimable = true; in.fromGameplay = false; in.now = DateTime(2027, 1, 1, 9, 0, 0);
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 12, 31, 9, 0, 0);
         }, Step::DailyReward, true},
        {"the same day of another month is a new day", [](auto& in) {
             in.rewardClaimable = true; in.fromGameplay = false;
             // Both dates fall on the 10th, so comparing the day of the month alone would take
             // them for the same day.
             in.firstTimeDailyRewardsShownToday = DateTime(2026, 2, 10, 12, 0, 0);
         }, Step::DailyReward, true},
        {"missions waiting, cooldown over", [](auto& in) {
             // Exactly 30 seconds already counts as over; the next row, at 29, is still inside the
             // cooldown.
             in.missionRewardToClaim = true; in.lastDailyMissionPopupSeen = in.now.AddSeconds(-30);
         }, Step::DailyMissions, false},
        {"missions waiting, opened 29 s ago", [](auto& in) {
             in.missionRewardToClaim = true; in.lastDailyMissionPopupSeen = in.now.AddSeconds(-29);
         }, Step::StartScreen, false},
        {"first won level of the day shows the missions", [](auto& in) { in.showMissionsFirstTimeToday = true; },
         Step::DailyMissions, false},
        {"no missions at level 1", [](auto& in) { in.missionRewardToClaim = true; in.levelIdx = 1; }, Step::StartScreen, false},
        {"no missions when not from gameplay", [](auto& in) { in.missionRewardToClaim = true; in.fromGameplay = false; },
         Step::StartScreen, false},
        {"no missions while their pop-up shows", [](auto& in) { in.missionRewardToClaim = true; in.missionPopupHidden = false; },
         Step::StartScreen, false},
        {"the reward before the missions", [](auto& in) { in.missionRewardToClaim = true; in.rewardClaimable = true; },
         Step::DailyReward, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so one row's changes cannot leak into the next.
        StartScreenInputs in = Base();
        c.arrange(in);
        const StartScreenDecision d = StartScreenSequence::Decide(in);
        // Compared by name, so a failed row prints the steps in words; the std::string makes it a
        // comparison of the text.
        EXPECT_EQ(StartScreenSequence::StepName(d.step), std::string(StartScreenSequence::StepName(c.step)));
        EXPECT_EQ(d.markFirstRewardOfDay, c.markDay);
    }
}

TEST(StartScreenSequenceTest, NewWorldsBeginAtMultiplesOfTheWorldSize) {
    for (int size = 3; size <= 6; ++size)
        for (int level = 0; level < 30; ++level) {
            SCOPED_TRACE(std::to_string(size) + "/" + std::to_string(level));
            // With 0 as the last world announced, no multiple is held back as already seen. Size 5
            // gives 5, 10, 15, 20 and 25; level 0 divides evenly too but is excluded.
            EXPECT_EQ(StartScreenSequence::IsNewWorld(level, size, 0), level >= 1 && level % size == 0);
        }
}

}  // namespace
}  // namespace Nivra
