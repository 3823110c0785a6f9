/*
 * Computes powers of a double and remembers them in one process-wide map keyed by base and
 * exponent. Integral takes its first term from that map and multiplies on from there without
 * storing the later terms.
 */
#include "frame/HugePowerCache.h"

#include <functional>

namespace Nivra {

size_t PowDataHash::operator()(const PowData& d) const {
    double v = d.val == 0.0 ? 0.0 : d.val;  // -0 and 0 are equal keys
    return std::hash<double>()(v) * 31u + std::hash<int32_t>()(d.power);
}

std::unordered_map<PowData, HugeNumber, PowDataHash>& HugePowerCache::Cache() {
    static std::unordered_map<PowData, HugeNumber, PowDataHash> cache;
    return cache;
}

HugeNumber HugePowerCache::Power(double val, int32_t power) {
    if (power == 0) return HugeNumber(1.0);
    auto& cache = Cache();
    PowData key{val, power};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;

    HugeNumber result(1.0);
    if (power > kMaxStepwisePower) {
        HugeNumber base(val);
        for (uint32_t p = static_cast<uint32_t>(power); p > 0; p >>= 1) {
            if (p & 1u) result = result * base;
            // Skips the squaring after the last bit: its result would go unused, yet its exponent
            // could overflow and throw.
            if (p > 1) base = base * base;
        }
    } else {
        HugeNumber factor(val);
        // A negative power runs no steps, leaving 1.
        for (int32_t i = 0; i < power; ++i) result = result * factor;
    }
    cache.emplace(key, result);
    return result;
}

HugeNumber HugePowerCache::Integral(double val, int32_t from, int32_t to) {
    HugeNumber sum;
    if (from > to) return sum;
    HugeNumber term = Power(val, from);
    HugeNumber factor(val);
    // The 64-bit counter lets the loop end when `to` is the largest 32-bit value. Integral(2, 1,
    // 3) adds 2 + 4 + 8 = 14.
    for (int64_t i = from; i <= to; ++i) {
        sum = sum + term;
        if (term.mantis == 0.0) break;  // every further term is zero too
        if (i < to) term = term * factor;
    }
    return sum;
}

void HugePowerCache::ClearCache() { Cache().clear(); }

size_t HugePowerCache::CacheSize() { return Cache().size(); }

}  // namespace Nivra
