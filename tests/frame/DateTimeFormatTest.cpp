// The save's date-time text: fraction digits, kinds and offsets, read back in
// the zone the device is in at reading time.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/SaveDateTimeFormat.h"
#include "SaveTestSupport.h"

namespace Nivra::testing {
namespace {

// Ticks are 100 ns wide, so one second is 10,000,000 of them. The round-trip test uses this for a
// value only seven seconds after the calendar starts.
constexpr int64_t kSecond = TimeSpan::TicksPerSecond;

struct Zone {
    const char* name;
    TimeSpan offset;
};

// The two zones lie on either side of UTC, and the second has a half-hour part, so a sign slip or
// dropped offset minutes shows up. Both parts of -05:30 carry the minus sign, because the parts
// are added: -5 h and +30 min would make -04:30.
const Zone kPlusTwo{"UTC+02:00", TimeSpan(2, 0, 0)};
const Zone kMinusFiveThirty{"UTC-05:30", TimeSpan(-5, -30, 0)};

// The ticks are taken as the wall time of the given kind; nothing is converted. A Local value
// therefore has the same ticks in both zones and stands for different instants.
DateTime At(int64_t ticks, DateTimeKind kind) { return DateTime(ticks, kind); }

struct FormatCase {
    DateTime value;
    const char* inPlusTwo;
    const char* inMinusFiveThirty;
};

// Only Local values print a numeric offset, so only their two columns differ, and only in the
// suffix. The fraction drops trailing zeros: 1,200,000 ticks are 0.1200000 s and print as .12,
// while 100 ticks are 10 microseconds and print as .00001. A whole second prints no dot.
TEST(SaveDateTimeFormat, FormatTableInTwoZones) {
    const int64_t base = DateTime(2024, 3, 5, 7, 8, 9).Ticks();
    const FormatCase cases[] = {
        {At(base, DateTimeKind::Utc), "2024-03-05T07:08:09Z", "2024-03-05T07:08:09Z"},
        {At(base + 1'234'567, DateTimeKind::Utc), "2024-03-05T07:08:09.1234567Z", "2024-03-05T07:08:09.1234567Z"},
        {At(base + 1'200'000, DateTimeKind::Utc), "2024-03-05T07:08:09.12Z", "2024-03-05T07:08:09.12Z"},
        {At(base + 1, DateTimeKind::Utc), "2024-03-05T07:08:09.0000001Z", "2024-03-05T07:08:09.0000001Z"},
        {At(base + 5'000'000, DateTimeKind::Unspecified), "2024-03-05T07:08:09.5", "2024-03-05T07:08:09.5"},
        {DateTime::MinValue(), "0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {At(base, DateTimeKind::Local), "2024-03-05T07:08:09+02:00", "2024-03-05T07:08:09-05:30"},
        {At(base + 100, DateTimeKind::Local), "2024-03-05T07:08:09.00001+02:00", "2024-03-05T07:08:09.00001-05:30"},
        {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Local), "2024-02-29T23:59:59+02:00",
         "2024-02-29T23:59:59-05:30"},
    };
    for (int z = 0; z < 2; ++z) {
        const Zone& zone = z == 0 ? kPlusTwo : kMinusFiveThirty;
        // The zone has to be in place before Format runs, because a Local value holds no offset of
        // its own and takes it from the device clock.
        ClockGuard clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), zone.offset);
        for (const FormatCase& c : cases) {
            const char* expected = z == 0 ? c.inPlusTwo : c.inMinusFiveThirty;
            SCOPED_TRACE(std::string(zone.name) + " " + expected);
            EXPECT_EQ(SaveDateTimeFormat::Format(c.value), expected);
        }
    }
}

struct ParseCase {
    const char* text;
    DateTime inPlusTwo;
    DateTime inMinusFiveThirty;
};

