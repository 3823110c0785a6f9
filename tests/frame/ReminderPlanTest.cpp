// The reminder plan in the shipped game: every pause or resume cancels the
// scheduled reminders and the plan schedules them again, on a fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameControllerTestSupport.h"
#include "engine/app/FileUtil.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "services/NotificationCenter.h"
#include "services/NotificationManager.h"

namespace Nivra::testing {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class ReminderPlanTest : public GameRunTest {
protected:
    // The notification center, the test mode flag and the clock are shared by the whole process,
    // so each test starts by resetting them. The clock must be set before the game starts, as the
    // plan is worked out from the current time.
    void SetUp() override {
        GameRunTest::SetUp();
        NotificationCenter::Main().ResetForTests();
        NotificationManager::TestMode = false;
        SetLocalNow(DateTime(2026, 6, 1, 11, 0, 0, 0, engine::DateTimeKind::Local));
    }
    // The engine goes down while the clock is still frozen, because quitting schedules reminders
    // too. Only then does the real clock come back.
    void TearDown() override {
        GameRunTest::TearDown();
        engine::WallClock::Reset();
        NotificationManager::TestMode = false;
    }
    // A frozen device clock one hour east of UTC, reading `local`.
    static void SetLocalNow(DateTime local) {
        // The clock takes UTC plus an offset, so the offset is subtracted first: 11:00 local
        // becomes 10:00 UTC. SpecifyKind then only relabels the result as UTC and does not shift
        // it again.
        const TimeSpan offset = TimeSpan::FromHours(1);
        engine::WallClock::SetFixedForTests(
            DateTime::SpecifyKind(local - offset, engine::DateTimeKind::Utc), offset);
    }
    // Every date in these tests falls in June 2026 unless days are subtracted, so Local(1, 18) is
    // 1 June at 18:00.
    static DateTime Local(int day, int hour, int minute = 0) {
        return DateTime(2026, 6, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
    }
    // The game started, its missions and reward cycles set, then one pause.
    const std::vector<LocalNotification>& PlanAfterPause(DateTime missionsStart, DateTime rewardStart) {
        // The game has to be running before its save can be changed, and both start times must be
        // in place before the pause, which is what builds the plan.
        StartedGame();
        Save().dailyMissionsStart = missionsStart;
        Save().dailyRewardStart = rewardStart;
        engine_->SetPaused(true);
        // Hands out the center's own list by reference. Tests keep it and see later pauses,
        // resumes and commands change it, so copy it if a snapshot is needed.
        return NotificationCenter::Main().scheduled();
    }
    // Compares calendar dates only, so any time of day matches. The result keeps the scheduling
    // order, which need not be the order of firing.
    static std::vector<LocalNotification> OnDay(const std::vector<LocalNotification>& all, DateTime day) {
        std::vector<LocalNotification> out;
        for (const LocalNotification& n : all)
            if (n.fireTime.Date() == day.Date()) out.push_back(n);
        return out;
    }
    // Rebuilds the "title|body" form in which the game stores its reminder texts, so the two can
    // be compared directly.
    static std::string Text(const LocalNotification& n) { return n.title + "|" + n.body; }
};

TEST_F(ReminderPlanTest, TwoRemindersADayInTheirWindowsForFiveDays) {
    // Both cycles long past: no short-term reminder.
    const auto& plan = PlanAfterPause(Local(1, 0).AddDays(-5), Local(1, 0).AddDays(-5));
    GameController& game = *GameController::Instance();
    // Two reminders on each of five days. An eleventh entry would mean that a short-term reminder
    // had slipped in.
    ASSERT_EQ(plan.size(), 10u);
    std::vector<std::string> pool = game._notifications;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("day " + std::to_string(k));
        // Day 1 is tomorrow: with the clock at 1 June, k runs from 2 June to 6 June.
        const DateTime day = Local(1, 0).AddDays(k);
        std::vector<LocalNotification> two = OnDay(plan, day);
        ASSERT_EQ(two.size(), 2u);
        std::sort(two.begin(), two.end(), [](auto& a, auto& b) { return a.fireTime < b.fireTime; });
        // The times may fall anywhere within a window, so only the bounds are checked: 9:30 to
        // 13:00 for the first and 15:00 to 20:30 for the second.
        EXPECT_GE(two[0].fireTime, day.AddHours(9.5));
        EXPECT_LE(two[0].fireTime, day.AddHours(13));
        EXPECT_GE(two[1].fireTime, day.AddHours(15));
        EXPECT_LE(two[1].fireTime, day.AddHours(20.5));
        EXPECT_NE(Text(two[0]), Text(two[1])) << "morning and evening differ";
        for (const LocalNotification& n : two) {
            // Only the last day's pair repeats, every 24 hours, so a player who stays away still
            // gets two reminders a day after 6 June. If an earlier day repeated as well, the
            // reminders would pile up.
            EXPECT_EQ(n.repeatInterval.has_value(), k == 5);
            if (n.repeatInterval) {
                EXPECT_EQ(*n.repeatInterval, TimeSpan::FromHours(24));
            }
            EXPECT_EQ(n.channelId, NotificationManager::kChannelId);
            EXPECT_EQ(n.smallIcon, "icon_small");
            if (k == 1) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), Text(n)), pool.end())
                    << "day 1 draws from the everyday pool only: " << Text(n);
            }
        }
    }
}

