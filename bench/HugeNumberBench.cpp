// HugeNumber arithmetic and display texts, as patch scripts run them per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/HugeNumber.h"

using Nivra::HugeNumber;

namespace {

// Measures HugeNumber addition, multiplication, display text and a text round trip over one fixed
// table of operands. Each benchmark builds the table before its timed loop and walks it
// cyclically.
std::vector<HugeNumber> Operands() {
    std::vector<HugeNumber> v;
    // The size must stay a power of two, because the loops wrap their index with & 63. Entry 10,
    // for example, is built from 134.7 and 1.
    for (int i = 0; i < 64; ++i) v.emplace_back(1.0 + i * 13.37, static_cast<uint64_t>(i % 9));
    return v;
}

void BM_HugeNumberAdd(benchmark::State& state) {
    const auto ops = Operands();
    HugeNumber sum;
    size_t i = 0;
    for (auto _ : state) {
        // The sum carries over between iterations, so each addition depends on the one before.
        sum = sum + ops[i++ & 63];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HugeNumberAdd);

void BM_HugeNumberMultiply(benchmark::State& state) {
    const auto ops = Operands();
    size_t i = 0;
    for (auto _ : state) {
        // The offset 7 pairs operands whose second constructor arguments differ, also across the
        // wrap: i = 60 meets entry 3, giving 6 and 3.
        HugeNumber p = ops[i & 63] * ops[(i + 7) & 63];
        ++i;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_HugeNumberMultiply);

void BM_HugeNumberToString(benchmark::State& state) {
    const auto ops = Operands();
    size_t i = 0;
    for (auto _ : state) {
        std::string text = ops[i++ & 63].ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_HugeNumberToString);

void BM_HugeNumberPreciseRoundTrip(benchmark::State& state) {
    const auto ops = Operands();
    size_t i = 0;
    for (auto _ : state) {
        HugeNumber back = HugeNumber::FromString(ops[i++ & 63].ToPreciseString());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_HugeNumberPreciseRoundTrip);

}  // namespace