// Z gives Utc and a missing suffix gives Unspecified, both with unchanged ticks in either zone. A
// numeric offset, even +00:00, gives Local and is converted through UTC: 12:00-05:30 is 17:30 UTC,
// which reads 19:30 at +02:00 and 12:00 at -05:30.
TEST(SaveDateTimeFormat, ParseTableInTwoZonesRestoresKindAndConvertsOffsets) {
    const int64_t noon = DateTime(2024, 7, 1, 12, 0, 0).Ticks();
    const int64_t hour = TimeSpan::TicksPerHour;
    const int64_t minute = TimeSpan::TicksPerMinute;
    const ParseCase cases[] = {
        {"2024-07-01T12:00:00Z", At(noon, DateTimeKind::Utc), At(noon, DateTimeKind::Utc)},
        {"2024-07-01T12:00:00", At(noon, DateTimeKind::Unspecified), At(noon, DateTimeKind::Unspecified)},
        {"2024-07-01T12:00:00.1234567Z", At(noon + 1'234'567, DateTimeKind::Utc),
         At(noon + 1'234'567, DateTimeKind::Utc)},
        {"2024-07-01T12:00:00.5", At(noon + 5'000'000, DateTimeKind::Unspecified),
         At(noon + 5'000'000, DateTimeKind::Unspecified)},
        // Digits past the seventh are below one tick and are cut.
        {"2024-07-01T12:00:00.123456789Z", At(noon + 1'234'567, DateTimeKind::Utc),
         At(noon + 1'234'567, DateTimeKind::Utc)},
        // Written in the same zone: the same wall time, local.
        {"2024-07-01T12:00:00+02:00", At(noon, DateTimeKind::Local),
         At(noon - 2 * hour - 5 * hour - 30 * minute, DateTimeKind::Local)},
        {"2024-07-01T12:00:00-05:30", At(noon + 5 * hour + 30 * minute + 2 * hour, DateTimeKind::Local),
         At(noon, DateTimeKind::Local)},
        {"2024-07-01T12:00:00+00:00", At(noon + 2 * hour, DateTimeKind::Local),
         At(noon - 5 * hour - 30 * minute, DateTimeKind::Local)},
        // Other offset spellings.
        {"2024-07-01T12:00:00+0200", At(noon, DateTimeKind::Local),
         At(noon - 7 * hour - 30 * minute, DateTimeKind::Local)},
        {"2024-07-01T12:00:00+02", At(noon, DateTimeKind::Local),
         At(noon - 7 * hour - 30 * minute, DateTimeKind::Local)},
        // Crossing midnight and a year end through the offset.
        {"2024-12-31T23:30:00-05:30", At(DateTime(2025, 1, 1, 7, 0, 0).Ticks(), DateTimeKind::Local),
         At(DateTime(2024, 12, 31, 23, 30, 0).Ticks(), DateTimeKind::Local)},
    };
    for (int z = 0; z < 2; ++z) {
        const Zone& zone = z == 0 ? kPlusTwo : kMinusFiveThirty;
        ClockGuard clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), zone.offset);
        for (const ParseCase& c : cases) {
            SCOPED_TRACE(std::string(zone.name) + " " + c.text);
            auto parsed = SaveDateTimeFormat::Parse(c.text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_TRUE(SameDate(*parsed, z == 0 ? c.inPlusTwo : c.inMinusFiveThirty));
        }
    }
}

// A refusal is an empty optional. The table covers wrong separators and widths, values outside the
// calendar (29 February 2023, hour 24, second 60, year 0), text left over at either end and
// incomplete offsets. The last entry puts a plus sign where a year digit belongs, which a general
// number parser could accept.
TEST(SaveDateTimeFormat, RefusesMalformedText) {
    ClockGuard clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), kPlusTwo.offset);
    const char* bad[] = {
        "",
        "abc",
        "2024-07-01",
        "2024-07-01 12:00:00",
        "2024-7-01T12:00:00",
        "2024-13-01T00:00:00",
        "2023-02-29T00:00:00",
        "2024-07-01T24:00:00",
        "2024-07-01T12:60:00",
        "2024-07-01T12:00:60",
        "0000-01-01T00:00:00",
        "2024-07-01T12:00:00.",
        "2024-07-01T12:00:00.12a",
        "2024-07-01T12:00:00Zjunk",
        "2024-07-01T12:00:00z",
        "2024-07-01T12:00:00 ",
        " 2024-07-01T12:00:00",
        "2024-07-01T12:00:00+2:00",
        "2024-07-01T12:00:00+02:0",
        "2024-07-01T12:00:00+02:60",
        "2024-07-01T12:00:00+19:00",
        "2024-07-01T12:00:00+",
        "2024-07-01T12:00:00+02:00:00",
        "+024-07-01T12:00:00",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SaveDateTimeFormat::Parse(text).has_value());
    }
}