TEST_F(ReminderPlanTest, TheShortTermReminderTable) {
    // One row gives the start of both cycles, the switch, and which short-term reminder should
    // result. The time in the last column is compared only when a reminder is expected.
    struct Row {
        const char* name;
        DateTime missionsStart;  // due 24 h later
        DateTime rewardStart;    // due 24 h later
        bool useShortTerm;
        const char* expected;  // "missions", "daily" or "" (none)
        DateTime at;
    };
    // 27 May at midnight, so the cycle was due on 28 May, well before the frozen clock.
    const DateTime past = Local(1, 0).AddDays(-5);
    // The earliest due time still ahead of 11:00 wins. In the first row missions are due at 18:00
    // and the reward at 20:00, so missions win. In the third row missions were due at 9:00, which
    // has passed, so the reward at 20:00 is taken.
    const Row rows[] = {
        {"missions due today 18:00 before the reward (20:00)", Local(1, 18).AddDays(-1), Local(1, 20).AddDays(-1),
         true, "missions", Local(1, 18)},
        {"missions due after the reward", Local(1, 21).AddDays(-1), Local(1, 20).AddDays(-1), true, "daily",
         Local(1, 20)},
        {"missions earlier but past, reward ahead", Local(1, 9).AddDays(-1), Local(1, 20).AddDays(-1), true, "daily",
         Local(1, 20)},
        {"both past", past, past, true, "", past},
        {"switched off", Local(1, 18).AddDays(-1), Local(1, 20).AddDays(-1), false, "", past},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (engine_) engine_->SetPaused(false);  // the application's pause state outlives the engine
        StopEngine();
        // Has to follow StopEngine(), since stopping schedules a plan of its own that would
        // otherwise still be there for the next row.
        NotificationCenter::Main().ResetForTests();
        // The hook sets the switch on the controller that PlanAfterPause() is about to create, in
        // time for the pause that reads it.
        afterBuild = [&r] { GameController::Instance()->UseShortTermNotifications = r.useShortTerm; };
        const auto& plan = PlanAfterPause(r.missionsStart, r.rewardStart);
        GameController& game = *GameController::Instance();
        // An empty expected text means that only the ten everyday reminders are planned, so there
        // is no last entry to look at.
        if (!*r.expected) {
            EXPECT_EQ(plan.size(), 10u);
            continue;
        }
        ASSERT_EQ(plan.size(), 11u);
        // The short-term reminder is scheduled after the ten everyday ones, so it sits at the back
        // of the list. It fires once, at the moment the cycle is due.
        const LocalNotification& last = plan.back();
        EXPECT_EQ(Text(last), std::string(r.expected) == "missions" ? game._notifNewMissions : game._notifDaily);
        EXPECT_EQ(last.fireTime, r.at);
        EXPECT_FALSE(last.repeatInterval.has_value());
    }
}

TEST_F(ReminderPlanTest, PausingJustBeforeMidnightStartsTomorrow) {
    // Replaces the 11:00 from SetUp(), before the game starts. Ten minutes before midnight both of
    // the day's windows are over.
    SetLocalNow(Local(1, 23, 50));
    const auto& plan = PlanAfterPause(Local(1, 0).AddDays(-5), Local(1, 0).AddDays(-5));
    ASSERT_EQ(plan.size(), 10u);
    EXPECT_TRUE(OnDay(plan, Local(1, 0)).empty()) << "nothing later today";
    EXPECT_EQ(OnDay(plan, Local(2, 0)).size(), 2u);
    // The plan still covers 2 to 6 June, the same days as for a pause at 11:00, so the late hour
    // does not shift it.
    EXPECT_EQ(OnDay(plan, Local(6, 0)).size(), 2u);
}

