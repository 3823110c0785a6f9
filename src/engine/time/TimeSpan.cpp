/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. The component
 * constructors, Add, Subtract and Negate compute in 128 bits and narrow through Saturated, while
 * the From functions scale a double and narrow through FromUnits. Both routes log and clamp a
 * result that does not fit, so it does not wrap around.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) {
        Log::Error(std::string("TimeSpan: NaN ") + what + ", using zero");
        return TimeSpan::Zero();
    }
    // Halves round away from zero: 0.00025 milliseconds is 2.5 ticks and gives 3. Infinity stays
    // infinite and is caught by the range tests, which must come before the cast because
    // converting an out-of-range double is undefined.
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (ticks >= 9223372036854775808.0) {
        Log::Error(std::string("TimeSpan: ") + what + " out of range, saturating");
        return TimeSpan::MaxValue();
    }
    // Strict, unlike the upper test, because -2^63 itself fits in 64 bits.
    if (ticks < -9223372036854775808.0) {
        Log::Error(std::string("TimeSpan: ") + what + " out of range, saturating");
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan Saturated(__int128 ticks) {
    if (ticks > INT64_MAX) {
        Log::Error("TimeSpan: overflow, saturating");
        return TimeSpan::MaxValue();
    }
    if (ticks < INT64_MIN) {
        Log::Error("TimeSpan: overflow, saturating");
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each part is widened before multiplying, since a large day count alone can exceed 64 bits.
    // Only the sum is range-checked, so parts may cancel: 1 hour and -30 minutes give 30 minutes.
    __int128 t = static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                 static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond +
                 static_cast<__int128>(milliseconds) * TicksPerMillisecond;
    ticks_ = Saturated(t).Ticks();
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay, "days"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour, "hours"); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute, "minutes"); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond, "seconds"); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond, "milliseconds"); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

// Negating MinValue gives 2^63, one more than MaxValue, so it clamps there.
TimeSpan TimeSpan::Negate() const { return Saturated(-static_cast<__int128>(ticks_)); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return Saturated(static_cast<__int128>(ticks_) + other.ticks_);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return Saturated(static_cast<__int128>(ticks_) - other.ticks_);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue prints correctly.
    bool negative = ticks_ < 0;
    uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    // For -1.5 seconds t is 15,000,000, which leaves 1 second and a fraction of 5,000,000 and
    // prints as -00:00:01.5000000.
    unsigned hours = static_cast<unsigned>(t / TicksPerHour % 24);
    unsigned minutes = static_cast<unsigned>(t / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(t / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);
    // The longest text, with a sign and eight digits of days, is 26 characters.
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

}  // namespace engine
