#pragma once
// The device wall clock: current UTC time and the local zone's offset from UTC.
// By default it reads the system clock and the system's time zone (DST aware,
// through the C library); tests replace both with SetForTests.
// Not thread safe: install test clocks before other threads read the clock.
#include <cstdint>
#include <functional>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class WallClock {
public:
    using UtcTicksFn = std::function<int64_t()>;
    using OffsetTicksFn = std::function<int64_t(int64_t utcTicks)>;

    // Kind Utc.
    static DateTime UtcNow();
    // Offset of local time from UTC at the given instant (its kind is ignored):
    // local = utc + offset.
    static TimeSpan LocalOffset(DateTime utc);

    // Either function may be empty to keep the system's source for that part.
    static void SetForTests(UtcTicksFn utcTicks, OffsetTicksFn offsetTicks);
    // Convenience: a frozen clock at `utc` in a zone with a constant offset.
    static void SetFixedForTests(DateTime utc, TimeSpan offset);
    // Back to the system clock and zone.
    static void Reset();
};

}  // namespace engine
