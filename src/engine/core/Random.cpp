/*
 * Holds the one generator state and its draw counter behind TheSource, which seeds itself from the
 * clocks on first use. InitState and SetState replace the state but not the counter. Both Range
 * functions and value take their bits from NextUInt, so an added or removed call shifts the
 * results of those after it.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Advances s in place, so repeated calls with the same variable give successive outputs.
uint64_t SplitMix64(uint64_t& s) {
    s += 0x9E3779B97F4A7C15ull;
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State Seeded(uint32_t seed) {
    uint64_t s = seed;
    uint64_t a = SplitMix64(s);
    uint64_t b = SplitMix64(s);
    Random::State st{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                     static_cast<uint32_t>(b >> 32)};
    // splitmix64 is a bijection of its counter, so two zero outputs in a row
    // do not occur for any 32-bit seed; the guard keeps the invariant local.
    if (st == Random::State{}) st.w = 1;
    return st;
}

struct Source {
    Random::State state;
    uint64_t draws = 0;
};

Source& TheSource() {
    static Source source{Seeded(static_cast<uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        std::chrono::system_clock::now().time_since_epoch().count()))};
    return source;
}

}  // namespace

void Random::InitState(int seed) { TheSource().state = Seeded(static_cast<uint32_t>(seed)); }

Random::State Random::GetState() { return TheSource().state; }

void Random::SetState(State state) {
    // From all zeros, xorshift would yield nothing but zeros.
    if (state == State{}) {
        Log::Error("Random: refused an all-zero state");
        return;
    }
    TheSource().state = state;
}

uint32_t Random::NextUInt() {
    Source& src = TheSource();
    State& s = src.state;
    // t must be taken from the old x before the words shift down.
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    ++src.draws;
    return s.w;
}

float Random::value() {
    // 24 bits fit a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the span can exceed an int; it still fits 32 unsigned bits.
    // Range(3, 7) has span 4, so a draw of 10 gives 3 + 2 = 5.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
}

float Random::Range(float a, float b) {
    // Dividing by 2^24 - 1 lets the largest draw reach b.
    float t = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
    float r = a + (b - a) * t;
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    // Rounding in the interpolation could land just outside the bounds.
    return r < lo ? lo : (r > hi ? hi : r);
}

uint64_t Random::DrawCount() { return TheSource().draws; }

void Random::ResetDrawCount() { TheSource().draws = 0; }

}  // namespace engine