TEST_F(ReminderPlanTest, EachPauseAndResumeRebuildsThePlanAndTheFileHoldsIt) {
    const auto& plan = PlanAfterPause(Local(1, 18).AddDays(-1), Local(1, 20).AddDays(-1));
    ASSERT_EQ(plan.size(), 11u);
    // Resuming rebuilds the plan just as pausing does. If the old entries were not cancelled
    // first, the list would now hold 22.
    engine_->SetPaused(false);
    EXPECT_EQ(plan.size(), 11u) << "cancelled and scheduled again, not added to";
    std::optional<std::string> file =
        engine::FileUtil::ReadAll(engine::Application::persistentDataPath() + "/" + NotificationCenter::kScheduleFile);
    ASSERT_TRUE(file.has_value());
    Json doc = Json::parse(*file);
    ASSERT_TRUE(doc.is_array());
    EXPECT_EQ(doc.size(), 11u);
    EXPECT_EQ(doc[0]["channel"], "channel_id");
    EXPECT_EQ(doc[0]["smallIcon"], "icon_small");
    // The file keeps the scheduling order: entry 0 belongs to the first day and does not repeat,
    // entry 9 is the last of the fifth day's pair and repeats every 24 hours, and entry 10 is the
    // short-term reminder.
    EXPECT_TRUE(doc[0]["repeatHours"].is_null());
    EXPECT_EQ(doc[9]["repeatHours"], 24.0);
    const auto& channels = NotificationCenter::Main().channels();
    // The plan has been built more than once by now, yet there is still a single channel, so
    // registering it again must not add a second one.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].title, "Default Channel");
    EXPECT_EQ(channels[0].description, "Game Notifications");
    EXPECT_EQ(channels[0].importance, 4);
}

TEST_F(ReminderPlanTest, AfterASessionTheScheduleFileHoldsThePlan) {
    StartedGame();
    Frames(10);
    EXPECT_TRUE(NotificationCenter::Main().scheduled().empty()) << "nothing while playing";
    StopEngine();  // quitting, as closing the window does
    std::optional<std::string> file =
        engine::FileUtil::ReadAll(engine::Application::persistentDataPath() + "/" + NotificationCenter::kScheduleFile);
    ASSERT_TRUE(file.has_value());
    Json doc = Json::parse(*file);
    ASSERT_TRUE(doc.is_array());
    // At least ten, not an exact number, because a short-term reminder may be added depending on
    // the cycles in the save.
    EXPECT_GE(doc.size(), 10u);
}

TEST_F(ReminderPlanTest, AfterTheTestCommandPausesLeaveTheScheduleAlone) {
    StartedGame();
    ASSERT_EQ(engine::DebugConsole::Main().Execute("TestNotification 2"), engine::ConsoleStatus::Ok);
    const auto& plan = NotificationCenter::Main().scheduled();
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].title, "Test");
    EXPECT_EQ(plan[0].body, "Test");
    // The argument is a delay in minutes: the clock stands at 11:00, so the reminder is due at
    // 11:02.
    EXPECT_EQ(plan[0].fireTime, Local(1, 11, 2));
    engine_->SetPaused(true);
    engine_->SetPaused(false);
    // Neither the pause nor the resume cancels the test reminder or adds the usual plan, so it can
    // be waited for with the game in the background.
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].title, "Test");
    EXPECT_EQ(engine::DebugConsole::Main().Execute("CleanOldNotifications"), engine::ConsoleStatus::Ok);
    EXPECT_TRUE(plan.empty());
    EXPECT_EQ(engine::DebugConsole::Main().Execute("RegisterForNotif"), engine::ConsoleStatus::Ok);
}

TEST_F(ReminderPlanTest, AnEmptyTitleBecomesTheProductName) {
    StartedGame();
    // The text is split at the bar into title and body. Here nothing stands before the bar, so the
    // product name fills in as the title; the second call has a title and keeps it.
    NotificationManager::ScheduleNotification("|Body", Local(2, 9), false);
    NotificationManager::ScheduleNotification("Test|Test", Local(2, 9), false);
    const auto& plan = NotificationCenter::Main().scheduled();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].title, engine::Application::productName());
    EXPECT_EQ(plan[0].body, "Body");
    EXPECT_EQ(plan[1].title, "Test");
    EXPECT_EQ(plan[1].color, GameManagerBase::Instance()->AndroidNotifsColor);
}

}  // namespace
}  // namespace Nivra::testing
