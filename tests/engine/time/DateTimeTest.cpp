/*
 * Pins down the tick arithmetic, calendar rules, text form and clock handling of TimeSpan and
 * DateTime. A tick is 100 ns, and both types work on a 64-bit count of them. Values out of range
 * are expected to give a clamped or fallback result plus a logged error, which LogCapture counts.
 * The clock and the zone offset are process-wide, so the tests that replace them share a fixture
 * that resets them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"

using namespace engine;

namespace {

// Restores the system wall clock after each test that installs a fake one.
class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::Reset(); }
};

}  // namespace

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    // 1 day, 2 h, 3 min and 4 s are 86400 + 7200 + 180 + 4 = 93784 s; with 5 ms that is 93784.005
    // s, times 10,000,000 ticks a second.
    EXPECT_EQ(s.Ticks(), 937'840'050'000LL);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    // Components carry the sign of the whole span.
    TimeSpan n = -TimeSpan(0, 1, 30, 0);
    // Minus 90 minutes splits towards zero into -1 h and -30 min, not into -2 h and +30 min.
    EXPECT_EQ(n.Hours(), -1);
    EXPECT_EQ(n.Minutes(), -30);
    EXPECT_DOUBLE_EQ(n.TotalMinutes(), -90.0);
    EXPECT_EQ(n.Duration(), TimeSpan(0, 1, 30, 0));
    EXPECT_EQ(TimeSpan(0, 25, 0, 0).Days(), 1);  // parts may overflow their unit
}

TEST(TimeSpan, FromDoublesRoundToTicksAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // A millisecond has 10,000 ticks, so this is 0.4 of a tick and rounds to 0; the next line is
    // 0.6 of a tick and rounds to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(-2).Ticks(), -2 * TimeSpan::TicksPerMinute);
    LogCapture cap;
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    // The magnitude of the minimum is one tick more than the maximum can hold, so plain negation
    // would overflow; the result saturates instead.
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    // One error for each of the five checks since the capture began: two infinite-like day counts,
    // the NaN, the sum and the duration.
    EXPECT_EQ(cap.Count(LogLevel::Error), 5u);
}

TEST(TimeSpan, ToString) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    // The fraction has seven digits, one per power of ten down to a tick, and is left out when it
    // is zero, as in the lines around this one.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ((-TimeSpan(0, 0, 1, 5)).ToString(), "-00:01:05");
    // The digits spell out 2^63 ticks, which does not fit a signed 64-bit value, so the formatter
    // cannot simply negate the count and print it.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(DateTime, KnownTicks) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000LL);
    // The last millisecond of the range begins 9,999 ticks before the final tick, since the final
    // tick itself is part of that millisecond.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, ComponentsRoundTripAcrossTheCalendar) {
    // Every day boundary class: ends of months, leap days, century rules.
    struct Case { int y, m, d, dow, doy; };
    // The last two columns are the weekday, with Sunday as 0, and the day of the year counted from
    // 1. The century rule shows at day 60: it is 1 March in 1900, which has no leap day, but 29
    // February in 2000.
    const Case cases[] = {
        {1, 1, 1, 1, 1},         {1, 12, 31, 1, 365},     {4, 2, 29, 0, 60},
        {100, 3, 1, 1, 60},      {400, 12, 31, 0, 366},   {1900, 2, 28, 3, 59},
        {1900, 3, 1, 4, 60},     {2000, 2, 29, 2, 60},    {2000, 12, 31, 0, 366},
        {2024, 2, 29, 4, 60},    {2026, 12, 30, 3, 364},  {9999, 12, 31, 5, 365},
    };
    for (const Case& c : cases) {
        DateTime dt(c.y, c.m, c.d, 13, 14, 15, 16);
        SCOPED_TRACE(dt.ToString());
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.m);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), 13);
        EXPECT_EQ(dt.Minute(), 14);
        EXPECT_EQ(dt.Second(), 15);
        EXPECT_EQ(dt.Millisecond(), 16);
        EXPECT_EQ(static_cast<int>(dt.DayOfWeek()), c.dow);
        EXPECT_EQ(dt.DayOfYear(), c.doy);
        EXPECT_EQ(dt.Date(), DateTime(c.y, c.m, c.d));
        EXPECT_EQ(dt.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    // Walk the whole range in steps that hit every day-of-cycle class.
    for (int64_t day = 0; day < 3'652'059; day += 997) {
        // 3,652,059 is the number of days from 0001-01-01 to 9999-12-31, so the day index stays
        // inside the valid range.
        DateTime dt(day * TimeSpan::TicksPerDay);
        // ASSERT ends the test at the first mismatch, so a broken calendar rule does not print
        // thousands of failures.
        ASSERT_EQ(DateTime(dt.Year(), dt.Month(), dt.Day()).Ticks(), dt.Ticks()) << dt.ToString();
        // DayOfYear starts at 1, so 1 January needs an offset of 0 days.
        ASSERT_EQ(DateTime(dt.Year(), 1, 1).AddDays(dt.DayOfYear() - 1), dt) << dt.ToString();
    }
}

TEST(DateTime, InvalidDatesAreLoggedAndGiveMinimum) {
    LogCapture cap;
    // Each row breaks one field: 29 February in a common year, month 13, year 0, year 10000, 31
    // April, hour 24, minute 60 and second -1.
    const int bad[][6] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0},
                          {10000, 1, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                          {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
    for (const auto& b : bad) {
        EXPECT_FALSE(DateTime::TryCreate(b[0], b[1], b[2], b[3], b[4], b[5]).has_value());
        DateTime dt(b[0], b[1], b[2], b[3], b[4], b[5], DateTimeKind::Utc);
        EXPECT_EQ(dt, DateTime::MinValue());
        // The fallback value still carries the kind that was asked for.
        EXPECT_EQ(dt.Kind(), DateTimeKind::Utc);
    }
    // Both TryCreate and the constructor saw each row, yet the count is one per row: TryCreate
    // reports failure through its empty result and must not log.
    EXPECT_EQ(cap.Count(LogLevel::Error), std::size(bad));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
}

TEST(DateTime, Arithmetic) {
    DateTime a(2024, 3, 30, 22, 0, 0, DateTimeKind::Local);
    // Hours are added as plain ticks, so 22:00 plus 5 h rolls over midnight to 03:00 on the 31st,
    // with no zone rule applied to the Local kind.
    DateTime b = a.AddHours(5);
    EXPECT_EQ(b, DateTime(2024, 3, 31, 3, 0, 0));
    EXPECT_EQ(b.Kind(), DateTimeKind::Local);  // arithmetic keeps the kind
    EXPECT_EQ(b - a, TimeSpan(0, 5, 0, 0));
    EXPECT_EQ(a - b, -TimeSpan(0, 5, 0, 0));
    EXPECT_EQ(a + TimeSpan::FromDays(2), DateTime(2024, 4, 1, 22, 0, 0));
    // 30 days back from 30 March lands on 29 February, because 2024 is a leap year.
    EXPECT_EQ(a - TimeSpan::FromDays(30), DateTime(2024, 2, 29, 22, 0, 0));
    EXPECT_EQ(a.AddSeconds(0.5).Millisecond(), 500);
    EXPECT_EQ(a.AddMinutes(-1).Minute(), 59);
    EXPECT_EQ(a.AddTicks(1).Ticks(), a.Ticks() + 1);
    EXPECT_EQ((DateTime(2000, 1, 1) - DateTime(1999, 1, 1)).TotalDays(), 365.0);
    EXPECT_EQ((DateTime(2001, 1, 1) - DateTime(2000, 1, 1)).TotalDays(), 366.0);
    EXPECT_LT(a, b);
    // Equality compares ticks and ignores the kind. That is why tests that care about the kind
    // check it on a line of its own.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
}

TEST(DateTime, CalendarMonthsClampTheDay) {
    struct Case { DateTime from; int months; DateTime expected; };
    // The day is cut to the length of the target month, and the time of day is kept. Month counts
    // carry across years in both directions: January 2024 minus 13 months is December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 11, 15, 8, 30, 0), 2, DateTime(2025, 1, 15, 8, 30, 0)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), 0, DateTime(2024, 1, 15)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString();
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST(DateTime, OutOfRangeClampsAndLogs) {
    LogCapture cap;
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // Subtracting the most negative span means adding 2^63 ticks, which overflows a signed 64-bit
    // count, so this must be caught before the arithmetic wraps.
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddMonths(1'000'000), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddMonths(-1'000'000), DateTime::MinValue());
    // This would be year 0, one below the first valid year.
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(-2024), DateTime::MinValue());
    // 2^30 years come to about 12.9 billion months, too many for a 32-bit int, so a careless
    // conversion to months would wrap.
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(1 << 30), DateTime::MaxValue());
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
    // One error for each of the eight checks above. The last check below stays within range, at
    // year 1 + 9998 = 9999.
    EXPECT_EQ(cap.Count(LogLevel::Error), 8u);
    EXPECT_EQ(DateTime(1, 1, 1).AddYears(9998), DateTime(9999, 1, 1));
}

TEST_F(WallClockTest, InjectedClockDrivesNowAndToday) {
    // With a +2 h offset, 23:30 UTC on the 30th is 01:30 local on the 31st, so Today must come
    // from the local date and not the UTC one.
    WallClock::SetFixedForTests(DateTime(2026, 12, 30, 23, 30, 0, DateTimeKind::Utc), TimeSpan(0, 2, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 30, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 31, 1, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 31));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    int64_t ticks = DateTime(2030, 1, 1).Ticks();
    // The lambda holds a reference to ticks, so changing the variable moves the clock. It must not
    // be read after this test returns; the TearDown reset drops it.
    WallClock::SetForTests([&] { return ticks; }, nullptr);
    EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
    // 2030 has 365 days, so 366 days on is 2 January 2031.
    ticks += TimeSpan::TicksPerDay * 366;
    EXPECT_EQ(DateTime::UtcNow().Year(), 2031);
}

TEST_F(WallClockTest, KindConversions) {
    WallClock::SetFixedForTests(DateTime(2026, 1, 1, DateTimeKind::Utc), -TimeSpan(0, 5, 0, 0));
    DateTime utc(2026, 6, 1, 3, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    // 03:00 UTC less 5 h is 22:00 on the day before, which is also the end of the previous month.
    EXPECT_EQ(local, DateTime(2026, 5, 31, 22, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(), local);                 // already local
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);                 // already UTC
    DateTime plain(2026, 6, 1, 3, 0, 0);
    EXPECT_EQ(plain.ToLocalTime(), local);                 // unspecified read as UTC
    // Read as local time at -5 h, 03:00 becomes 08:00 UTC. The same unspecified value thus shifts
    // in opposite directions depending on the conversion called.
    EXPECT_EQ(plain.ToUniversalTime(), DateTime(2026, 6, 1, 8, 0, 0));  // ... and as local
    EXPECT_EQ(DateTime::SpecifyKind(plain, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::SpecifyKind(plain, DateTimeKind::Utc), plain);
}

TEST_F(WallClockTest, ConversionsFollowDaylightSavingChanges) {
    // A zone at +1h that moves to +2h at 2026-03-29 01:00 UTC.
    const int64_t change = DateTime(2026, 3, 29, 1, 0, 0).Ticks();
    // The offset function gets UTC ticks and returns the offset in ticks, which switches exactly
    // at the change.
    WallClock::SetForTests(nullptr, [change](int64_t utc) {
        return (utc >= change ? 2 : 1) * TimeSpan::TicksPerHour;
    });
    DateTime before(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc);
    DateTime after(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc);
    // 00:30 plus 1 h is 01:30, while an hour later 01:30 plus 2 h is 03:30: local times from 02:00
    // to 03:00 do not occur that day.
    EXPECT_EQ(before.ToLocalTime(), DateTime(2026, 3, 29, 1, 30, 0));
    EXPECT_EQ(after.ToLocalTime(), DateTime(2026, 3, 29, 3, 30, 0));
    // Local wall times on either side convert back with their own offset.
    EXPECT_EQ(before.ToLocalTime().ToUniversalTime(), before);
    // Going back needs the offset of a UTC time not yet known. Looking it up with local ticks as
    // if they were UTC would fail for the earlier value: 01:30 is past the change, so 2 h would be
    // taken off and give 23:30 the day before.
    EXPECT_EQ(after.ToLocalTime().ToUniversalTime(), after);
    EXPECT_EQ(DateTime(2026, 3, 29, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 3, 29, 10, 0, 0));
}

TEST_F(WallClockTest, SystemZoneIsReadWithDaylightSaving) {
    // A POSIX zone rule needs no zone database: +1h in winter, +2h from the
    // last Sunday of March to the last Sunday of October.
    const char* old = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer be valid once setenv runs; afterwards
    // the pointer serves just to tell unset from empty.
    std::string saved = old ? old : "";
    // POSIX counts offsets west of UTC as positive, so -1 means one hour ahead. The March switch
    // is at the default 02:00 local standard time, which is 01:00 UTC.
    setenv("TZ", "XET-1XEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the changed TZ.
    tzset();
    WallClock::Reset();
    EXPECT_EQ(WallClock::LocalOffset(DateTime(2026, 1, 15, DateTimeKind::Utc)), TimeSpan(0, 1, 0, 0));
    EXPECT_EQ(WallClock::LocalOffset(DateTime(2026, 7, 15, DateTimeKind::Utc)), TimeSpan(0, 2, 0, 0));
    // 29 March 2026 is the last Sunday of the month; this second and the next one straddle the
    // switch.
    EXPECT_EQ(WallClock::LocalOffset(DateTime(2026, 3, 29, 0, 59, 59, DateTimeKind::Utc)), TimeSpan(0, 1, 0, 0));
    EXPECT_EQ(WallClock::LocalOffset(DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc)), TimeSpan(0, 2, 0, 0));
    // Before 1970 too (negative seconds since the epoch).
    EXPECT_EQ(DateTime(1960, 1, 1, DateTimeKind::Utc).AddMilliseconds(500).ToLocalTime().Hour(), 1);
    // The environment is shared by later tests in the process. An ASSERT above would return early
    // and skip this restore.
    if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST_F(WallClockTest, SystemClockIsCloseToTheCLibrary) {
    WallClock::Reset();
    int64_t now = (DateTime::UtcNow() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::TicksPerSecond;
    // The two clocks are read one after the other and both are cut to whole seconds, so the
    // tolerance allows for a second turning over in between.
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)), 2.0);
}