// A zone with summer time: +01:00 in winter, +02:00 between the last Sundays
// of March and October (01:00 UTC each).
int64_t CentralEuropeOffset(int64_t utcTicks) {
    // The input is UTC, so each instant has exactly one answer; local time would be ambiguous in
    // the hour that repeats in autumn.
    DateTime utc(utcTicks, DateTimeKind::Utc);
    int y = utc.Year();
    // Starting at day 31 works because March and October both have 31 days; a shorter month would
    // need another start. In 2024 31 March is itself a Sunday, and from Thursday 31 October the
    // loop steps back four days to the 27th.
    auto lastSunday = [y](int month) {
        DateTime day(y, month, 31, 1, 0, 0, DateTimeKind::Utc);
        while (day.DayOfWeek() != engine::DayOfWeek::Sunday) day = day.AddDays(-1);
        return day.Ticks();
    };
    // The range is half open: the March switch instant already counts as summer and the October
    // one as winter.
    bool summer = utcTicks >= lastSunday(3) && utcTicks < lastSunday(10);
    return (summer ? 2 : 1) * TimeSpan::TicksPerHour;
}

TEST(SaveDateTimeFormat, LocalValuesRoundTripAcrossSummerTime) {
    engine::WallClock::SetForTests([] { return DateTime(2024, 6, 1, 12, 0, 0).Ticks(); }, CentralEuropeOffset);
    // The cases sit around the switches. On 31 March 01:59:59 is followed by 03:00:00, so both
    // sides of the gap are tested. On 27 October 04:00 lies past the repeated hour, so its offset
    // is unambiguous.
    struct Case {
        DateTime local;
        const char* text;
    } cases[] = {
        {DateTime(2024, 1, 15, 8, 30, 0, DateTimeKind::Local), "2024-01-15T08:30:00+01:00"},
        {DateTime(2024, 7, 15, 8, 30, 0, DateTimeKind::Local), "2024-07-15T08:30:00+02:00"},
        {DateTime(2024, 3, 31, 1, 59, 59, DateTimeKind::Local), "2024-03-31T01:59:59+01:00"},
        {DateTime(2024, 3, 31, 3, 0, 0, DateTimeKind::Local), "2024-03-31T03:00:00+02:00"},
        {DateTime(2024, 10, 27, 4, 0, 0, DateTimeKind::Local), "2024-10-27T04:00:00+01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The offset must belong to the formatted date and not to the present: the clock stands in
        // June, yet January has to print +01:00.
        EXPECT_EQ(SaveDateTimeFormat::Format(c.local), c.text);
        auto back = SaveDateTimeFormat::Parse(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(SameDate(*back, c.local));
    }
    // The clock is shared by the whole process and was set directly here, without a ClockGuard, so
    // this call keeps the summer time zone out of later tests.
    engine::WallClock::Reset();
}

TEST(SaveDateTimeFormat, EveryKindRoundTripsTickExact) {
    ClockGuard clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), kMinusFiveThirty.offset);
    // These ticks stress the fraction and the calendar start: the last tick of a second on a leap
    // day, 10 ticks (.000001), and seven seconds after the minimum. The last one needs a zone west
    // of UTC: as a Local value it becomes 05:30:07 UTC, whereas an eastern zone would push it
    // below the minimum, where parsing clamps.
    const int64_t ticks[] = {DateTime(2000, 1, 1).Ticks(), DateTime(2024, 2, 29, 13, 14, 15).Ticks() + 9'999'999,
                             DateTime(1999, 12, 31, 23, 59, 59).Ticks() + 10, 7 * kSecond};
    for (int64_t t : ticks) {
        for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
            DateTime value(t, kind);
            std::string text = SaveDateTimeFormat::Format(value);
            SCOPED_TRACE(text);
            auto back = SaveDateTimeFormat::Parse(text);
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(SameDate(*back, value));
        }
    }
}

TEST(SaveDateTimeFormat, OffsetsPastTheCalendarEndsClampQuietly) {
    ClockGuard clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), kPlusTwo.offset);
    engine::LogCapture log;
    // Midnight at +05:00 is five hours before the first representable instant in UTC, so the clamp
    // acts before the local offset is added.
    auto low = SaveDateTimeFormat::Parse("0001-01-01T00:00:00+05:00");
    // In UTC this is almost five hours past the last tick. It clamps to the maximum, and adding
    // +02:00 has to clamp a second time.
    auto high = SaveDateTimeFormat::Parse("9999-12-31T23:59:59.9999999-05:00");
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->Kind(), DateTimeKind::Local);
    EXPECT_EQ(low->Ticks(), 2 * TimeSpan::TicksPerHour);  // UTC clamps to the minimum, then +02:00
    EXPECT_EQ(high->Ticks(), DateTime::MaxTicks);
    // Clamping counts as a normal result, so a save with such a date must not write error lines.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Nivra::testing
