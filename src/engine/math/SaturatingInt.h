#pragma once
// 32-bit counters that stop at their limits instead of overflowing (counts
// read from saves and tuning can sit at the very edge of the range).
#include <cstdint>
#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (b > 0 && sum < a) return std::numeric_limits<int>::max();  // b itself near the 64-bit edge
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int SaturatingSub(int a, int64_t b) {
    return b == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int>::max() : SaturatingAdd(a, -b);
}

}  // namespace engine
