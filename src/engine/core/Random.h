#pragma once
// The one global random source. The algorithm is ours and frozen so that a
// seed gives the same sequence on every build and standard library:
//
//   state:  four 32-bit words (x, y, z, w), xorshift128 (Marsaglia 2003):
//           t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8)
//           and the draw is the new w.
//   seed:   the seed as 32 bits, widened to 64, fills the state with two
//           splitmix64 outputs: (x, y) = low/high of the first, (z, w) of the
//           second. splitmix64: s += 0x9E3779B97F4A7C15; z = s;
//           z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9; z = (z ^ z >> 27) *
//           0x94D049BB133111EB; out = z ^ z >> 31. It mixes neighbouring seeds
//           (level 1, 2, 3...) into unrelated states; a plain LCG chain left
//           the first draws of nearby seeds visibly correlated.
//   value:  (draw >> 8) / 2^24, in [0, 1).
//   int:    min + draw % (max - min), top exclusive.
//   float:  a + (b - a) * ((draw >> 8) / (2^24 - 1)), both ends included,
//           clamped between the bounds, which may come in either order.
//
// Changing any line above changes every generated level: the tests pin the
// first values of fixed seeds. Main thread only.
#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };

    // Until the first InitState the source is seeded from the clock at start-up.
    static void InitState(int seed);
    static State GetState();
    // An all-zero state is refused (logged) and the current state kept.
    static void SetState(State state);

    // One raw 32-bit draw; every other call is built on it.
    static uint32_t NextUInt();
    // [0, 1)
    static float value();
    // [minInclusive, maxExclusive); returns minInclusive without drawing when
    // maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Between a and b inclusive; a may be greater than b. One draw even when a == b.
    static float Range(float a, float b);

    // Raw draws since start-up or the last ResetDrawCount (InitState and
    // SetState do not reset it).
    static uint64_t DrawCount();
    static void ResetDrawCount();
};

}  // namespace engine
