/*
 * Converts between calendar fields and one tick count, and does date arithmetic on that count.
 * TryCreate checks fields and packs them through DaysFromCivil; YearMonthDay unpacks them for the
 * date getters, AddMonths and ToString. The private Raw constructor skips the range check, so code
 * that uses it must first make sure the ticks are in range. Conversions between clocks take their
 * offset from WallClock.
 */
#include "engine/time/DateTime.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace {

// Days before each month in a common year.
constexpr int kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int kMaxYear = 9999;

// Whole days since 0001-01-01, which is day 0. The fields must already be valid, since month
// indexes the table directly. For 2000-03-01 the 1999 full years give 729635 + 499 - 19 + 4 =
// 730119; March adds 59 and the leap day 1, making 730179.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBefore[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

int64_t Clamp(int64_t ticks, const char* what) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        Log::Error(std::string("DateTime: ") + what + " out of range, clamping");
        return ticks < DateTime::MinTicks ? DateTime::MinTicks : DateTime::MaxTicks;
    }
    return ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks, "ticks")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    auto made = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!made) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "DateTime: invalid date %d-%d-%d %d:%d:%d.%d, using the minimum value",
                      year, month, day, hour, minute, second, millisecond);
        Log::Error(buf);
        return;
    }
    ticks_ = made->ticks_;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    // The checks above bound this sum: 9999-12-31 23:59:59.999 is 9999 ticks below MaxTicks, so
    // Raw may skip the clamp.
    int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind, Raw{});
}

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

DateTime DateTime::Now() { return WallClock::UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > kMaxYear || month < 1 || month > 12) return 0;
    // The table's 13th entry makes the difference work for December too: 365 - 334 = 31.
    int days = kDaysBefore[month] - kDaysBefore[month - 1];
    return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

// Peels off 400, 100, 4 and 1 year cycles, then finds the month. Day 730484 (2000-12-31) gives
// n400 = 4 with 146096 left, n100 = 4 cut to 3 with 36524 left, n4 = 24 with 1460 left, and n1 = 4
// cut to 3 with 365 left: 1600 + 300 + 96 + 3 + 1 = 2000. Without the cuts that day would fall in
// the next year.
void DateTime::YearMonthDay(int& year, int& month, int& day) const {
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    int64_t n400 = n / kDaysPer400Years;
    n -= n400 * kDaysPer400Years;
    int64_t n100 = n / kDaysPer100Years;
    if (n100 == 4) n100 = 3;  // last day of a 400-year cycle
    n -= n100 * kDaysPer100Years;
    int64_t n4 = n / kDaysPer4Years;
    n -= n4 * kDaysPer4Years;
    int64_t n1 = n / 365;
    if (n1 == 4) n1 = 3;  // last day of a leap 4-year cycle
    n -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    bool leap = IsLeapYear(year);
    int m = 1;
    while (m < 12) {
        // kDaysBefore[m] is the start of month m + 1, so the leap day counts from m = 2 here but
        // from m = 3 in start below. Day 59 of a leap year stops at m = 2, as 59 < 60, and becomes
        // 59 - 31 + 1 = 29 February.
        int before = kDaysBefore[m] + (leap && m >= 2 ? 1 : 0);
        if (n < before) break;
        ++m;
    }
    int start = kDaysBefore[m - 1] + (leap && m > 2 ? 1 : 0);
    month = m;
    day = static_cast<int>(n - start + 1);
}

int DateTime::Year() const { int y, m, d; YearMonthDay(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; YearMonthDay(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; YearMonthDay(y, m, d); return d; }

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    YearMonthDay(y, m, d);
    return kDaysBefore[m - 1] + (m > 2 && IsLeapYear(y) ? 1 : 0) + d;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // ticks_ is within [0, MaxTicks], so these bounds cannot overflow.
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) {
        Log::Error("DateTime: result out of range, clamping");
        // From a value in range, a positive step can only leave at the top and a negative one at
        // the bottom, so the sign picks the limit.
        return DateTime(ticks > 0 ? MaxTicks : MinTicks, kind_, Raw{});
    }
    return DateTime(ticks_ + ticks, kind_, Raw{});
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // Negating INT64_MIN would overflow. INT64_MAX is past MaxTicks as well, so AddTicks clamps to
    // the same end.
    if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    YearMonthDay(y, m, d);
    // Whole range is under 120000 months; anything beyond cannot land in range.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    // January of year 1 is total 12. 2024-01-31 plus 1 month gives 24289: year 2024, remainder 1,
    // so February, and the day is cut to 29. A negative total yields an unusable newMonth, so the
    // range check has to precede its use.
    int64_t newYear = total / 12;
    int newMonth = static_cast<int>(total % 12) + 1;
    if (total < 12 || newYear > kMaxYear) {
        Log::Error("DateTime: AddMonths out of range, clamping");
        return DateTime(total < 12 ? MinTicks : MaxTicks, kind_, Raw{});
    }
    int maxDay = DaysInMonth(static_cast<int>(newYear), newMonth);
    if (d > maxDay) d = maxDay;
    int64_t ticks = DaysFromCivil(static_cast<int>(newYear), newMonth, d) * TimeSpan::TicksPerDay +
                    ticks_ % TimeSpan::TicksPerDay;
    return DateTime(ticks, kind_, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    if (years > kMaxYear || years < -kMaxYear) {
        Log::Error("DateTime: AddYears out of range, clamping");
        return DateTime(years < 0 ? MinTicks : MaxTicks, kind_, Raw{});
    }
    // The bound above keeps years * 12 within int. 29 February becomes 28 February in a common
    // year through the day cut in AddMonths.
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    DateTime utc(ticks_, DateTimeKind::Utc, Raw{});
    return SpecifyKind(utc.Add(WallClock::LocalOffset(utc)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the UTC instant we are looking for: guess with the
    // local ticks, then correct once with the offset at the guessed instant.
    // This settles for every wall time except the skipped or repeated hour of
    // a DST change, where one of the two readings is taken.
    DateTime local(ticks_, DateTimeKind::Utc, Raw{});
    DateTime guess = local.Subtract(WallClock::LocalOffset(local));
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Wall time 01:30 first reads +2 and
    // guesses 23:30 the day before; the offset there is +1, which gives the correct 00:30.
    DateTime utc = local.Subtract(WallClock::LocalOffset(guess));
    return SpecifyKind(utc, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    int y, m, d;
    YearMonthDay(y, m, d);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    // Seven digits match the tick unit: 1 ms is 10000 ticks and prints as .0010000.
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%07lld", static_cast<long long>(fraction));
    return buf;
}

}  // namespace engine
