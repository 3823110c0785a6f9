#pragma once
// Memoised powers of doubles as HugeNumbers, shared process-wide (main thread
// only, like the rest of the game). The cache only grows until ClearCache.
#include <cstdint>
#include <unordered_map>

#include "frame/HugeNumber.h"

namespace Nivra {

struct PowData {
    double val = 0.0;
    int32_t power = 0;
    bool operator==(const PowData& o) const { return val == o.val && power == o.power; }
};

struct PowDataHash {
    size_t operator()(const PowData& d) const;
};

class HugePowerCache {
public:
    // val^power: 1 for power <= 0; else val multiplied in `power` times from 1,
    // reduced at each step, then cached. Powers above kMaxStepwisePower are built
    // by squaring instead, so a script cannot stall the frame with 2^31 steps
    // (the last digits may then differ from the step-by-step product).
    static HugeNumber Power(double val, int32_t power);
    // Sum of val^i for i = from .. to (both included), each term the previous
    // one times val; zero when from > to. Stops early once the terms are zero.
    static HugeNumber Integral(double val, int32_t from, int32_t to);
    static void ClearCache();
    static size_t CacheSize();

    // Step-by-step products up to here take well under a millisecond.
    static constexpr int32_t kMaxStepwisePower = 1 << 16;

private:
    static std::unordered_map<PowData, HugeNumber, PowDataHash>& Cache();
};

}  // namespace Nivra
