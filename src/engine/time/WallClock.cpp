/*
 * Answers the current UTC time and the local zone's offset, each through its own replaceable
 * source. Both queries test their source on every call and fall back to the system clock or the C
 * library while it is empty, so a replacement or a reset takes effect on the next call.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

WallClock::UtcTicksFn& UtcSource() {
    static WallClock::UtcTicksFn fn;
    return fn;
}

WallClock::OffsetTicksFn& OffsetSource() {
    static WallClock::OffsetTicksFn fn;
    return fn;
}

int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return DateTime::UnixEpochTicks + ticks;
}

int64_t SystemOffsetTicks(int64_t utcTicks) {
    // Seconds since the Unix epoch, floored so instants before 1970 land on the
    // right second; the C library knows the zone rules (and DST) for it.
    int64_t rel = utcTicks - DateTime::UnixEpochTicks;
    int64_t secs = rel / TimeSpan::TicksPerSecond;
    // Integer division truncates towards zero, so a negative remainder needs one step down: -1
    // tick gives 0 and then -1, the second that contains it.
    if (rel % TimeSpan::TicksPerSecond < 0) --secs;
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    // A failed conversion counts as offset zero, so local time then equals UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

}  // namespace

DateTime WallClock::UtcNow() {
    int64_t ticks = UtcSource() ? UtcSource()() : SystemUtcTicks();
    return DateTime(ticks, DateTimeKind::Utc);
}

TimeSpan WallClock::LocalOffset(DateTime utc) {
    int64_t ticks = OffsetSource() ? OffsetSource()(utc.Ticks()) : SystemOffsetTicks(utc.Ticks());
    return TimeSpan(ticks);
}

void WallClock::SetForTests(UtcTicksFn utcTicks, OffsetTicksFn offsetTicks) {
    UtcSource() = std::move(utcTicks);
    OffsetSource() = std::move(offsetTicks);
}

void WallClock::SetFixedForTests(DateTime utc, TimeSpan offset) {
    int64_t u = utc.Ticks();
    int64_t o = offset.Ticks();
    SetForTests([u] { return u; }, [o](int64_t) { return o; });
}

void WallClock::Reset() { SetForTests(nullptr, nullptr); }

}  // namespace engine
